#pragma once
// Every message box, question, file dialog, password dialog, font and colour
// dialog of the program goes through a Prompter. The window code asks and
// gets an answer; QtPrompter shows German dialogs, the tests answer from a
// script (tests/ui/support/ScriptedPrompter.h) and check every text shown.

#include "core/common/Message.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>

#include <optional>

class Prompter {
public:
    // The buttons of a message box. Help never closes the box: it opens the
    // help window at the box's topic.
    enum class Button : unsigned {
        Ok = 0x01,
        Yes = 0x02,
        No = 0x04,
        Cancel = 0x08,
        Ignore = 0x10,
        All = 0x20,
        Help = 0x100,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    // The button that closed the box. Closing the box with Esc or its close
    // box answers Cancel when it has one, else No, else Ok.
    enum class Answer { Ok, Yes, No, Cancel, Ignore, All };

    // A file dialog. `filter` is written "Name|*.ext|Alle|*.*".
    struct FileRequest {
        QString title;
        QString filter;
        QString startDirectory;
        QString proposedName;     // file name shown in the name field (save dialogs)
        QString defaultSuffix;    // appended when the chosen name has no suffix ("zkd")
        bool mustExist = true;    // open dialogs: only existing files
        bool askOverwrite = true; // save dialogs: ask before replacing a file
        bool operator==(const FileRequest&) const = default;
    };

    virtual ~Prompter() = default;

    // Shows a message box of `kind` with `text` ("\r" breaks lines).
    virtual Answer ask(Message::Kind kind, const QString& text, Buttons buttons,
                       const QString& helpTopic = {}) = 0;

    // The chosen file with its full path, or an empty text when cancelled.
    virtual QString openFile(const FileRequest& request) = 0;
    virtual QString saveFile(const FileRequest& request) = 0;

    // TPassInDlg: `line` above a masked entry; the entered text, or nothing
    // when the dialog was cancelled.
    virtual std::optional<QString> password(const QString& line) = 0;

    // Font and colour dialogs; nothing when cancelled. The font dialog offers
    // only what a stored font can keep (scalable faces; Standard, Kursiv,
    // Fett, Fett Kursiv; whole points); the colour dialog the sixteen named
    // solid colours only (Expose::benannteFarben).
    virtual std::optional<QFont> font(const QFont& initial, const QString& title) = 0;
    virtual std::optional<QColor> colour(const QColor& initial, const QString& title) = 0;

    // A message of the core, with a help button when it names a topic.
    Answer show(const Message& message, Buttons buttons = Button::Ok);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Prompter::Buttons)
