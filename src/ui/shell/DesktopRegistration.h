#pragma once
// Registers the program's document types with the Linux desktop: a
// shared-mime-info package for class folders (.zkd), text-block libraries
// (.zbs) and form layouts (.kpf), a .desktop entry that opens them with this
// program, and its icon, all below the user's data home (~/.local/share).
// A type that the desktop already knows is left alone.

#include "core/common/Message.h"

#include <QList>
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
    // type was registered already). A path held by anything but a regular
    // file (a device, a pipe) is never replaced.
    QStringList registerDocumentTypes(const QString& executable);
    // Why files of the last registerDocumentTypes() were not written, one
    // message per file, naming the file and the cause.
    const QList<Message>& failures() const { return m_failures; }

    QString dataHome() const { return m_dataHome; }
    QString mimePackagePath() const;
    QString desktopFilePath() const;
    QString iconPath() const;

private:
    bool typeKnown(const DocumentType& type) const;
    bool writeFile(const QString& path, const QByteArray& data);

    QString m_dataHome;
    bool m_runTools = true;
    QList<Message> m_failures;
};
