// TForm1: the text-block lists and their commands. ListBox1 lists every
// block of the library, ListBox3 the blocks listed for the shown page and the
// invisible ListBox4 their texts; MemoX shows the selected block or the text
// being composed. The lists are always filled from the library, so what they
// show and what the library holds never part.
#include "ui/shell/TForm1.h"

#include "core/session/Bausteinbefehle.h"
#include "core/textblocks/BausteinRegeln.h"
#include "render/WindowsColor.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"
#include "ui/textblocks/TTitelDlg.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace {

// Refills a list without running its click handler.
void fill(QListWidget* list, const QStringList& entries) {
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
}

// Makes the entry `text` the current and only selected one; false when the
// list has no such entry.
bool selectEntry(QListWidget* list, const QString& text) {
    const QSignalBlocker blocker(list);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text) {
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            list->scrollToItem(list->item(row));
            return true;
        }
    }
    return false;
}

void clearSelection(QListWidget* list) {
    const QSignalBlocker blocker(list);
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// The selected entries, in list order.
QStringList selectedEntries(const QListWidget* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            entries.append(list->item(row)->text());
    }
    return entries;
}

} // namespace

void TForm1::connectBausteine() {
    m_activeList = ListBox1;
    for (QListWidget* list : {ListBox1, ListBox3}) {
        // A click on an entry, and moving through the list with the keys.
        connect(list, &QListWidget::itemClicked, this,
                [this, list] { list == ListBox1 ? ListBox1Click() : ListBox3Click(); });
        connect(list, &QListWidget::currentItemChanged, this,
                [this, list](QListWidgetItem* current) {
                    if (current)
                        list == ListBox1 ? ListBox1Click() : ListBox3Click();
                });
    }
    connect(ListBox4, &QListWidget::itemClicked, this, &TForm1::ListBox4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(Neu2, &QAction::triggered, this, &TForm1::BitBtn3Click);
    connect(B_InListe, &QPushButton::clicked, this, [this] { B_InListeClick(); });
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(SB_InFachListe, &QToolButton::clicked, this, &TForm1::SB_InFachListeClick);
    connect(SB_AusFachListe, &QToolButton::clicked, this, &TForm1::SB_AusFachListeClick);
    connect(M_AusFachliste, &QAction::triggered, this, &TForm1::M_AusFachlisteClick);
    connect(Neu1, &QAction::triggered, this, &TForm1::Neu1Click);
    connect(ffnen1, &QAction::triggered, this, &TForm1::ffnen1Click);
    connect(M_SpeicherBaustein, &QAction::triggered, this, [this] { M_SpeicherBausteinClick(); });
    connect(Speichernunter1, &QAction::triggered, this, &TForm1::Speichernunter1Click);
    updateBlockCommandStates();
}

// --- Filling the lists ---

void TForm1::refillBlockLists() {
    fill(ListBox1, m_listen.alleNamen());
    refillSectionList();
    updateBlockCommandStates();
}

void TForm1::refillSectionList() {
    // The entry under the cursor stays selected where it is still listed.
    const QString name = ListBox3->currentItem() && ListBox3->currentItem()->isSelected()
                             ? ListBox3->currentItem()->text()
                             : QString();
    const QString text = ListBox4->currentItem() ? ListBox4->currentItem()->text() : QString();
    const int page = m_sitzung.hasFolder() ? activePageNumber() : 0;
    fill(ListBox3, m_listen.listenNamen(page));
    fill(ListBox4, m_listen.listenTexte(page));
    if (!name.isEmpty() && selectEntry(ListBox3, name))
        selectEntry(ListBox4, text);
    setCommandEnabled(SB_AusFachListe, m_sitzung.hasFolder() && ListBox3->count() > 0);
    updateBlockCommandStates();
}

void TForm1::updateBlockCommandStates() {
    const bool current =
        ListBox1->currentRow() >= 0 || ListBox3->currentRow() >= 0 || ListBox4->currentRow() >= 0;
    setCommandEnabled(Button5, current);
    setCommandEnabled(Button6, current);
}

// MemoX shows the text of the selected block: the first block, in slot
// order, named like the current entry of the active list.
void TForm1::showSelectedBlock() {
    const QListWidgetItem* item = m_activeList ? m_activeList->currentItem() : nullptr;
    const int slot = item ? m_listen.bausteinZu(item->text()) : 0;
    MemoX->setRecordText(slot > 0 ? m_listen.feld().slot(slot).Text : QString());
}

// --- Clicks in the lists ---

void TForm1::ListBox1Click() {
    endLastReportDisplay();
    // MemoX shows the block in the colour of the settings again.
    QPalette palette = MemoX->palette();
    palette.setColor(QPalette::Text,
                     WindowsColor::toQColor(m_settings.windowFont(WindowFont::BlockText).color));
    MemoX->setPalette(palette);
    {
        const QSignalBlocker blocker(ListBox3);
        ListBox3->clearSelection();
    }
    m_activeList = ListBox1;
    updateBlockCommandStates();

    const QString memo = MemoX->recordText().trimmed();
    MemoX->setRecordText(memo);
    if (m_composing && !memo.isEmpty()) {
        m_composing = false;
        const QListWidgetItem* item = ListBox1->currentItem();
        const QString geklickt = item ? item->text() : QString();
        if (m_env.prompter->show(BausteinRegeln::ungespeicherterBausteinFrage(true),
                                 Prompter::Button::Yes | Prompter::Button::No) ==
                Prompter::Answer::Yes &&
            B_InListeClick()) {
            // The entry that was clicked stays the one shown.
            selectEntry(ListBox1, geklickt);
        }
        m_activeList = ListBox1;
    }
    m_composing = false;
    showSelectedBlock();
}

void TForm1::ListBox3Click() {
    endLastReportDisplay();
    // MemoX shows the block in the colour of the settings again.
    QPalette palette = MemoX->palette();
    palette.setColor(QPalette::Text,
                     WindowsColor::toQColor(m_settings.windowFont(WindowFont::BlockText).color));
    MemoX->setPalette(palette);
    {
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clearSelection();
    }
    m_activeList = ListBox3;
    updateBlockCommandStates();

    const QString memo = MemoX->recordText().trimmed();
    MemoX->setRecordText(memo);
    if (m_composing && !memo.isEmpty()) {
        m_composing = false;
        const QListWidgetItem* item = ListBox3->currentItem();
        const QString geklickt = item ? item->text() : QString();
        if (m_env.prompter->show(BausteinRegeln::ungespeicherterBausteinFrage(false),
                                 Prompter::Button::Yes | Prompter::Button::No) ==
                Prompter::Answer::Yes &&
            B_InListeClick()) {
            // The entry that was clicked stays the one shown.
            selectEntry(ListBox3, geklickt);
        }
        m_activeList = ListBox3;
    }
    m_composing = false;
    showSelectedBlock();

    // ListBox4 follows: the entry holding the block's text becomes current.
    if (const QListWidgetItem* item = ListBox3->currentItem()) {
        const int slot = m_listen.bausteinZu(item->text());
        if (slot > 0)
            selectEntry(ListBox4, m_listen.feld().slot(slot).Text);
        setCommandEnabled(SB_AusFachListe, m_sitzung.hasFolder());
    }
    updateBlockCommandStates();
}

// A text chosen on the "Liste" tab: its block becomes the selected one and
// the next insertion goes to the end of the section text.
void TForm1::ListBox4Click() {
    const QListWidgetItem* item = ListBox4->currentItem();
    if (!item)
        return;
    const QString text = item->text();
    const int page = activePageNumber();
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        const TBausteinMem& mem = m_listen.feld().slot(slot);
        if (mem.belegt() && mem.Text == text && m_listen.hatMarke(slot, page)) {
            selectEntry(ListBox3, mem.Name);
            ListBox3Click();
            break;
        }
    }
    SB_ImmerAnhangen->setChecked(true);
}

