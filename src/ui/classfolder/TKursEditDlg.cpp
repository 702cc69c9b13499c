/*
 * Edits the headings and course lists for the compulsory-elective and free-elective courses of a
 * class part, all on one tab page. setDaten copies the data and fills two line edits and two
 * FilterMemo lists. Button1Click writes the edited lines and headings back into that copy and
 * accepts; cancelling leaves the copy as it was handed in. Callers read daten() and abgebrochen()
 * afterwards.
 */
#include "ui/classfolder/TKursEditDlg.h"

#include "core/classfolder/Kataloge.h"
#include "ui/classfolder/FilterMemo.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/HelpWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TKursEditDlg::TKursEditDlg(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TKursEditDlg"));
    setWindowTitle(QStringLiteral("Wahlpflichtkurse und wahlfreie Kurse einrichten"));
    // This is the default help target. The manual button calls hilfe at click time, so a handler
    // assigned after construction replaces this one.
    hilfe = [this](const QString& topic) {
        HelpWindow::showTopicFrom(this, topic);
    };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* seite = new QWidget;
    PageControl1->addTab(seite, QStringLiteral("Auswahl bestimmen"));

    // Both heading edits share one length limit and one input filter, using the same Breite::Name
    // bound that Button1Click applies again when storing.
    auto neuesEdit = [seite](const char* name) {
        auto* e = new QLineEdit(seite);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(Breite::Name);
        e->setValidator(new FilterValidator(e));
        return e;
    };
    Edit1 = neuesEdit("Edit1");
    Edit2 = neuesEdit("Edit2");
    Memo1 = new FilterMemo(seite);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2 = new FilterMemo(seite);
    Memo2->setObjectName(QStringLiteral("Memo2"));

    auto* raster = new QGridLayout(seite);
    auto beschriftung = [seite](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, seite);
        l->setBuddy(buddy);
        return l;
    };
    raster->addWidget(beschriftung(QStringLiteral("&Bezeichnung"), Edit1), 0, 0);
    raster->addWidget(Edit1, 1, 0);
    raster->addWidget(beschriftung(QStringLiteral("Liste aller &Wahlpflichtkurse"), Memo1), 2, 0);
    raster->addWidget(Memo1, 3, 0);
    // The second heading label is written "B&ezeichnung" so that its Alt shortcut differs from the
    // first label's.
    raster->addWidget(beschriftung(QStringLiteral("B&ezeichnung"), Edit2), 0, 1);
    raster->addWidget(Edit2, 1, 1);
    raster->addWidget(beschriftung(QStringLiteral("Liste aller wahl&freier Kurse"), Memo2), 2, 1);
    raster->addWidget(Memo2, 3, 1);

    Button1 = dialogKnopf(this, "Button1", QStringLiteral("Übernehmen"));
    Button2 = dialogKnopf(this, "Button2", QStringLiteral("&Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    connect(Button1, &QPushButton::clicked, this, &TKursEditDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { hilfe(QStringLiteral("wahlkurse")); });

    auto* knoepfe = knopfLeiste(BitBtn1, {Button1, Button2});
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(PageControl1);
    aussen->addLayout(knoepfe);
    resize(560, 420);
}

void TKursEditDlg::setDaten(const KlassenDaten& daten) {
    m_daten = daten;
    // Reset on every fill, so a dialog reused after an earlier accept reports a cancel until
    // "Übernehmen" is clicked again.
    m_abgebrochen = true;
    Edit1->setText(daten.TitelWahlpflicht);
    Edit2->setText(daten.TitelWahlfrei);
    Memo1->setZeilen(Kataloge::kurseAlsZeilen(daten.Wahlpflichtkurse));
    Memo2->setZeilen(Kataloge::kurseAlsZeilen(daten.WahlfreieKurse));
}

void TKursEditDlg::Button1Click() {
    // The lists are stored through Kataloge::kurseSpeichern, the counterpart of the kurseAlsZeilen
    // call used when filling.
    Kataloge::kurseSpeichern(m_daten.Wahlpflichtkurse, Memo1->zeilen());
    Kataloge::kurseSpeichern(m_daten.WahlfreieKurse, Memo2->zeilen());
    // left() caps each heading at Breite::Name characters, matching the edits' maximum length.
    m_daten.TitelWahlpflicht = Edit1->text().left(Breite::Name);
    m_daten.TitelWahlfrei = Edit2->text().left(Breite::Name);
    // Cleared only here, after every field has been stored, right before accept.
    m_abgebrochen = false;
    accept();
}
