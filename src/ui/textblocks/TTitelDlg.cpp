/*
 * Builds the modal dialog that asks for a block name, with the proposal in the field and fully
 * selected. Only "&OK" copies the field into m_ergebnis. "&Abbrechen" or closing the window leaves
 * the default "non", which frage returns after exec.
 */
#include "ui/textblocks/TTitelDlg.h"

#include "core/textblocks/TBausteinFeld.h"
#include "ui/classfolder/FilterValidator.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTitelDlg::TTitelDlg(const QString& vorschlag, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TTitelDlg"));
    setWindowTitle(QStringLiteral("Textbaustein neu/ändern"));

    auto* gruppe = new QGroupBox(QStringLiteral("Der Name für den Textbaustein:    "), this);
    Edit1 = new QLineEdit(vorschlag, gruppe);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Names are capped at BausteinBreite::Name characters.
    Edit1->setMaxLength(BausteinBreite::Name);
    Edit1->setToolTip(QStringLiteral("Neuer oder alter Name des Textbausteines..."));
    Edit1->setStatusTip(Edit1->toolTip());
    // The name is stored in Windows-1252 and may not hold the separators.
    Edit1->setValidator(new FilterValidator(Edit1));
    Edit1->setMinimumWidth(320);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(Edit1);

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addLayout(knoepfe);

    // The text is stored before accept, so ergebnis can still read it after exec has returned.
    connect(Button1, &QPushButton::clicked, this, [this] {
        m_ergebnis = Edit1->text();
        accept();
    });
    // Rejecting, like closing the window, leaves m_ergebnis at kAbgebrochen.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The proposal is selected, so typing replaces it entirely.
    Edit1->selectAll();
}

QString TTitelDlg::frage(QWidget* parent, const QString& vorschlag) {
    TTitelDlg dialog(vorschlag, parent);
    // exec's return code is not used; the outcome is read from ergebnis, which stays "non" unless
    // OK was pressed.
    dialog.exec();
    return dialog.ergebnis();
}
