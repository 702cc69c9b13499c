/*
 * Lets the user reorder assessment sections on one tab and grade subjects, split into two columns,
 * on a second tab. setDaten copies the class record and section order map, reads the form-layout
 * file if one exists, and hands all three to a ReihenfolgeBearbeitung that performs every move.
 * The dialog turns list selections into 1-based section or subject numbers, calls that object,
 * then refills the lists with listenFuellen and restores the selection; knoepfeSetzen enables the
 * move buttons after each change. Button5Click writes the layout file, then copies record and map
 * from the work object and accepts. setDaten must come before any button is used, because m_arbeit
 * is created there.
 */
#include "ui/classfolder/TReihenDlg.h"

#include "core/layout/KpfFile.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Subjects 1..kSpalte sit in the first column and kSpalte+1..kFaecher in the second. If kFaecher
// is 20, subject 13 is at index 2 of the second column.
constexpr int kSpalte = kFaecher / 2;

QListWidget* liste(QWidget* parent, const char* name) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

} // namespace

TReihenDlg::TReihenDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_prompter(prompter) {
    setObjectName(QStringLiteral("TReihenDlg"));
    setWindowTitle(QStringLiteral("Reihenfolge ändern"));
    hilfe = [this](const QString& topic) {
        HelpWindow::showTopicFrom(this, topic);
    };
    // Gives folge() a defined value before setDaten is called.
    m_folge = Reihenfolge::grundFolge();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setMaximumHeight(60);
    Memo1->setPlainText(QStringLiteral(
        "Hier haben Sie die Möglichkeit, die Reihenfolge der Bewertungsabschnitte und ggf. der "
        "Zensuren zu ändern. Sie können jeweils den markierten Eintrag beliebig verschieben."));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* abschnitte = new QWidget;
    ListBox1 = liste(abschnitte, "ListBox1");
    B_GoUp = dialogKnopf(this, "B_GoUp", QStringLiteral("Nach &oben schieben"));
    B_GoDown = dialogKnopf(this, "B_GoDown", QStringLiteral("Nach &unten schieben"));
    auto* a = new QGridLayout(abschnitte);
    auto* l1 = new QLabel(QStringLiteral("&Reihenfolge im Zeugnis"), abschnitte);
    l1->setBuddy(ListBox1);
    a->addWidget(l1, 0, 0);
    a->addWidget(ListBox1, 1, 0, 3, 1);
    a->addWidget(B_GoUp, 1, 1);
    a->addWidget(B_GoDown, 2, 1);
    a->setRowStretch(3, 1);
    PageControl1->addTab(abschnitte, QStringLiteral("Bewertungsabschnitte"));

    auto* faecher = new QWidget;
    ListBox2 = liste(faecher, "ListBox2");
    ListBox3 = liste(faecher, "ListBox3");
    B_GoUp2 = dialogKnopf(this, "B_GoUp2", QStringLiteral("Nach &oben schieben"));
    B_GoDown2 = dialogKnopf(this, "B_GoDown2", QStringLiteral("Nach &unten schieben"));
    B_nachLB3 = dialogKnopf(this, "B_nachLB3", QStringLiteral(">"));
    B_nachLB2 = dialogKnopf(this, "B_nachLB2", QStringLiteral("<"));
    B_nachLB3->setToolTip(QStringLiteral("In die zweite Spalte verschieben"));
    B_nachLB2->setToolTip(QStringLiteral("In die erste Spalte verschieben"));
    auto* f = new QGridLayout(faecher);
    auto* l2 = new QLabel(QStringLiteral("&Erste Spalte"), faecher);
    l2->setBuddy(ListBox2);
    auto* l3 = new QLabel(QStringLiteral("&Zweite Spalte"), faecher);
    l3->setBuddy(ListBox3);
    f->addWidget(l2, 0, 0);
    f->addWidget(ListBox2, 1, 0, 4, 1);
    f->addWidget(B_nachLB3, 1, 1);
    f->addWidget(B_nachLB2, 2, 1);
    f->addWidget(l3, 0, 2);
    f->addWidget(ListBox3, 1, 2, 4, 1);
    f->addWidget(B_GoUp2, 1, 3);
    f->addWidget(B_GoDown2, 2, 3);
    f->setRowStretch(3, 1);
    PageControl1->addTab(faecher, QStringLiteral("Fächer"));

    Button5 = dialogKnopf(this, "Button5", QStringLiteral("&Übernehmen"));
    Button6 = dialogKnopf(this, "Button6", QStringLiteral("&Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    auto* knoepfe = knopfLeiste(BitBtn1, {Button5, Button6});
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(Memo1);
    aussen->addWidget(PageControl1);
    aussen->addLayout(knoepfe);

    connect(B_GoUp, &QPushButton::clicked, this, &TReihenDlg::B_GoUpClick);
    connect(B_GoDown, &QPushButton::clicked, this, &TReihenDlg::B_GoDownClick);
    connect(B_GoUp2, &QPushButton::clicked, this, &TReihenDlg::B_GoUp2Click);
    connect(B_GoDown2, &QPushButton::clicked, this, &TReihenDlg::B_GoDown2Click);
    connect(B_nachLB3, &QPushButton::clicked, this, &TReihenDlg::B_nachLB3Click);
    connect(B_nachLB2, &QPushButton::clicked, this, &TReihenDlg::B_nachLB2Click);
    connect(Button5, &QPushButton::clicked, this, &TReihenDlg::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { hilfe(QStringLiteral("reihenfolge")); });
    // The section buttons follow the current row. The subject lists are wired below through their
    // selection instead, because a column keeps a current row after clearSelection.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TReihenDlg::knoepfeSetzen);
    // A subject selected in one column is the only selection.
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListBox2->selectedItems().isEmpty())
            ListBox3->clearSelection();
        knoepfeSetzen();
    });
    connect(ListBox3, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListBox3->selectedItems().isEmpty())
            ListBox2->clearSelection();
        knoepfeSetzen();
    });
    resize(560, 420);
}

