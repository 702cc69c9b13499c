/*
 * Builds the pupil head box with two stacked labels and fills them from a pupil record. zeigen()
 * puts the display name, in the given name order, into Label1 and the person line, with or without
 * the birth place, into Label2. leeren() clears both.
 */
#include "ui/classfolder/SchuelerKopf.h"

#include <QLabel>
#include <QVBoxLayout>

SchuelerKopf::SchuelerKopf(QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("GroupBox1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 2, 10, 2);
    layout->setSpacing(0);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Plain text, so a name holding "<" or "&" shows exactly as typed and is never read as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    const QString nameHinweis =
        QStringLiteral("Der Name der angezeigten Schülerin / des angezeigten Schülers");
    const QString datenHinweis = QStringLiteral("Geschlecht, Geburtsdatum und Geburtsort");
    Label1->setToolTip(nameHinweis);
    Label1->setStatusTip(nameHinweis);
    Label2->setToolTip(datenHinweis);
    Label2->setStatusTip(datenHinweis);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
}

void SchuelerKopf::zeigen(const TKindMem& kind, NamensFolge folge, bool geburtsortVerwenden) {
    Label1->setText(anzeigeName(kind, folge));
    Label2->setText(personenZeile(kind, geburtsortVerwenden));
}

void SchuelerKopf::leeren() {
    Label1->clear();
    Label2->clear();
}
