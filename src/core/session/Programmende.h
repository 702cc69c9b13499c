#pragma once
// The closing sequence: the closing question, the save questions of folder
// and library, and writing Settings.bin and LocalStr.bin.

#include <QString>

class Sitzung;

class Programmende {
public:
    explicit Programmende(Sitzung& sitzung)
        : m_sitzung(sitzung) {}

    // "Wollen Sie ... beenden?" (with the lock reminder when the program is
    // locked). False when the teacher does not want to close; the cancel
    // mark is then set.
    bool frage();

    // The save questions of folder and library, then the settings and the
    // hyphenation list are written to `verzeichnis`, also when a question
    // was cancelled; a failed write is told with its cause. False when a
    // question was cancelled or a save did not happen: the program stays open.
    bool abschliessen(const QString& verzeichnis);

private:
    Sitzung& m_sitzung;
};
