/*
 * Connects the block controls from BausteinText, BausteinKnoepfe and Fachliste to handlers that
 * read the session's block lists and run Bausteinbefehle, then refills the list widgets from those
 * lists. m_activeList records whether ListBox1 or ListBox3 was clicked last. It decides which
 * entry MemoX shows, and which list &Ändern and Ent&fernen work on. m_composing marks a new block
 * being typed after &Neu, so a later list click can offer to store it. Refills and selections run
 * under QSignalBlocker, so the click handlers run only on user actions or explicit calls.
 */
#include "ui/textblocks/BausteinLeiste.h"

#include "core/session/Bausteinbefehle.h"
#include "core/session/Sitzung.h"
#include "core/textblocks/BausteinRegeln.h"
#include "render/WindowsColor.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/textblocks/BausteinKnoepfe.h"
#include "ui/textblocks/BausteinText.h"
#include "ui/textblocks/Fachliste.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Refills a list without running its click handler.
void fill(QListWidget* list, const QStringList& entries) {
    // Without the blocker, clear and addItems would emit currentItemChanged and run the click
    // handler on a half-filled list.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
}

// Makes the entry `text` the current and only selected one; false when the
// list has no such entry.
bool selectEntry(QListWidget* list, const QString& text) {
    const QSignalBlocker blocker(list);
    // Compares whole texts and stops at the first match, so with two equal entries the upper one
    // is chosen.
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
    // Row -1 removes the current item too, so updateBlockCommandStates no longer counts this list.
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// The selected entries, in list order.
QStringList selectedEntries(const QListWidget* list) {
    // Walks the rows instead of using selectedItems() so the names come out in list order.
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            entries.append(list->item(row)->text());
    }
    return entries;
}

} // namespace

BausteinLeiste::BausteinLeiste(Sitzung& sitzung, Rueckfrager& rueckfrager, BausteinText& text,
                               BausteinKnoepfe& knoepfe, Fachliste& fachliste, QListWidget& alle,
                               Umgebung umgebung, QObject* parent)
    : QObject(parent)
    , m_sitzung(sitzung)
    , m_listen(sitzung.listen())
    , m_rueckfrager(rueckfrager)
    , m_umgebung(std::move(umgebung))
    , MemoX(text.MemoX)
    , ListBox1(&alle)
    , ListBox3(fachliste.ListBox3)
    , ListBox4(text.ListBox4)
    , TabSet1(text.TabSet1)
    , middleStack(text.stapel)
    , Button5(knoepfe.Button5)
    , Button6(knoepfe.Button6)
    , BitBtn3(knoepfe.BitBtn3)
    , B_InListe(knoepfe.B_InListe)
    , SB_InFachListe(fachliste.SB_InFachListe)
    , SB_AusFachListe(fachliste.SB_AusFachListe)
    , SB_ImmerAnhangen(knoepfe.SB_ImmerAnhangen)
    , m_activeList(&alle) {
    // A click on a new entry emits both signals, so the handler runs for each; a click on the
    // already current entry runs it only through itemClicked.
    for (QListWidget* list : {ListBox1, ListBox3}) {
        // A click on an entry, and moving through the list with the keys.
        connect(list, &QListWidget::itemClicked, this,
                [this, list] { list == ListBox1 ? ListBox1Click() : ListBox3Click(); });
        connect(list, &QListWidget::currentItemChanged, this,
                [this, list](QListWidgetItem* current) {
                    // A null current item, as after the list is emptied, is ignored.
                    if (current)
                        list == ListBox1 ? ListBox1Click() : ListBox3Click();
                });
    }
    connect(ListBox4, &QListWidget::itemClicked, this, &BausteinLeiste::ListBox4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &BausteinLeiste::BitBtn3Click);
    // The lambda drops B_InListeClick's bool result, which a button click has no use for.
    connect(B_InListe, &QPushButton::clicked, this, [this] { B_InListeClick(); });
    connect(Button6, &QPushButton::clicked, this, &BausteinLeiste::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &BausteinLeiste::Button5Click);
    connect(SB_InFachListe, &QToolButton::clicked, this, &BausteinLeiste::SB_InFachListeClick);
    connect(SB_AusFachListe, &QToolButton::clicked, this, &BausteinLeiste::SB_AusFachListeClick);
    // Before any fill every current row is -1, so Ent&fernen and &Ändern start disabled.
    updateBlockCommandStates();
}

