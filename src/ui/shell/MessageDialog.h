#pragma once
// The program's message box: an icon by kind, the German text with "\r" as
// line breaks, and German buttons. Unlike QMessageBox, "Hilfe" does not close
// the box; it opens the help window at the box's topic.

#include "ui/shell/Prompter.h"

#include <QDialog>

class QAbstractButton;

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(Message::Kind kind, const QString& text, Prompter::Buttons buttons,
                  const QString& helpTopic, QWidget* parent = nullptr);

    Prompter::Answer answer() const { return m_answer; }

    // The caption of a box of `kind` ("Fehler", "Warnung", ...).
    static QString captionFor(Message::Kind kind);
    // The text with "\r\n" and lone "\r" turned into line breaks.
    static QString displayText(const QString& text);
    // The German caption of a button ("Ja", "Nein", ...).
    static QString buttonText(Prompter::Button button);
    // The answer Esc or the close box gives.
    static Prompter::Answer escapeAnswer(Prompter::Buttons buttons);

protected:
    void reject() override;

private:
    Prompter::Buttons m_buttons;
    QString m_helpTopic;
    Prompter::Answer m_answer;
};
