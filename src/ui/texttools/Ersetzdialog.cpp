/*
 * Builds the replace dialog: two line edits, the option checkboxes made by Suchoptionen, and a
 * vertical column of buttons. The dialog does no searching itself. Its buttons emit weitersuchen
 * or ersetzen with the field texts and options read at the moment of the click, and the receiver
 * does the work. "Abbrechen" only rejects the dialog.
 */
#include "ui/texttools/Ersetzdialog.h"

#include "ui/texttools/Suchoptionen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

Ersetzdialog::Ersetzdialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setWindowTitle(QStringLiteral("Ersetzen"));

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    m_ersatz = new QLineEdit(this);
    m_ersatz->setObjectName(QStringLiteral("ReplaceText"));
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Suchen &nach:"), m_text);
    felder->addRow(QStringLiteral("Ersetzen &durch:"), m_ersatz);

    // Suchoptionen creates the checkboxes; the dialog keeps pointers to them so that optionen can
    // read their states later.
    const Suchoptionen::Kaesten kaesten = Suchoptionen::erzeugen(this);
    m_ganzesWort = kaesten.ganzesWort;
    m_grossKlein = kaesten.grossKlein;

    auto* knoepfe = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* weiter =
        knoepfe->addButton(QStringLiteral("&Weitersuchen"), QDialogButtonBox::ActionRole);
    weiter->setObjectName(QStringLiteral("FindNext"));
    // As the default button, "&Weitersuchen" is what Enter triggers.
    weiter->setDefault(true);
    QPushButton* ersetzen =
        knoepfe->addButton(QStringLiteral("&Ersetzen"), QDialogButtonBox::ActionRole);
    ersetzen->setObjectName(QStringLiteral("Replace"));
    QPushButton* alle =
        knoepfe->addButton(QStringLiteral("&Alle ersetzen"), QDialogButtonBox::ActionRole);
    alle->setObjectName(QStringLiteral("ReplaceAll"));
    QPushButton* abbrechen =
        knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("FindCancel"));

    connect(weiter, &QPushButton::clicked, this,
            [this] { emit weitersuchen(suchtext(), optionen()); });
    // Both buttons emit the same signal with the same arguments, so a receiver cannot tell
    // "&Ersetzen" from "&Alle ersetzen" by the signal alone.
    for (QPushButton* knopf : {ersetzen, alle}) {
        connect(knopf, &QPushButton::clicked, this,
                [this] { emit this->ersetzen(suchtext(), ersatz(), optionen()); });
    }
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // The layout is arranged last, once every widget and connection exists.
    Suchoptionen::anordnen(*this, felder, kaesten, knoepfe);
}

QString Ersetzdialog::suchtext() const {
    return m_text->text();
}

QString Ersetzdialog::ersatz() const {
    return m_ersatz->text();
}

Suche::Optionen Ersetzdialog::optionen() const {
    // The brace order is whole word first, then case, following the member order of
    // Suche::Optionen.
    return {m_ganzesWort->isChecked(), m_grossKlein->isChecked()};
}