// --- Filling the lists ---

void BausteinLeiste::refillBlockLists() {
    fill(ListBox1, m_listen.alleNamen());
    refillSectionList();
    updateBlockCommandStates();
}

void BausteinLeiste::refillSectionList() {
    // The entry under the cursor stays selected where it is still listed.
    const QString name = ListBox3->currentItem() && ListBox3->currentItem()->isSelected()
                             ? ListBox3->currentItem()->text()
                             : QString();
    // The ListBox4 text is taken whether or not it is selected; it is restored only if the
    // ListBox3 entry is found again.
    const QString text = ListBox4->currentItem() ? ListBox4->currentItem()->text() : QString();
    const int page = m_umgebung.seite();
    fill(ListBox3, m_listen.listenNamen(page));
    fill(ListBox4, m_listen.listenTexte(page));
    // If the entry is gone from the new page list, say a block was taken out, neither list keeps a
    // selection.
    if (!name.isEmpty() && selectEntry(ListBox3, name))
        selectEntry(ListBox4, text);
    // Taking a block out of the list needs a folder and at least one entry on this page.
    m_umgebung.freigeben(SB_AusFachListe, m_sitzung.hasFolder() && ListBox3->count() > 0);
    updateBlockCommandStates();
}

void BausteinLeiste::updateBlockCommandStates() {
    // The current row counts, not the selection, and ListBox4 counts as well, so a current text
    // entry alone enables both commands.
    const bool current =
        ListBox1->currentRow() >= 0 || ListBox3->currentRow() >= 0 || ListBox4->currentRow() >= 0;
    m_umgebung.freigeben(Button5, current);
    m_umgebung.freigeben(Button6, current);
}

// MemoX shows the text of the selected block: the first block, in slot
// order, named like the current entry of the active list.
void BausteinLeiste::showSelectedBlock() {
    const QListWidgetItem* item = m_activeList ? m_activeList->currentItem() : nullptr;
    // bausteinZu gives a 1-based slot, and 0 means no block has that name; MemoX is then emptied.
    const int slot = item ? m_listen.bausteinZu(item->text()) : 0;
    MemoX->setRecordText(slot > 0 ? m_listen.feld().slot(slot).Text : QString());
}

// --- Clicks in the lists ---

void BausteinLeiste::ListBox1Click() {
    listeGeklickt(ListBox1, ListBox3);
}

void BausteinLeiste::ListBox3Click() {
    listeGeklickt(ListBox3, ListBox1);

    // ListBox4 follows: the entry holding the block's text becomes current.
    if (const QListWidgetItem* item = ListBox3->currentItem()) {
        // ListBox4 is reselected with signals blocked, so ListBox4Click does not run again from
        // here.
        const int slot = m_listen.bausteinZu(item->text());
        if (slot > 0)
            selectEntry(ListBox4, m_listen.feld().slot(slot).Text);
        // Any current section entry enables taking blocks out of the list, provided a folder is
        // open.
        m_umgebung.freigeben(SB_AusFachListe, m_sitzung.hasFolder());
    }
    updateBlockCommandStates();
}

