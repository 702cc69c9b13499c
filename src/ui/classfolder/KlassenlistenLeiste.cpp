/*
 * Builds the class-list strip from a fixed-width list and a checkable tool button below it. Each
 * list entry stores its pupil slot under Qt::UserRole: fuellen writes it, and slotVon,
 * gewaehlterSlot and markierteSlots read it back. waehle highlights an entry while both a signal
 * blocker and m_waehlt keep schuelerGewaehlt quiet, so only the teacher's own clicks and keys are
 * reported. An event filter on the list turns Left/Right into blaettern and focus-in into
 * betreten. setMehrfachauswahl switches the list between single and extended selection.
 */
#include "ui/classfolder/KlassenlistenLeiste.h"

#include "ui/shell/AppIcons.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One width for the list and the button, so both line up in the column.
constexpr int kBreite = 170;

// The same text serves as tooltip and status-bar tip.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

} // namespace

KlassenlistenLeiste::KlassenlistenLeiste(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Klassenliste"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setFixedWidth(kBreite);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    {
        // The highlighted pupils are the ones "Durchschlagen" fills: they
        // keep their full highlight when another control has the focus.
        QPalette palette = ListBox2->palette();
        // Copying the active colours into the inactive group keeps highlighted rows looking the
        // same when the list loses focus.
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        ListBox2->setPalette(palette);
    }
    setHint(ListBox2,
            QStringLiteral("Klassenliste: Klicken Sie auf einen Namen, um die Bewertungen "
                           "dieses Schülers zu bearbeiten. Mit den Pfeiltasten blättern."));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(AppIcons::icon(QStringLiteral("durchschlagen")));
    setHint(SpeedButton2, QStringLiteral("Einen Textbaustein bei mehreren markierten "
                                         "Schülern gleichzeitig einfügen"));
    SpeedButton2->setText(QStringLiteral("Durchschlagen"));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2->setCheckable(true);
    SpeedButton2->setAutoRaise(false);
    SpeedButton2->setFixedWidth(kBreite);
    layout->addWidget(ListBox2, 1);
    layout->addWidget(SpeedButton2);

    // Selection changes made inside waehle are not reported as a choice.
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_waehlt)
            emit schuelerGewaehlt();
    });
    // The filter sees the list's key and focus events before the list handles them.
    ListBox2->installEventFilter(this);
}

void KlassenlistenLeiste::fuellen(const QList<KlassenlistenEintrag>& eintraege) {
    // With signals blocked, clearing and refilling never emits itemSelectionChanged, so no choice
    // is reported.
    const QSignalBlocker blocker(ListBox2);
    ListBox2->clear();
    for (const KlassenlistenEintrag& eintrag : eintraege) {
        auto* item = new QListWidgetItem(eintrag.text, ListBox2);
        // The slot is stored per entry and read back by slotVon.
        item->setData(Qt::UserRole, eintrag.slot);
    }
}

int KlassenlistenLeiste::slotVon(const QListWidgetItem* item) {
    // A null item gives 0, and so does data that does not convert to an int.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int KlassenlistenLeiste::gewaehlterSlot() const {
    const QListWidgetItem* current = ListBox2->currentItem();
    if (current && current->isSelected())
        return slotVon(current);
    // Otherwise the last highlighted entry in list order with a positive slot wins. For example,
    // with rows 2 and 5 highlighted and the current row not highlighted, the result is row 5's
    // slot.
    int slot = 0;
    for (int row = 0; row < ListBox2->count(); ++row) {
        const QListWidgetItem* item = ListBox2->item(row);
        if (item->isSelected() && slotVon(item) > 0)
            slot = slotVon(item);
    }
    return slot;
}

QList<int> KlassenlistenLeiste::markierteSlots() const {
    QList<int> markiert;
    for (int row = 0; row < ListBox2->count(); ++row) {
        if (ListBox2->item(row)->isSelected())
            markiert.append(slotVon(ListBox2->item(row)));
    }
    return markiert;
}

void KlassenlistenLeiste::waehle(int slot) {
    // Slots below 1 are ignored, so the selection stays untouched.
    if (slot < 1)
        return;
    const QSignalBlocker blocker(ListBox2);
    m_waehlt = true;
    for (int row = 0; row < ListBox2->count(); ++row) {
        if (slotVon(ListBox2->item(row)) == slot) {
            // In single mode the old highlight is removed. In extended mode the entry is added to
            // those already highlighted.
            if (ListBox2->selectionMode() == QAbstractItemView::SingleSelection)
                ListBox2->clearSelection();
            ListBox2->setCurrentRow(row, QItemSelectionModel::Select);
            ListBox2->item(row)->setSelected(true);
            ListBox2->scrollToItem(ListBox2->item(row));
            // Only the first entry carrying the slot is highlighted.
            break;
        }
    }
    m_waehlt = false;
    ListBox2->viewport()->update();
}

void KlassenlistenLeiste::setMehrfachauswahl(bool mehrere) {
    // Several pupils can be selected exactly while "Durchschlagen" is down,
    // as in every desktop list: a click selects one pupil, Ctrl+click adds or
    // removes one, Shift+click selects a range.
    const QSignalBlocker blocker(ListBox2);
    // Switching the mode can change the selection; the blocker keeps that from being reported.
    ListBox2->setSelectionMode(mehrere ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
}

bool KlassenlistenLeiste::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox2) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Left/Right are consumed (return true), so the list itself never acts on them.
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) {
                emit blaettern(key->key() == Qt::Key_Right ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Focus-in is reported but still passed on to the list.
            emit betreten();
        }
    }
    return QWidget::eventFilter(watched, event);
}