// --- Commands ---

void TForm1::BitBtn3Click() {
    endLastReportDisplay();
    TabSet1->setCurrentIndex(0);
    middleStack->setCurrentWidget(MemoX);
    MemoX->setRecordText(QString());
    MemoX->setFocus();
    m_composing = true;
}

// The name dialog TTitelDlg, or the tests' stand-in.
static std::optional<QString> nameAusDialog(const QString& ergebnis) {
    if (ergebnis == TTitelDlg::kAbgebrochen)
        return std::nullopt;
    return ergebnis;
}

bool TForm1::B_InListeClick() {
    endLastReportDisplay();
    const QString memo = MemoX->recordText().trimmed();
    MemoX->setRecordText(memo);
    const int page = m_sitzung.hasFolder() ? activePageNumber() : 0;
    const std::optional<QString> vorname =
        m_shownSlot > 0 ? std::optional<QString>(m_mappe.Klasse.Kinder[size_t(m_shownSlot)].Vorname)
                        : std::nullopt;
    const Bausteinbefehle::Ergebnis ergebnis =
        Bausteinbefehle(m_sitzung).ablegen(memo, page, vorname, [this](const QString& vorschlag) {
            return nameAusDialog(askBlockName ? askBlockName(vorschlag)
                                              : TTitelDlg::frage(this, vorschlag));
        });
    if (ergebnis.status == Bausteinbefehle::Ergebnis::Status::ZuKurz)
        MemoX->setFocus();
    if (!ergebnis.text.isEmpty())
        MemoX->setRecordText(ergebnis.text);
    if (ergebnis.status != Bausteinbefehle::Ergebnis::Status::Gespeichert)
        return false;

    clearSelection(ListBox1);
    clearSelection(ListBox3);
    refillBlockLists();
    m_activeList = ergebnis.inFachliste ? ListBox3 : ListBox1;
    selectEntry(m_activeList, ergebnis.name);
    if (ergebnis.inFachliste)
        selectEntry(ListBox4, ergebnis.text);
    m_composing = false;
    updateBlockCommandStates();
    return true;
}