// A click into the list of all blocks or into the section list: that list
// becomes the active one; a block being typed is offered for storing first.
void BausteinLeiste::listeGeklickt(QListWidget* liste, QListWidget* andere) {
    m_umgebung.befehlBeginnt();
    // MemoX shows the block in the colour of the settings again.
    QPalette palette = MemoX->palette();
    palette.setColor(
        QPalette::Text,
        WindowsColor::toQColor(m_sitzung.settings().windowFont(WindowFont::BlockText).color));
    MemoX->setPalette(palette);
    {
        // Only the other list's selection is cleared: its current row stays, and the blocker keeps
        // its handler from running.
        const QSignalBlocker blocker(andere);
        andere->clearSelection();
    }
    m_activeList = liste;
    updateBlockCommandStates();

    // Trimming and writing back means whitespace-only text counts as empty: "  " becomes "" and no
    // question is asked.
    const QString memo = MemoX->recordText().trimmed();
    MemoX->setRecordText(memo);
    if (m_composing && !memo.isEmpty()) {
        // Cleared before the question, so the typed block is offered only once.
        m_composing = false;
        const QListWidgetItem* item = liste->currentItem();
        const QString geklickt = item ? item->text() : QString();
        // Thanks to the && order, B_InListeClick runs only after Yes; with No, or when storing
        // fails, the typed text is dropped.
        if (m_rueckfrager.show(BausteinRegeln::ungespeicherterBausteinFrage(liste == ListBox1),
                               Rueckfrager::Button::Yes | Rueckfrager::Button::No) ==
                Rueckfrager::Answer::Yes &&
            B_InListeClick()) {
            // The entry that was clicked stays the one shown.
            selectEntry(liste, geklickt);
        }
        // B_InListeClick sets the active list by where the block went; the clicked list wins here.
        m_activeList = liste;
    }
    m_composing = false;
    // The block of the now current entry replaces whatever was typed.
    showSelectedBlock();
}

// A text chosen on the "Liste" tab: its block becomes the selected one and
// the next insertion goes to the end of the section text.
void BausteinLeiste::ListBox4Click() {
    const QListWidgetItem* item = ListBox4->currentItem();
    if (!item)
        return;
    const QString text = item->text();
    const int page = m_umgebung.seite();
    // Slots run from 1 to kBausteinSlots. The first occupied slot with this text and a mark for
    // the shown page wins, and its name is selected in ListBox3.
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        const TBausteinMem& mem = m_listen.feld().slot(slot);
        if (mem.belegt() && mem.Text == text && m_listen.hatMarke(slot, page)) {
            selectEntry(ListBox3, mem.Name);
            // selectEntry blocks signals, so ListBox3's handler is called directly.
            ListBox3Click();
            break;
        }
    }
    // Set even when no slot matched the text.
    SB_ImmerAnhangen->setChecked(true);
}

// --- Commands ---

void BausteinLeiste::BitBtn3Click() {
    m_umgebung.befehlBeginnt();
    // Switches to the first tab and the MemoX page so the emptied box is visible for typing.
    TabSet1->setCurrentIndex(0);
    middleStack->setCurrentWidget(MemoX);
    MemoX->setRecordText(QString());
    MemoX->setFocus();
    // listeGeklickt checks this flag to offer storing the typed block.
    m_composing = true;
}

bool BausteinLeiste::B_InListeClick() {
    m_umgebung.befehlBeginnt();
    const QString memo = MemoX->recordText().trimmed();
    // The trimmed text is written back before storing, so MemoX shows what is passed to ablegen.
    MemoX->setRecordText(memo);
    const int page = m_umgebung.seite();
    const std::optional<QString> vorname = m_umgebung.vorname();
    const Bausteinbefehle::Ergebnis ergebnis =
        Bausteinbefehle(m_sitzung).ablegen(memo, page, vorname, m_umgebung.namensDialog);
    if (ergebnis.status == Bausteinbefehle::Ergebnis::Status::ZuKurz)
        MemoX->setFocus();
    if (!ergebnis.text.isEmpty())
        MemoX->setRecordText(ergebnis.text);
    if (ergebnis.status != Bausteinbefehle::Ergebnis::Status::Gespeichert)
        return false;

    // refillSectionList keeps a selected current ListBox3 entry, so clearing first lets the new
    // block's selection win.
    clearSelection(ListBox1);
    clearSelection(ListBox3);
    refillBlockLists();
    // The stored block is shown in ListBox3 if it went into the section list, otherwise in
    // ListBox1.
    m_activeList = ergebnis.inFachliste ? ListBox3 : ListBox1;
    selectEntry(m_activeList, ergebnis.name);
    if (ergebnis.inFachliste)
        selectEntry(ListBox4, ergebnis.text);
    m_composing = false;
    updateBlockCommandStates();
    return true;
}

