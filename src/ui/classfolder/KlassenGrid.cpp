/*
 * A class-list table whose public methods count rows and columns from 1 (in Klassenliste's column
 * numbers), while QTableWidget counts from 0. Cell editors come from KlassenGridDelegate: line
 * edits cut to the column's field width and filtered like the other fields, whose keys go first
 * through editorTaste. Typed keys are mapped by Einrichten::klassenlistenTaste with the key
 * character from zeichen(). Enter emits enterGedrueckt; Tab leaves the grid. The birthplace column
 * shows only after setMitGeburtsort(true), which also chooses the column widths.
 */
#include "ui/classfolder/KlassenGrid.h"

#include "core/classfolder/EingabeFilter.h"
#include "core/classfolder/EinrichtenRegeln.h"
#include "ui/classfolder/FilterValidator.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace {

constexpr int kSpalten = 5;
constexpr int kZeilenhoehe = 27;

// Longest text each column takes (the widths of the file's fields).
int laengeDerSpalte(int spalte) {
    // spalte is a 1-based Klassenliste column number.
    switch (spalte) {
    case Klassenliste::kSpalteGeschlecht:
        return 1;
    case Klassenliste::kSpalteGeburtsdatum:
        return Breite::Geburtsdatum;
    default:
        return Breite::Name;
    }
}

} // namespace

// Cell editors: a line edit limited to the column's field width, which
// refuses what the class list refuses and hands its keys to the grid.
class KlassenGridDelegate : public QStyledItemDelegate {
public:
    explicit KlassenGridDelegate(KlassenGrid* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // index.column() is 0-based, hence the +1 for laengeDerSpalte.
        edit->setMaxLength(laengeDerSpalte(index.column() + 1));
        edit->setValidator(new FilterValidator(edit));
        Q_UNUSED(option);
        // The grid keeps the editor last created so editorAbschliessen can commit it.
        m_grid->m_editor = edit;
        return edit;
    }

