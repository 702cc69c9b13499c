/*
 * Builds a modal password prompt. The caller's line of text and a labelled masked entry sit beside
 * a warning icon, with OK and Abbrechen wired to accept and reject. After the dialog returns, the
 * caller reads the typed text through enteredText(), or works on the entry itself through the
 * entry() accessor.
 */
#include "ui/shell/TPassInDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TPassInDlg::TPassInDlg(const QString& line, QWidget* parent)
    : QDialog(parent)
    , m_line(new QLabel(line, this))
    , m_entry(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TPassInDlg"));
    setWindowTitle(QStringLiteral("Passwort"));
    setModal(true);

    m_line->setObjectName(QStringLiteral("Label1"));
    // Plain text keeps the caller's line from being parsed as markup, so a folder name containing
    // "<" shows as typed.
    m_line->setTextFormat(Qt::PlainText);
    m_line->setWordWrap(true);
    m_entry->setObjectName(QStringLiteral("Edit1"));
    // Password echo mode shows placeholders instead of the typed characters.
    m_entry->setEchoMode(QLineEdit::Password);
    // The stored value only uses the first 40 characters.
    m_entry->setMaxLength(40);
    m_entry->setMinimumWidth(260);

    auto* prompt = new QLabel(QStringLiteral("&Passwort:"), this);
    // The buddy link makes Alt+P, from the "&Passwort:" mnemonic, move focus into the entry.
    prompt->setBuddy(m_entry);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // As the default button, OK is triggered by Enter pressed in the entry.
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Both buttons end the dialog's event loop; accept and reject set the result the caller checks
    // before reading enteredText().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* text = new QVBoxLayout;
    text->addWidget(m_line);
    text->addSpacing(6);
    text->addWidget(prompt);
    text->addWidget(m_entry);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(8);
    top->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The dialog takes exactly the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus is set last, after every widget exists, so typing starts in the entry when the dialog
    // opens.
    m_entry->setFocus();
}

QString TPassInDlg::enteredText() const {
    return m_entry->text();
}
