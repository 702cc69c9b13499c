#pragma once
// The file commands of the text-block library ("&Textbausteine": new, open,
// save, save as), its save question, and the section list files that carry
// the block lists of a folder's sections. They work on the session's
// library and ask through its Rueckfrager.

#include <QString>

class Sitzung;
struct Message;

class Bibliotheksbefehle {
public:
    explicit Bibliotheksbefehle(Sitzung& sitzung)
        : m_sitzung(sitzung) {}

    // Where library files are chosen: beside the open library, else where
    // the last one lay, else in the settings directory.
    QString verzeichnis() const;

    // Reads a library file; false when it failed (the library is then as
    // the reader left it). Announces bibliothekErsetzt in any case.
    bool lesen(const QString& pfad);
    // Writes the library to `pfad` and remembers it in the settings.
    bool schreiben(const QString& pfad);

    // "&Neu": after the save question, an empty library without a file,
    // then "Speichern unter".
    void neu();
    // "Ö&ffnen...": after the save question, another library file.
    void oeffnen();
    // "&Speichern": true when the library was written. Without a file the
    // teacher names one; cancelling that sets the cancel mark.
    bool speichern();
    // "Speichern &unter...".
    void speichernUnter();

    // The save question before the library is replaced; false when the
    // command is to stop (cancelled, or the library was not saved).
    bool speichernFragen(bool mitHilfe);
    // The library's part of the closing sequence. The section list files
    // are written only together with the folder or the library, so a
    // teacher who declines to save keeps the lists on disk as they were.
    bool schliessenFragen();

    // The section list files of the open folder's active sections.
    void fachlistenExportieren();
    void fachlistenImportieren();

private:
    QString dateinameErfragen(const QString& titel);

    Sitzung& m_sitzung;
};
