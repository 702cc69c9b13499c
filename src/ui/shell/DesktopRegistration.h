#pragma once
// Registers the program's document types with the Linux desktop: a
// shared-mime-info package for class folders (.zkd), text-block libraries
// (.zbs) and form layouts (.kpf), a .desktop entry that opens them with this
// program, and its icon, all below the user's data home (~/.local/share).
// A type that the desktop already knows is left alone.

#include <QString>
#include <QStringList>

class DesktopRegistration {
public:
    // `dataHome` empty: $XDG_DATA_HOME, else ~/.local/share.
    explicit DesktopRegistration(const QString& dataHome = {});

    // Whether update-mime-database and update-desktop-database run afterwards.
    void setRunTools(bool run) { m_runTools = run; }

    struct DocumentType {
        QString mimeType;  // "application/x-klassenpilot-zkd"
        QString extension; // "zkd"
        QString comment;   // "Zeugnismappe (Klassenpilot)"
    };
    static QList<DocumentType> documentTypes();

    // Writes what is missing. Returns the files written (empty when every
    // type was registered already).
    QStringList registerDocumentTypes(const QString& executable);

    QString dataHome() const { return m_dataHome; }
    QString mimePackagePath() const;
    QString desktopFilePath() const;
    QString iconPath() const;

private:
    bool typeKnown(const DocumentType& type) const;

    QString m_dataHome;
    bool m_runTools = true;
};
