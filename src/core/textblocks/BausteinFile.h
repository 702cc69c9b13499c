#pragma once
// The text-block library file (".zbs") and the section list files (".zbt"),
// which share its layout: a 26-byte head holding the string "KBW-Baust V1.0",
// then one 324-byte record per block (used flag, 8 section marks, name as
// string 45, text as string 255, 13 spare bytes).
//
// Reading never changes a library that is open: the caller gets a new
// TBausteinFeld and takes it only when the read succeeded. Writing goes
// through QSaveFile, so a failed write leaves the previous file intact.

#include "core/common/Leseergebnis.h"
#include "core/common/Message.h"
#include "core/textblocks/TBausteinFeld.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace BausteinFile {

inline const QString kKennung = QStringLiteral("KBW-Baust V1.0");
inline constexpr int kKopfGroesse = 26;
inline constexpr int kSatzGroesse = 324;
// Longest file prefix a read looks at: the head and 999 records.
inline constexpr qsizetype kLeseGrenze = kKopfGroesse + qsizetype(kSatzGroesse) * kBausteinSlots;

// Reads the file `path`. An empty path reads nothing and says nothing.
Leseergebnis<TBausteinFeld> lesen(const QString& path);
// Reads the bytes of a library file; `path` only names the file in messages.
// Records beyond the 999th are ignored; a file that ends inside one of the
// first 999 records is damaged and nothing of it is used.
Leseergebnis<TBausteinFeld> lesen(QByteArrayView data, const QString& path);
// True when the bytes start with the head of a library or list file.
bool erkennt(QByteArrayView kopf);

// The file contents for section `abschnitt` (0: all used blocks, 1..8: the
// used blocks with that mark), names and texts cut to 45 and 255 characters.
// Characters Windows-1252 cannot store are collected in *unencodable (each
// once) and the names of the blocks holding them in *betroffen.
QByteArray kodieren(const TBausteinFeld& feld, int abschnitt = 0, QString* unencodable = nullptr,
                    QStringList* betroffen = nullptr);

// Writes the file; creates missing folders. An empty path writes nothing.
Schreibergebnis schreiben(const TBausteinFeld& feld, const QString& path, int abschnitt = 0);

// The same verbs under their former names, for the callers that use them.
struct ReadResult {
    bool ok = false;
    TBausteinFeld feld;
    std::optional<Message> message;
};
inline ReadResult alsReadResult(Leseergebnis<TBausteinFeld> r) {
    const bool ok = r.ok();
    return {ok, ok ? std::move(*r.dokument) : TBausteinFeld(), std::move(r.meldung)};
}
inline ReadResult read(const QString& path) {
    return alsReadResult(lesen(path));
}
inline ReadResult parse(QByteArrayView data, const QString& path) {
    return alsReadResult(lesen(data, path));
}
inline QByteArray serialize(const TBausteinFeld& feld, int abschnitt,
                            QString* unencodable = nullptr, QStringList* betroffen = nullptr) {
    return kodieren(feld, abschnitt, unencodable, betroffen);
}

struct WriteResult {
    bool ok = false;
    std::optional<Message> message;
};
inline WriteResult write(const TBausteinFeld& feld, const QString& path, int abschnitt) {
    Schreibergebnis r = schreiben(feld, path, abschnitt);
    return {r.ok, std::move(r.meldung)};
}

// Reads `path` into the main window's library: on success the slots, the
// file name and the directory are taken; the modified flag stays as it is.
// On failure the library is left exactly as it was.
WriteResult open(Bausteinbibliothek& bibliothek, const QString& path);

// Writes the library; with abschnitt 0 and `machAktuell` a successful write
// also makes `path` the library's file and clears the modified flag.
WriteResult save(Bausteinbibliothek& bibliothek, const QString& path, int abschnitt,
                 bool machAktuell);

// "Bausteine N.zbs" with the smallest N >= 1 that names no file in `verzeichnis`.
QString vorgeschlagenerName(const QString& verzeichnis);

// Texts of the library commands of the main window.
inline const QString kDateiFilter = QStringLiteral("Textbausteine (*.zbs);;Alle (*)");
inline const QString kTitelOeffnen = QStringLiteral("Einen anderen Satz Textbausteine öffnen...");
inline const QString kTitelOhneNamen =
    QStringLiteral("Der aktuelle Satz Textbausteine hat noch keinen Namen...");
inline const QString kTitelSpeichernUnter =
    QStringLiteral("Textbausteindatei unter neuem Namen speichern...");
// Asked before a modified library is replaced (Yes, No, Cancel); the new
// library command shows it with a help button.
Message aenderungenSpeichernFrage(bool mitHilfe);

} // namespace BausteinFile
