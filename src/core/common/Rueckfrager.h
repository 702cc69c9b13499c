#pragma once
// The questions the program asks the teacher: message boxes, file choices and
// the password entry. The core asks through this interface and gets an
// answer; the window side shows German dialogs (Prompter), the tests answer
// from a script and check every text shown.

#include "core/common/Message.h"

#include <QFlags>
#include <QString>

#include <optional>

class Rueckfrager {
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

    virtual ~Rueckfrager() = default;

    // Shows `message` in a box with `buttons`; a message naming a help topic
    // gets a help button.
    Answer show(const Message& message, Buttons buttons = Button::Ok) {
        if (!message.helpTopic.isEmpty())
            buttons |= Button::Help;
        return showMessage(message, buttons);
    }
    // The same for a text put together on the spot ("\r" breaks lines).
    Answer ask(Message::Kind kind, const QString& text, Buttons buttons,
               const QString& helpTopic = {}) {
        return show(Message{kind, text, helpTopic}, buttons);
    }

    // The chosen file with its full path, or an empty text when cancelled.
    virtual QString openFile(const FileRequest& request) = 0;
    virtual QString saveFile(const FileRequest& request) = 0;

    // TPassInDlg: `line` above a masked entry; the entered text, or nothing
    // when the dialog was cancelled.
    virtual std::optional<QString> password(const QString& line) = 0;

protected:
    // The box itself, with the whole message (text, kind and help topic).
    virtual Answer showMessage(const Message& message, Buttons buttons) = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Rueckfrager::Buttons)
