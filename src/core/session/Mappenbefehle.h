#pragma once
// The file commands of the class folder ("&Datei": new, open, save, save
// as), reading and writing a folder into the session, last half-year's
// template folder and the save question. They work on the session's
// documents, ask through its Rueckfrager and tell the window by the
// session's signals.

#include "core/classfolder/Reihenfolge.h"

#include <QString>

#include <functional>

class Sitzung;
struct TKlasse;

class Mappenbefehle {
public:
    explicit Mappenbefehle(Sitzung& sitzung)
        : m_sitzung(sitzung) {}

    // Folders are chosen where the open one lies, else where the last one lay.
    QString verzeichnis() const;

    // Asks the save question when the folder was changed ("open" question
    // before another folder is opened). False when the teacher cancelled or
    // the folder was not saved; the cancel mark is then set.
    bool speichernFragen(bool oeffnenFrage);

    // "&Neue Zeugnismappe": after the save question, `grundeinstellungen`
    // sets up a reset folder (the basic-settings dialog; true when
    // accepted). An accepted folder with a heading is named at once
    // ("Speichern unter").
    void neu(const std::function<bool(TKlasse& klasse)>& grundeinstellungen);
    // "Zeugnismappe ö&ffnen...".
    void oeffnen();
    // "Zeugnismappe &speichern": true when the folder was written. A folder
    // without a file is named first; cancelling sets the cancel mark.
    bool speichern();
    // "Zeugnismappe speichern &unter...".
    void speichernUnter();

    // Reads `pfad` into the session; a foreign, protected or damaged file
    // leaves the open folder as it was (false).
    bool lesen(const QString& pfad);
    // Writes the folder to `pfad` (".zkd" added to a new name without one).
    bool schreiben(const QString& pfad);
    // Reads the template folder named by VorlageDatei, if it exists.
    void vorlageLesen();

    // The basic-settings dialog on the open folder was accepted: `klasse`
    // replaces the folder, the section lists follow their sections to
    // `folge`. With a section left active the folder and the library are
    // saved. False when no section is active.
    // `zeichen` is the key character chosen for the class list.
    bool grundeinstellungenUebernehmen(const TKlasse& klasse, const QString& zeichen,
                                       const AbschnittsFolge& folge);

private:
    Sitzung& m_sitzung;
};