TReihenDlg::~TReihenDlg() = default;

bool TReihenDlg::mitLayout() const {
    return m_arbeit && m_arbeit->layout().has_value();
}

void TReihenDlg::setDaten(const TKlasse& klasse, bool faecherSichtbar,
                          const AbschnittsFolge& folge) {
    m_klasse = klasse;
    m_folge = folge;
    // Reset on every fill, so only a later "&Übernehmen" counts as accepted.
    m_abgebrochen = true;
    std::optional<TFormularLayout> layout;
    const QString pfad = klasse.Daten.FormularDatei;
    // Only an existing file is read. Otherwise the layout stays empty, mitLayout() reports false,
    // and "&Übernehmen" writes nothing.
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile()) {
        // The Hourglass lives only inside the lambda, so it ends when the read returns and before
        // any message is shown.
        KpfFile::ReadResult gelesen = [&] {
            Hourglass hourglass;
            return KpfFile::read(pfad);
        }();
        // A message is shown whether or not a layout was read. The layout is then taken as
        // returned.
        if (gelesen.message)
            m_prompter.show(*gelesen.message);
        layout = std::move(gelesen.layout);
    }
    m_arbeit = std::make_unique<ReihenfolgeBearbeitung>(klasse, folge, std::move(layout));
    // Hidden and disabled: Ctrl+Tab passes over disabled pages only.
    PageControl1->setTabVisible(1, faecherSichtbar);
    PageControl1->setTabEnabled(1, faecherSichtbar);
    // listenFuellen keeps the old row, so the section list is set to its first entry afterwards
    // for a fresh start.
    listenFuellen();
    ListBox1->setCurrentRow(0);
    ListBox1->setFocus(Qt::OtherFocusReason);
    knoepfeSetzen();
}

void TReihenDlg::listenFuellen() {
    // The row and the selected subject are saved before clear() drops them and are restored after
    // refilling. This lets a caller set the wanted row before calling.
    const int a = ListBox1->currentRow();
    ListBox1->clear();
    ListBox1->addItems(m_arbeit->abschnittZeilen());
    ListBox1->setCurrentRow(a);
    const int fach = gewaehltesFach();
    ListBox2->clear();
    // fachZeilen(1) and fachZeilen(2) give the texts of the first and second column.
    ListBox2->addItems(m_arbeit->fachZeilen(1));
    ListBox3->clear();
    ListBox3->addItems(m_arbeit->fachZeilen(2));
    fachWaehlen(fach);
}

int TReihenDlg::gewaehltesFach() const {
    // The selection decides, not the current row, since a column cleared by the other one's
    // selection still has a current row. For example, row 3 of ListBox2 gives 4, and row 3 of
    // ListBox3 gives 4 + kSpalte.
    if (!ListBox2->selectedItems().isEmpty())
        return ListBox2->currentRow() + 1;
    if (!ListBox3->selectedItems().isEmpty())
        return ListBox3->currentRow() + 1 + kSpalte;
    return 0;
}

