/*
 * Builds the find dialog from a text field, the two shared option boxes and a vertical button
 * column. A click on "Weitersuchen" becomes the weitersuchen signal with the text and options as
 * they are at that moment. The dialog searches nothing itself, and nothing here closes it.
 */
#include "ui/texttools/Suchdialog.h"

#include "ui/texttools/Suchoptionen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

Suchdialog::Suchdialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Suchen"));

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Suchen &nach:"), m_text);

    const Suchoptionen::Kaesten kaesten = Suchoptionen::erzeugen(this);
    m_ganzesWort = kaesten.ganzesWort;
    m_grossKlein = kaesten.grossKlein;

    auto* knoepfe = new QDialogButtonBox(Qt::Vertical, this);
    m_weiter = knoepfe->addButton(QStringLiteral("&Weitersuchen"), QDialogButtonBox::AcceptRole);
    m_weiter->setObjectName(QStringLiteral("FindNext"));
    // As default button, Enter in the text field triggers "Weitersuchen".
    m_weiter->setDefault(true);
    QPushButton* abbrechen =
        knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("FindCancel"));
    // The signal reads the controls at click time; the receiver decides whether the dialog hides.
    connect(m_weiter, &QPushButton::clicked, this,
            [this] { emit weitersuchen(suchtext(), optionen()); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    Suchoptionen::anordnen(*this, felder, kaesten, knoepfe);
}

QString Suchdialog::suchtext() const {
    return m_text->text();
}

Suche::Optionen Suchdialog::optionen() const {
    return {m_ganzesWort->isChecked(), m_grossKlein->isChecked()};
}