void TForm1::Button6Click() {
    endLastReportDisplay();
    QListWidget* list = m_activeList;
    if (!list)
        return;
    if (QListWidgetItem* current = list->currentItem()) {
        const QSignalBlocker blocker(list);
        list->clearSelection();
        current->setSelected(true);
    }
    const QListWidgetItem* current = list->currentItem();
    const int slot = current ? m_listen.bausteinZu(current->text()) : 0;
    const int page = m_sitzung.hasFolder() ? activePageNumber() : 0;
    const Bausteinbefehle::Ergebnis ergebnis = Bausteinbefehle(m_sitzung).aendern(
        slot, MemoX->recordText(), page, [this](const QString& vorschlag) {
            return nameAusDialog(askBlockName ? askBlockName(vorschlag)
                                              : TTitelDlg::frage(this, vorschlag));
        });
    if (ergebnis.status == Bausteinbefehle::Ergebnis::Status::ZuKurz)
        MemoX->setFocus();
    if (ergebnis.status != Bausteinbefehle::Ergebnis::Status::Gespeichert)
        return;

    MemoX->setRecordText(ergebnis.text);
    clearSelection(ListBox1);
    clearSelection(ListBox3);
    refillBlockLists();
    m_activeList = ergebnis.inFachliste ? ListBox3 : ListBox1;
    selectEntry(m_activeList, ergebnis.name);
    if (ergebnis.inFachliste)
        selectEntry(ListBox4, ergebnis.text);
    m_composing = false;
    updateBlockCommandStates();
}

void TForm1::Button5Click() {
    QListWidget* list = m_activeList;
    if (!list || !list->currentItem() || m_listen.bausteinZu(list->currentItem()->text()) == 0)
        return;
    if (!Bausteinbefehle(m_sitzung).loeschen(selectedEntries(list)))
        return;
    clearSelection(ListBox1);
    clearSelection(ListBox3);
    refillBlockLists();
}

void TForm1::SB_InFachListeClick() {
    const int page = m_sitzung.hasFolder() ? activePageNumber() : 0;
    const QStringList namen = selectedEntries(ListBox1);
    if (page == 0 || namen.isEmpty())
        return;
    Bausteinbefehle(m_sitzung).inListe(namen, page);
    refillSectionList();
}

void TForm1::SB_AusFachListeClick() {
    const int page = m_sitzung.hasFolder() ? activePageNumber() : 0;
    if (page == 0)
        return;
    Bausteinbefehle(m_sitzung).ausListe(selectedEntries(ListBox3), page);
    refillSectionList();
}

void TForm1::M_AusFachlisteClick() {
    const int page = m_sitzung.hasFolder() ? activePageNumber() : 0;
    if (page == 0)
        return;
    Bausteinbefehle(m_sitzung).listeLeeren(page);
    refillSectionList();
}