    // Qt installs the delegate as event filter on its editors, so editor key presses reach
    // editorTaste first. What it handles is swallowed; the rest gets the delegate's default
    // handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && event->type() == QEvent::KeyPress &&
            m_grid->editorTaste(editor, static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    void commit(QWidget* editor) {
        // commitData writes the editor's text into the item; closeEditor with NoHint closes it
        // without moving the current cell.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    KlassenGrid* m_grid;
};

KlassenGrid::KlassenGrid(QWidget* parent)
    : QTableWidget(1, kSpalten, parent) {
    setObjectName(QStringLiteral("StringGrid1"));
    setHorizontalHeaderLabels({QStringLiteral("w/m"), QStringLiteral("Vorname"),
                               QStringLiteral("Nachname"), QStringLiteral("Geburtsdatum"),
                               QStringLiteral("Geburtsort")});
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    verticalHeader()->setFixedWidth(30);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Enter walks the cells; Tab leaves the grid for the dialog's other controls.
    setTabKeyNavigation(false);
    setItemDelegate(new KlassenGridDelegate(this));
    // The fixed column's caption stands on the corner button.
    if (auto* ecke = findChild<QAbstractButton*>())
        ecke->installEventFilter(this);
    // Birthplace starts hidden until setMitGeburtsort(true).
    setColumnHidden(Klassenliste::kSpalteGeburtsort - 1, true);
    spaltenbreitenSetzen();
    nummernSetzen(0);
}

// Draws a single header section captioned "Nr." over the corner button; returning true keeps the
// button from painting itself.
bool KlassenGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* ecke = qobject_cast<QAbstractButton*>(watched);
    if (ecke && event->type() == QEvent::Paint) {
        QPainter painter(ecke);
        QStyleOptionHeader option;
        option.initFrom(ecke);
        option.rect = ecke->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = QStringLiteral("Nr.");
        option.textAlignment = Qt::AlignCenter;
        style()->drawControl(QStyle::CE_Header, &option, &painter, ecke);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void KlassenGrid::spaltenbreitenSetzen() {
    // Widths are in column order from the w/m column; with the birthplace column visible the name
    // columns are narrower so all five fit. The last column also stretches.
    const QList<int> breiten =
        m_mitGeburtsort ? QList<int>{35, 130, 130, 115, 115} : QList<int>{35, 160, 165, 165, 115};
    for (int i = 0; i < kSpalten; ++i)
        setColumnWidth(i, breiten[i]);
}

void KlassenGrid::setMitGeburtsort(bool mit) {
    editorAbschliessen();
    m_mitGeburtsort = mit;
    setColumnHidden(Klassenliste::kSpalteGeburtsort - 1, !mit);
    spaltenbreitenSetzen();
    // If the birthplace cell was current when its column hides, the cursor moves to the birth-date
    // cell of the same row.
    if (!mit && currentColumn() == Klassenliste::kSpalteGeburtsort - 1)
        setCurrentCell(currentRow(), Klassenliste::kSpalteGeburtsdatum - 1);
}

void KlassenGrid::nummernSetzen(int von) {
    // von is 0-based, so only rows from it on get new labels; growing from 3 to 5 rows labels rows
    // 3 and 4 as "4." and "5.".
    for (int r = von; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1) + QLatin1Char('.')));
}

void KlassenGrid::setAnzahl(int anzahl) {
    // The count stays between 1 and kMaxSchueler; 0 becomes 1. An open editor is committed before
    // rows can vanish.
    anzahl = qBound(1, anzahl, kMaxSchueler);
    if (anzahl == rowCount())
        return;
    editorAbschliessen();
    const int vorher = rowCount();
    setRowCount(anzahl);
    nummernSetzen(vorher);
}

QTableWidgetItem* KlassenGrid::itemFuer(int spalte, int zeile) {
    // Items are made on demand; cells never written have none.
    QTableWidgetItem* it = item(zeile - 1, spalte - 1);
    if (!it) {
        it = new QTableWidgetItem();
        setItem(zeile - 1, spalte - 1, it);
    }
    return it;
}

QString KlassenGrid::zelle(int spalte, int zeile) const {
    const QTableWidgetItem* it = item(zeile - 1, spalte - 1);
    return it ? it->text() : QString();
}

void KlassenGrid::setZelle(int spalte, int zeile, const QString& text) {
    if (zeile < 1 || zeile > rowCount() || spalte < 1 || spalte > kSpalten)
        return;
    // Writing empty text to a cell without an item creates none; zelle reads both cases as empty.
    if (text.isEmpty() && !item(zeile - 1, spalte - 1))
        return;
    itemFuer(spalte, zeile)->setText(text);
}

KlassenlistenZeile KlassenGrid::zeile(int zeile) const {
    KlassenlistenZeile z;
    for (int spalte = 1; spalte <= kSpalten; ++spalte)
        Klassenliste::zelle(z, spalte) = zelle(spalte, zeile);
    return z;
}

void KlassenGrid::setZeile(int zeile, const KlassenlistenZeile& inhalt) {
    for (int spalte = 1; spalte <= kSpalten; ++spalte)
        setZelle(spalte, zeile, Klassenliste::zelle(inhalt, spalte));
}

QList<KlassenlistenZeile> KlassenGrid::zeilen() const {
    QList<KlassenlistenZeile> alle;
    for (int r = 1; r <= rowCount(); ++r)
        alle << zeile(r);
    return alle;
}

void KlassenGrid::setZeilen(const QList<KlassenlistenZeile>& zeilen) {
    // Rows beyond kMaxSchueler are dropped by the clamp in setAnzahl.
    setAnzahl(int(zeilen.size()));
    for (int r = 1; r <= rowCount() && r <= zeilen.size(); ++r)
        setZeile(r, zeilen[r - 1]);
}

Klassenliste::Zelle KlassenGrid::aktuelleZelle() const {
    // With no current cell (-1), cell column 1, row 1 is reported.
    return {qMax(0, currentColumn()) + 1, qMax(0, currentRow()) + 1};
}

void KlassenGrid::setAktuelleZelle(Klassenliste::Zelle zelle) {
    setCurrentCell(zelle.zeile - 1, zelle.spalte - 1);
}

void KlassenGrid::editorAbschliessen() {
    // The editor is committed only while a cell is actually being edited.
    if (m_editor && state() == QAbstractItemView::EditingState)
        static_cast<KlassenGridDelegate*>(itemDelegate())->commit(m_editor);
}

bool KlassenGrid::editorTaste(QWidget* editor, QKeyEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return false;
    const int key = event->key();
    // Enter commits the cell and is not passed on, so the editor does not also handle it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        static_cast<KlassenGridDelegate*>(itemDelegate())->commit(editor);
        emit enterGedrueckt();
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        static_cast<KlassenGridDelegate*>(itemDelegate())->commit(editor);
        // Tab goes forward and Shift+Tab or Backtab goes back; with tab navigation off, this
        // leaves the grid.
        focusNextPrevChild(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    const int spalte = currentColumn() + 1;
    const QString getippt = Einrichten::klassenlistenTaste(spalte, text.at(0), zeichen());
    // A key the column keeps unchanged and the filter allows is typed normally. A mapped key
    // inserts its replacement if allowed; a key mapped to nothing is swallowed.
    if (getippt == text && EingabeFilter::erlaubt(text.at(0)))
        return false;
    if (!getippt.isEmpty() && EingabeFilter::erlaubt(getippt.at(0)))
        edit->insert(getippt);
    return true;
}

void KlassenGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterGedrueckt();
        return;
    }
    // A refused key opens no cell.
    const QString text = event->text();
    // AnyKeyPressed would otherwise open an editor for it; keys that map to something open the
    // cell and are mapped again in editorTaste.
    if (text.size() == 1 && text.at(0).isPrint() &&
        Einrichten::klassenlistenTaste(currentColumn() + 1, text.at(0), zeichen()).isEmpty())
        return;
    QTableWidget::keyPressEvent(event);
}

void KlassenGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class takes an open editor's text first.
    QTableWidget::currentChanged(current, previous);
    // zelleVerlassen reports the left cell as 1-based column and row, after its editor's text was
    // taken.
    if (previous.isValid())
        emit zelleVerlassen(previous.column() + 1, previous.row() + 1);
}
