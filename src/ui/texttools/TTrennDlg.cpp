/*
 * Builds the two-page "Wörterbuch" dialog and runs its hyphenation page itself, while the spelling
 * page is a WoerterbuchSeite reached through setWoerterbuch, woerterbuch and
 * setWoerterbuchBearbeitbar. "Ein&fügen", "&Ändern" and "&Entfernen" pass the text of Edit2 or the
 * selected rows to m_bearbeitung. A message it returns is shown through the prompter, and
 * otherwise ListBox1 is rebuilt by fuellen at the row of the entry that is now current. The flag
 * m_fuellen is true only while fuellen runs, so the selection signals caused by the rebuild do not
 * reload Edit2 and Label4.
 */
#include "ui/texttools/TTrennDlg.h"

#include "ui/texttools/WoerterbuchSeite.h"

#include "ui/shell/DialogKnopf.h"

#include "core/texttools/LocalStrFile.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Prompter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TTrennDlg::TTrennDlg(const TTrennliste& liste, Prompter& prompter, int startSeite, QWidget* parent)
    : QDialog(parent)
    , m_bearbeitung(liste)
    , m_prompter(prompter) {
    setObjectName(QStringLiteral("TTrennDlg"));
    setWindowTitle(QStringLiteral("Wörterbuch"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Silbentrennung beim Drucken"));

    Label3 = new QLabel(TabSheet1);
    Label3->setObjectName(QStringLiteral("Label3"));
    ListBox1 = new QListWidget(TabSheet1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumSize(220, 260);

    auto* original = new QLabel(QStringLiteral("Original:"), TabSheet1);
    Label4 = new QLabel(TabSheet1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* trennung = new QLabel(QStringLiteral("&Trennung:"), TabSheet1);
    Edit2 = new QLineEdit(TabSheet1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setToolTip(QStringLiteral("Nach jedem Trennstrich ein Leerzeichen..."));
    Edit2->setStatusTip(Edit2->toolTip());
    // The file keeps at most 50 characters of a form; longer input is not
    // accepted rather than cut unseen when the list is written.
    Edit2->setMaxLength(LocalStrFile::kBreite);
    Edit2->setValidator(new FilterValidator(Edit2));
    // The dialog filters Edit2's events so that a mouse press into the field can end multiple
    // selection before the user types a form.
    Edit2->installEventFilter(this);
    trennung->setBuddy(Edit2);

    B_Neu = dialogKnopf(TabSheet1, "B_Neu", QStringLiteral("Ein&fügen"));
    B_InListe = dialogKnopf(TabSheet1, "B_InListe", QStringLiteral("&Ändern"));
    B_Entfernen = dialogKnopf(TabSheet1, "B_Entfernen", QStringLiteral("&Entfernen"));
    B_ListeLoschen = dialogKnopf(TabSheet1, "B_ListeLoschen", QStringLiteral("&Liste löschen"));
    CB_Multi = new QCheckBox(QStringLiteral("&Mehrere Einträge auswählen"), TabSheet1);
    CB_Multi->setObjectName(QStringLiteral("CB_Multi"));

    auto* seite = new QGridLayout(TabSheet1);
    seite->addWidget(Label3, 0, 0);
    seite->addWidget(ListBox1, 1, 0, 8, 1);
    seite->addWidget(original, 1, 1);
    seite->addWidget(Label4, 2, 1);
    seite->addWidget(trennung, 3, 1);
    seite->addWidget(Edit2, 4, 1);
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(B_Neu);
    reihe->addWidget(B_InListe);
    reihe->addWidget(B_Entfernen);
    seite->addLayout(reihe, 5, 1);
    seite->addWidget(B_ListeLoschen, 6, 1, Qt::AlignLeft);
    seite->addWidget(CB_Multi, 7, 1);
    seite->setRowStretch(8, 1);
    seite->setColumnStretch(1, 1);

    // Created without a parent; addTab reparents the page into PageControl1, as it does for
    // TabSheet1.
    TabSheet2 = new WoerterbuchSeite(m_prompter);
    PageControl1->addTab(TabSheet2, QStringLiteral("Rechtschreibung"));

    B_Uebernehmen = dialogKnopf(this, "B_Uebernehmen", QStringLiteral("&Übernehmen"));
    B_Abbrechen = dialogKnopf(this, "B_Abbrechen", QStringLiteral("&Abbrechen"));
    B_Hilfe = dialogKnopf(this, "B_Hilfe", QStringLiteral("&Handbuch"));
    auto* unten = knopfLeiste(B_Hilfe, {B_Uebernehmen, B_Abbrechen});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(unten);

    connect(B_Neu, &QPushButton::clicked, this, &TTrennDlg::B_NeuClick);
    connect(B_InListe, &QPushButton::clicked, this, &TTrennDlg::B_InListeClick);
    connect(B_Entfernen, &QPushButton::clicked, this, &TTrennDlg::B_EntfernenClick);
    connect(B_ListeLoschen, &QPushButton::clicked, this, &TTrennDlg::B_ListeLoschenClick);
    connect(CB_Multi, &QCheckBox::clicked, this, &TTrennDlg::CB_MultiClick);
    connect(B_Uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(B_Hilfe, &QPushButton::clicked, this,
            [this] { HelpWindow::showTopicFrom(this, QStringLiteral("silbenedit")); });
    // Arrow keys and programmatic moves arrive through currentItemChanged. itemClicked also covers
    // a click on the row that is already current, which would not change the current item but
    // should still reload the fields.
    connect(ListBox1, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { zeileGewaehlt(item); });
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { zeileGewaehlt(item); });
    // textEdited fires only on user input, so Label4 follows typing. Loading an entry in
    // zeileGewaehlt sets Label4 from the stored word itself.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& text) {
        Label4->setText(TrennlistenBearbeitung::klartext(text));
    });

    // An index outside the pages, for example 5 with two tabs or -1, leaves the first page shown.
    if (startSeite >= 0 && startSeite < PageControl1->count())
        PageControl1->setCurrentIndex(startSeite);
    // fuellen ignores the selection signals it causes, so row 0 has to be loaded into Edit2 and
    // Label4 explicitly here.
    fuellen(0);
    if (ListBox1->count() > 0)
        zeileGewaehlt(ListBox1->item(0));
}

void TTrennDlg::setWoerterbuch(const Woerterbuch& woerterbuch) {
    TabSheet2->setWoerterbuch(woerterbuch);
}

const Woerterbuch& TTrennDlg::woerterbuch() const {
    return TabSheet2->woerterbuch();
}

void TTrennDlg::setWoerterbuchBearbeitbar(bool bearbeitbar) {
    TabSheet2->setEnabled(bearbeitbar);
}

int TTrennDlg::seite() const {
    return PageControl1->currentIndex();
}

// Rebuilds ListBox1 from m_bearbeitung. It leaves Edit2 and Label4 alone; callers set them
// afterwards when they have an entry.
void TTrennDlg::fuellen(int zeile) {
    m_fuellen = true;
    ListBox1->clear();
    ListBox1->addItems(m_bearbeitung.woerter());
    Label3->setText(m_bearbeitung.ueberschrift());
    if (ListBox1->count() > 0) {
        // Clamping turns a lost row into a valid one: -1 from a failed indexOf becomes 0, and row
        // 7 in a five-word list becomes 4.
        zeile = qBound(0, zeile, ListBox1->count() - 1);
        ListBox1->setCurrentRow(zeile, QItemSelectionModel::ClearAndSelect);
        // The highlighted word is the one the next "&Ändern" changes.
        m_bearbeitung.waehle(ListBox1->item(zeile)->text());
    }
    m_fuellen = false;
}

// Makes the clicked or current word the entry m_bearbeitung works on and shows it. If no entry is
// current afterwards, the fields keep their text.
void TTrennDlg::zeileGewaehlt(QListWidgetItem* item) {
    if (m_fuellen || !item)
        return;
    m_bearbeitung.waehle(item->text());
    if (const TTrennEintrag* eintrag = m_bearbeitung.aktuell()) {
        Label4->setText(eintrag->Wort);
        Edit2->setText(eintrag->Trennung);
    }
}

// Only "Yes" counts as consent; "Cancel" or closing the prompt returns false.
bool TTrennDlg::ja(const Message& frage) {
    const Prompter::Buttons buttons = Prompter::Button::Yes | Prompter::Button::Cancel;
    return m_prompter.ask(frage.kind, frage.text, buttons) == Prompter::Answer::Yes;
}

// Inserts the form typed in Edit2. On a refusal the message is shown and the list, the selection
// and the typed text stay as they were.
void TTrennDlg::B_NeuClick() {
    const TrennlistenBearbeitung::Ergebnis ergebnis = m_bearbeitung.einfuegen(Edit2->text());
    if (ergebnis.meldung) {
        m_prompter.show(*ergebnis.meldung);
        return;
    }
    // The stored word is selected, so "&Ändern" goes on with it.
    const TTrennEintrag* eintrag = m_bearbeitung.aktuell();
    // The row is looked up before fuellen rebuilds the list. If the word is not found, indexOf
    // gives -1 and fuellen clamps it to row 0.
    const int zeile =
        eintrag ? int(m_bearbeitung.woerter().indexOf(eintrag->Wort)) : ListBox1->currentRow();
    fuellen(zeile);
    if (eintrag) {
        Edit2->setText(eintrag->Trennung);
        Label4->setText(eintrag->Wort);
    }
}

// Replaces the form of the current entry with Edit2's text, then reselects that entry the same way
// as B_NeuClick.
void TTrennDlg::B_InListeClick() {
    const TrennlistenBearbeitung::Ergebnis ergebnis = m_bearbeitung.aendern(Edit2->text());
    if (ergebnis.meldung) {
        m_prompter.show(*ergebnis.meldung);
        return;
    }
    const TTrennEintrag* eintrag = m_bearbeitung.aktuell();
    fuellen(eintrag ? int(m_bearbeitung.woerter().indexOf(eintrag->Wort)) : ListBox1->currentRow());
    if (eintrag) {
        Edit2->setText(eintrag->Trennung);
        Label4->setText(eintrag->Wort);
    }
}

// Collects the text of every selected row, several in multiple selection, and lets m_bearbeitung
// ask for confirmation through ja.
void TTrennDlg::B_EntfernenClick() {
    QStringList markiert;
    for (const QListWidgetItem* item : ListBox1->selectedItems())
        markiert.append(item->text());
    // The row is remembered before removal so that the selection stays at the same position. For
    // example, removing row 4 of five words leaves four, and fuellen clamps 4 to 3.
    const int zeile = ListBox1->currentRow();
    const TrennlistenBearbeitung::Ergebnis ergebnis =
        m_bearbeitung.entfernen(markiert, [this](const Message& frage) { return ja(frage); });
    if (ergebnis.meldung) {
        m_prompter.show(*ergebnis.meldung);
        return;
    }
    // geaendert is false when the user declined, so the list and fields are left untouched.
    if (!ergebnis.geaendert)
        return;
    Edit2->clear();
    Label4->clear();
    fuellen(zeile);
}

// Empties the whole list after confirmation. Multiple selection is switched off because there is
// nothing left to select several of.
void TTrennDlg::B_ListeLoschenClick() {
    const TrennlistenBearbeitung::Ergebnis ergebnis =
        m_bearbeitung.leeren([this](const Message& frage) { return ja(frage); });
    if (!ergebnis.geaendert)
        return;
    setzeMehrfachauswahl(false);
    Edit2->clear();
    Label4->clear();
    fuellen(0);
    Edit2->setFocus();
}

void TTrennDlg::CB_MultiClick() {
    setzeMehrfachauswahl(CB_Multi->isChecked());
}

// Switches between single and extended selection. "Ein&fügen" and "&Ändern" are disabled while
// several rows can be selected, because they work on one entry.
void TTrennDlg::setzeMehrfachauswahl(bool an) {
    CB_Multi->setChecked(an);
    ListBox1->setSelectionMode(an ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
    // When going back to single selection, the current row is reselected with ClearAndSelect, so
    // exactly that one row remains selected.
    if (!an && ListBox1->currentItem())
        ListBox1->setCurrentItem(ListBox1->currentItem(), QItemSelectionModel::ClearAndSelect);
    B_Neu->setEnabled(!an);
    B_InListe->setEnabled(!an);
}

bool TTrennDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2 && event->type() == QEvent::MouseButtonPress && CB_Multi->isChecked())
        setzeMehrfachauswahl(false);
    // The base result is returned, so the press still reaches Edit2 and places the cursor.
    return QDialog::eventFilter(watched, event);
}
