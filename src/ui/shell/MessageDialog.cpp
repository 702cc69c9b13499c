/*
 * Builds the program's modal message box. The kind picks the icon and caption. The text is shown
 * as plain text with carriage returns turned into line breaks. The requested buttons are placed in
 * the fixed kOrder sequence with German captions. Each answer button stores its Answer in m_answer
 * and accepts. m_answer starts as escapeAnswer(buttons), so closing without a button (Esc, close
 * box, reject) reports Cancel, else No, else Ok. The Help button opens a help window modal to this
 * box and leaves the box open. Callers exec the dialog and then read answer().
 */
#include "ui/shell/MessageDialog.h"

#include "ui/shell/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The return after the switch covers values outside the four named kinds.
QStyle::StandardPixmap iconFor(Message::Kind kind) {
    switch (kind) {
    case Message::Kind::Error:
        return QStyle::SP_MessageBoxCritical;
    case Message::Kind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case Message::Kind::Information:
        return QStyle::SP_MessageBoxInformation;
    case Message::Kind::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

// Pairs a button flag with the answer its click returns.
struct ButtonInfo {
    Prompter::Button button;
    Prompter::Answer answer;
};

// Buttons in the order they stand in the box.
constexpr ButtonInfo kOrder[] = {
    {Prompter::Button::Yes, Prompter::Answer::Yes},
    {Prompter::Button::Ok, Prompter::Answer::Ok},
    {Prompter::Button::All, Prompter::Answer::All},
    {Prompter::Button::No, Prompter::Answer::No},
    {Prompter::Button::Ignore, Prompter::Answer::Ignore},
    {Prompter::Button::Cancel, Prompter::Answer::Cancel},
};

} // namespace

QString MessageDialog::captionFor(Message::Kind kind) {
    switch (kind) {
    case Message::Kind::Error:
        return QStringLiteral("Fehler");
    case Message::Kind::Warning:
        return QStringLiteral("Warnung");
    case Message::Kind::Information:
        return QStringLiteral("Information");
    case Message::Kind::Confirmation:
        return QStringLiteral("Bestätigen");
    }
    return {};
}

// The pair is replaced before kCR, so a "\r\n" pair yields a single break: "A\r\nB\rC" becomes
// "A\nB\nC".
QString MessageDialog::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(kCR, QLatin1Char('\n'));
    return shown;
}

QString MessageDialog::buttonText(Prompter::Button button) {
    switch (button) {
    case Prompter::Button::Ok:
        return QStringLiteral("OK");
    case Prompter::Button::Yes:
        return QStringLiteral("&Ja");
    case Prompter::Button::No:
        return QStringLiteral("&Nein");
    case Prompter::Button::Cancel:
        return QStringLiteral("Abbrechen");
    case Prompter::Button::Ignore:
        return QStringLiteral("&Ignorieren");
    case Prompter::Button::All:
        return QStringLiteral("&Alle");
    case Prompter::Button::Help:
        return QStringLiteral("&Hilfe");
    }
    return {};
}

// Cancel wins over No, and No wins over Ok. Yes|No|Cancel gives Cancel, Yes|No gives No, and Yes
// alone gives Ok even though no OK button is shown.
Prompter::Answer MessageDialog::escapeAnswer(Prompter::Buttons buttons) {
    if (buttons.testFlag(Prompter::Button::Cancel))
        return Prompter::Answer::Cancel;
    if (buttons.testFlag(Prompter::Button::No))
        return Prompter::Answer::No;
    return Prompter::Answer::Ok;
}

MessageDialog::MessageDialog(Message::Kind kind, const QString& text, Prompter::Buttons buttons,
                             const QString& helpTopic, QWidget* parent)
    : QDialog(parent)
    , m_buttons(buttons)
    , m_helpTopic(helpTopic)
    , m_answer(escapeAnswer(buttons)) {
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(captionFor(kind));
    setModal(true);

    auto* icon = new QLabel(this);
    // The icon is scaled to the style's message-box icon size.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(iconFor(kind), nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* label = new QLabel(displayText(text), this);
    label->setObjectName(QStringLiteral("MessageText"));
    // Plain text keeps markup-like characters in a message from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addWidget(label, 1);

    auto* row = new QHBoxLayout;
    // Help sits left of the stretch and is not auto-default, so Enter never triggers it; its click
    // does not accept or reject the box.
    if (buttons.testFlag(Prompter::Button::Help)) {
        auto* help = new QPushButton(buttonText(Prompter::Button::Help), this);
        help->setObjectName(QStringLiteral("HelpButton"));
        help->setAutoDefault(false);
        connect(help, &QPushButton::clicked, this,
                [this] { HelpWindow::showTopicFrom(this, m_helpTopic); });
        row->addWidget(help);
    }
    row->addStretch(1);
    // The first requested button in kOrder becomes the default and gets focus. Yes|No makes "Ja"
    // the default, and Ok|Cancel makes "OK" the default.
    bool first = true;
    for (const ButtonInfo& info : kOrder) {
        if (!buttons.testFlag(info.button))
            continue;
        auto* button = new QPushButton(buttonText(info.button), this);
        // Object names drop the mnemonic ampersand, for example "&Ja" gives "Button_Ja".
        button->setObjectName(QStringLiteral("Button_") + buttonText(info.button).remove('&'));
        button->setMinimumWidth(90);
        if (first) {
            button->setDefault(true);
            button->setFocus();
            first = false;
        }
        const Prompter::Answer answer = info.answer;
        // Each lambda captures its own answer by value, so every button reports its own answer.
        connect(button, &QPushButton::clicked, this, [this, answer] {
            m_answer = answer;
            accept();
        });
        row->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addLayout(row);
    // SetFixedSize sizes the dialog to its content and stops the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Esc and the close box end here. m_answer is set back to the escape answer before the base class
// closes the box with Rejected.
void MessageDialog::reject() {
    m_answer = escapeAnswer(m_buttons);
    QDialog::reject();
}
