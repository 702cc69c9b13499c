#pragma once
// A Prompter for tests: answers every message box, file dialog and password
// dialog from a script written beforehand, and records everything it was
// shown. A question the script did not expect, or a step of the wrong kind,
// fails the running test with the text that came; steps left unused when the
// prompter is destroyed fail it too.

#include "ui/shell/Prompter.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class ScriptedPrompter : public Prompter {
public:
    enum class Type { Ask, OpenFile, SaveFile, Password, Font, Colour };

    // One thing the program showed.
    struct Shown {
        Type type = Type::Ask;
        Message::Kind kind = Message::Kind::Information;
        QString text; // message text or password line
        Buttons buttons;
        QString helpTopic;
        FileRequest request; // file dialogs
    };

    ScriptedPrompter() = default;
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // Script steps, consumed in order. `textContains`, when given, must be
    // part of the message text (or the password line).
    ScriptedPrompter& answer(Answer answer, const QString& textContains = {});
    ScriptedPrompter& openFileAnswer(const QString& path); // empty = cancelled
    ScriptedPrompter& saveFileAnswer(const QString& path); // empty = cancelled
    ScriptedPrompter& passwordAnswer(std::optional<QString> entered,
                                     const QString& lineContains = {});
    ScriptedPrompter& fontAnswer(std::optional<QFont> chosen);
    ScriptedPrompter& colourAnswer(std::optional<QColor> chosen);

    // Everything shown so far, in order.
    const QList<Shown>& shown() const { return m_shown; }
    // The texts of the message boxes shown so far.
    QStringList messageTexts() const;
    int remainingSteps() const { return int(m_script.size()); }
    // Drops the steps not used (for tests that stop early on purpose).
    void clearScript() { m_script.clear(); }
    // Called with everything shown, while it is shown (before it is
    // answered), so a test can look at the window behind a message box.
    std::function<void(const Shown&)> onShow;

    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    std::optional<QString> password(const QString& line) override;
    std::optional<QFont> font(const QFont& initial, const QString& title) override;
    std::optional<QColor> colour(const QColor& initial, const QString& title) override;

protected:
    Answer showMessage(const Message& message, Buttons buttons) override;

public:
private:
    struct Step {
        Type type = Type::Ask;
        Answer answer = Answer::Ok;
        QString textContains;
        QString path;
        std::optional<QString> entered;
        std::optional<QFont> font;
        std::optional<QColor> colour;
    };
    // The next step, when it is of `type`; else records a failure.
    std::optional<Step> take(Type type, const QString& what);
    // Records what was shown and takes the step that answers it.
    std::optional<Step> show(Shown shown);

    QList<Step> m_script;
    QList<Shown> m_shown;
};
