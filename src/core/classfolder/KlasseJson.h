#pragma once
// A class folder as JSON, for the command-line tools and the bundled example
// class. Keys are the field names of the model; "Schueler" lists the pupils
// of the class (the used slots up to the pupil count) in slot order, each
// with its "Slot". Reading takes the defaults of a new folder for every key
// that is missing, and refuses unknown keys, wrong types, values that do
// not fit their field, control characters (line breaks are allowed in the
// assessment texts) and a pupil count outside the listed pupils and 40,
// naming the place.

#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/TKlasse.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace KlasseJson {

QJsonObject toJson(const TKlasse& klasse, const KlasseFile::Passwortsatz& passwort);

// UTF-8 text with the keys in field order, short lists and records on one line.
QByteArray toText(const QJsonObject& objekt);

struct Import {
    bool ok = false;
    QString fehler; // German, names the key: "KlassenDaten.Faecher[2].FachName: ..."
    TKlasse klasse;
    KlasseFile::Passwortsatz passwort;
    // Texts longer than their field, one line each ("Schueler[2].Vorname:
    // 81 Zeichen, ..."): the file keeps the first characters only.
    QStringList gekuerzt;
};

Import fromJson(const QJsonObject& objekt);
Import fromText(const QByteArray& utf8);

} // namespace KlasseJson
