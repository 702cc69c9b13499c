/*
 * Builds the information dialog with the icon on the left. On the right, the program name is
 * enlarged above a word-wrapped rich-text block holding the description, version, licence text and
 * web address. A single OK button closes the dialog by accepting it. Everything is set up in the
 * constructor, and the caller only shows the dialog.
 */
#include "ui/shell/TLogoForm4.h"

#include "core/shell/MainWindowRules.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLogoForm4::TLogoForm4(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TLogoForm4"));
    setWindowTitle(QStringLiteral("Info"));

    auto* logo = new QLabel(this);
    logo->setPixmap(QIcon(QStringLiteral(":/icons/klassenpilot.svg")).pixmap(64, 64));
    logo->setAlignment(Qt::AlignTop);

    // fromLatin1 maps each byte of the constant to one character, so the name is read as Latin-1
    // text.
    auto* name = new QLabel(QString::fromLatin1(MainWindowRules::kProgramName), this);
    name->setObjectName(QStringLiteral("ProgramName"));
    QFont big = name->font();
    // The size follows the label's default font instead of a fixed value: a 9-point default
    // becomes 15 points.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    name->setFont(big);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("InfoText"));
    // Rich text is needed for the paragraph tags; word wrap lets the long licence paragraph break
    // within the dialog's fixed width.
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    // If the text holds links, a click opens them through the desktop rather than only emitting
    // linkActivated.
    text->setOpenExternalLinks(true);
    text->setText(
        QStringLiteral("<p>Zeugnisse einer ganzen Klasse schreiben: Bewertungen aus "
                       "Textbausteinen, Zensuren und Kurse, Druck in amtliche Formulare oder "
                       "komplett auf weißes Papier.</p>"
                       "<p>Version 1.0</p>"
                       "<p>Lizenz: Dieses Programm ist freie Software. Sie dürfen es unter den "
                       "Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer "
                       "Wahl) einer späteren Version, weitergeben und verändern. Es wird in der "
                       "Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHR.</p>"
                       "<p>") +
        QString::fromLatin1(MainWindowRules::kWebAddress) + QStringLiteral("</p>"));

    auto* right = new QVBoxLayout;
    right->addWidget(name);
    // A stretch of 1 gives the text block the spare height below the name.
    right->addWidget(text, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addSpacing(12);
    // The right column takes all spare width beside the fixed-size logo.
    top->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    // Only the accept role is wired because the box has no reject button; Escape still closes the
    // dialog through QDialog's own reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Only the width is fixed, so the wrapped text decides the height.
    setFixedWidth(460);
}