void BausteinLeiste::Button6Click() {
    m_umgebung.befehlBeginnt();
    QListWidget* list = m_activeList;
    if (!list)
        return;
    // The selection is narrowed to the current entry, so &Ändern works on one block even after a
    // multi-selection.
    if (QListWidgetItem* current = list->currentItem()) {
        const QSignalBlocker blocker(list);
        list->clearSelection();
        current->setSelected(true);
    }
    const QListWidgetItem* current = list->currentItem();
    // Slot 0 is passed on unchanged when there is no current entry or no block with that name.
    const int slot = current ? m_listen.bausteinZu(current->text()) : 0;
    const int page = m_umgebung.seite();
    const Bausteinbefehle::Ergebnis ergebnis = Bausteinbefehle(m_sitzung).aendern(
        slot, MemoX->recordText(), page, m_umgebung.namensDialog);
    if (ergebnis.status == Bausteinbefehle::Ergebnis::Status::ZuKurz)
        MemoX->setFocus();
    if (ergebnis.status != Bausteinbefehle::Ergebnis::Status::Gespeichert)
        return;

    // MemoX shows the text as stored by aendern.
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

void BausteinLeiste::Button5Click() {
    QListWidget* list = m_activeList;
    // Runs only when the current entry names a block, but then deletes every selected entry of the
    // active list.
    if (!list || !list->currentItem() || m_listen.bausteinZu(list->currentItem()->text()) == 0)
        return;
    // When loeschen returns false, the lists and selections stay as they were.
    if (!Bausteinbefehle(m_sitzung).loeschen(selectedEntries(list)))
        return;
    clearSelection(ListBox1);
    clearSelection(ListBox3);
    refillBlockLists();
}

void BausteinLeiste::SB_InFachListeClick() {
    const int page = m_umgebung.seite();
    const QStringList namen = selectedEntries(ListBox1);
    // Page 0 means no folder is open. Without a selection in the all-blocks list there is nothing
    // to add.
    if (page == 0 || namen.isEmpty())
        return;
    Bausteinbefehle(m_sitzung).inListe(namen, page);
    refillSectionList();
}

void BausteinLeiste::SB_AusFachListeClick() {
    const int page = m_umgebung.seite();
    if (page == 0)
        return;
    // The selected section entries are passed in list order, and an empty selection is passed as
    // it is.
    Bausteinbefehle(m_sitzung).ausListe(selectedEntries(ListBox3), page);
    refillSectionList();
}

void BausteinLeiste::M_AusFachlisteClick() {
    const int page = m_umgebung.seite();
    if (page == 0)
        return;
    // Empties the whole section list of the shown page, whatever is selected.
    Bausteinbefehle(m_sitzung).listeLeeren(page);
    refillSectionList();
}

// After a library was read or made: the first block of the list is
// selected and shown; a block being typed is dropped.
void BausteinLeiste::fillBlockListAfterRead() {
    m_composing = false;
    refillBlockLists();
    m_activeList = ListBox1;
    // Row 0 is selected with signals blocked, so ListBox1Click, with its command start and storing
    // question, does not run; the block is shown directly.
    if (ListBox1->count() > 0) {
        {
            const QSignalBlocker blocker(ListBox1);
            ListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        }
        {
            const QSignalBlocker blocker(ListBox3);
            ListBox3->clearSelection();
        }
        showSelectedBlock();
    } else {
        // An empty library leaves nothing to show, so MemoX is emptied.
        MemoX->setRecordText(QString());
    }
    updateBlockCommandStates();
}
