#pragma once
// The start steps that are rules of the documents: reading the settings
// (which also starts a new, empty folder) and the hyphenation list, the
// access password, and opening the documents of the last run.

#include <QString>

class QSettings;
class Sitzung;

class Programmstart {
public:
    // `store` keeps the password copies (~/.config/Klassenpilot).
    Programmstart(Sitzung& sitzung, QSettings& store)
        : m_sitzung(sitzung)
        , m_store(store) {}

    // Reads Settings.bin and LocalStr.bin from `verzeichnis` and puts the
    // example class and library there for a new user; every message is
    // shown. True when Settings.bin was missing (a first start).
    bool einstellungenLesen(const QString& verzeichnis);

    // The access password: two attempts. False when the program is to end
    // (cancelled at the first attempt, or refused twice). The hash of an
    // accepted password opens folders protected with it without asking.
    bool passwortPruefen();

    // The last library, then the folder named on the command line (when it
    // is a file) or the last one of the settings, then its template folder.
    void letzteDokumenteOeffnen(const QString& kommandozeilenDatei);

private:
    Sitzung& m_sitzung;
    QSettings& m_store;
};