void TReihenDlg::fachWaehlen(int fach) {
    // A 0 from gewaehltesFach, or any out-of-range number, selects nothing.
    if (fach < 1 || fach > kFaecher)
        return;
    QListWidget* ziel = fach <= kSpalte ? ListBox2 : ListBox3;
    // With kSpalte 10, subject 10 goes to ListBox2 row 9 and subject 11 to ListBox3 row 0. The
    // resulting selection clears the other column through the handlers above.
    ziel->setCurrentRow((fach - 1) % kSpalte);
    ziel->setFocus();
}

void TReihenDlg::knoepfeSetzen() {
    const int a = ListBox1->currentRow();
    B_GoUp->setEnabled(a > 0);
    // Down uses the fixed kAbschnitte count, not the list length, so it is off for row
    // kAbschnitte-1.
    B_GoDown->setEnabled(a >= 0 && a < kAbschnitte - 1);
    const int fach = gewaehltesFach();
    // zeile is the row within the subject's column, or -1 when no subject is selected, so moves
    // stop at the column ends. With kSpalte 10, subject 10 can move up but not down, and subject
    // 11 down but not up.
    const int zeile = fach == 0 ? -1 : (fach - 1) % kSpalte;
    B_GoUp2->setEnabled(zeile > 0);
    B_GoDown2->setEnabled(zeile >= 0 && zeile < kSpalte - 1);
    // ">" is enabled only for a first-column subject, "<" only for a second-column one.
    B_nachLB3->setEnabled(fach >= 1 && fach <= kSpalte);
    B_nachLB2->setEnabled(fach > kSpalte);
}

void TReihenDlg::B_GoUpClick() {
    // s is the 1-based section number. The new row s-2 is set before listenFuellen, which restores
    // the current row, so the moved section stays selected.
    const int s = ListBox1->currentRow() + 1;
    if (m_arbeit->abschnittHoch(s)) {
        ListBox1->setCurrentRow(s - 2);
        listenFuellen();
    }
}

void TReihenDlg::B_GoDownClick() {
    const int s = ListBox1->currentRow() + 1;
    // The s >= 1 check skips the call when no row is current (row -1).
    if (s >= 1 && m_arbeit->abschnittRunter(s)) {
        // Row s is the old 0-based row plus one, where the section now sits.
        ListBox1->setCurrentRow(s);
        listenFuellen();
    }
}

void TReihenDlg::B_GoUp2Click() {
    const int fach = gewaehltesFach();
    if (m_arbeit->fachHoch(fach)) {
        // listenFuellen reselects the old number; fachWaehlen then moves the selection to the
        // subject's new number.
        listenFuellen();
        fachWaehlen(fach - 1);
    }
}

void TReihenDlg::B_GoDown2Click() {
    const int fach = gewaehltesFach();
    if (m_arbeit->fachRunter(fach)) {
        listenFuellen();
        // Same as moving up: the subject is now at the next number.
        fachWaehlen(fach + 1);
    }
}

void TReihenDlg::B_nachLB3Click() {
    const int fach = gewaehltesFach();
    // Only first-column subjects move to the second column.
    if (fach < 1 || fach > kSpalte)
        return;
    // fachInAndereSpalte returns the subject's new number, or 0 when nothing moved, in which case
    // the refill is skipped.
    if (const int ziel = m_arbeit->fachInAndereSpalte(fach)) {
        listenFuellen();
        fachWaehlen(ziel);
    }
}

void TReihenDlg::B_nachLB2Click() {
    const int fach = gewaehltesFach();
    // This also returns for 0, when no subject is selected.
    if (fach <= kSpalte)
        return;
    if (const int ziel = m_arbeit->fachInAndereSpalte(fach)) {
        listenFuellen();
        fachWaehlen(ziel);
    }
}

void TReihenDlg::Button5Click() {
    // The layout goes back to its file first: when that fails, the dialog
    // stays open, so folder and form never disagree about the order.
    if (mitLayout()) {
        const KpfFile::WriteResult geschrieben = [&] {
            Hourglass hourglass;
            return KpfFile::write(m_klasse.Daten.FormularDatei, *m_arbeit->layout());
        }();
        if (!geschrieben.written) {
            if (geschrieben.message)
                m_prompter.show(*geschrieben.message);
            return;
        }
    }
    // Results are taken from the work object only after the layout write succeeded, or when there
    // is no layout.
    m_klasse = m_arbeit->klasse();
    m_folge = m_arbeit->folge();
    m_abgebrochen = false;
    accept();
}
