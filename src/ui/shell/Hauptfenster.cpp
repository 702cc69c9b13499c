// Hauptfenster: the window's areas put together, the status bar, the window fonts
// and the size rules. The menus and the tool bar are Hauptmenue and
// Werkzeugleiste, the block area's panels BausteinText, BausteinKnoepfe and
// Fachliste.
#include "ui/shell/Hauptfenster.h"

#include "core/classfolder/TKlasse.h"
#include "core/shell/MainWindowRules.h"
#include "render/SchriftConversion.h"
#include "ui/classfolder/Bearbeitungsleiste.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/KlassenlistenLeiste.h"
#include "ui/classfolder/SchuelerEditor.h"
#include "ui/classfolder/SchuelerKopf.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"
#include "ui/shell/Schnellknopf.h"
#include "ui/textblocks/BausteinKnoepfe.h"
#include "ui/textblocks/BausteinText.h"
#include "ui/textblocks/Fachliste.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The width of the class list, as the gauge estimate in applyLayoutRules counts it.
constexpr int kClassListWidth = 170;

void setHint(QWidget* widget, const QString& hint) {
    setzeHinweis(widget, hint);
}

} // namespace

// The window runs on the environment's session when it has one, otherwise on a session of its own.
// m_sitzung binds to whichever exists, which needs m_eigeneSitzung initialised before it. The
// document references below are taken from that session once.
Hauptfenster::Hauptfenster(const Environment& environment, QWidget* parent)
    : QMainWindow(parent)
    , Hauptmenue(static_cast<QMainWindow&>(*this))
    , Werkzeugleiste(static_cast<QMainWindow&>(*this))
    , m_env(environment)
    , m_eigeneSitzung(environment.sitzung ? nullptr
                                          : std::make_unique<Sitzung>(*environment.prompter))
    , m_sitzung(environment.sitzung ? *environment.sitzung : *m_eigeneSitzung)
    , m_mappe(m_sitzung.mappe())
    , m_bibliothek(m_sitzung.bibliothek())
    , m_settings(m_sitzung.settings())
    , m_trennliste(m_sitzung.trennliste())
    , m_undo(m_sitzung.undo())
    , m_listen(m_sitzung.listen()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Klassenpilot"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/klassenpilot.svg")));

    // Order matters: createPages copies controls out of the editor that createAreas builds, and
    // applyWindowFonts sets fonts on controls of both, so it comes after them.
    connectMenus();
    createAreas();
    createPages();
    createStatusBar();
    connectPopupMenus();
    connectEditing();
    connectDrucken();
    connectBausteine();
    connectInsertion();
    connectUndo();
    connectTrennung();
    connectSuchen();
    connectPruefung();
    applyWindowFonts();
    connectEinrichten();
    connectSitzung();

    clearWindowTexts();
    setFolderState(false);
    // A comfortable first size on the screen at hand.
    QSize size(980, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        // Example: on an available area of 1920 by 1040, the candidate 1536 by 884 beats 980 by
        // 720 and is cut to 1280 by 884. On 800 by 560, every step ends at 800 by 560.
        size = size.expandedTo(QSize(available.width() * 4 / 5, available.height() * 17 / 20))
                   .boundedTo(QSize(1280, 900))
                   .boundedTo(available);
    }
    resize(size);
    // The layout rules read the height and the central width, so they run after the size is set.
    applyLayoutRules();
}

Hauptfenster::~Hauptfenster() {
    // Children still send focus and change signals while QWidget tears them
    // down; by then the documents of this window are gone.
    QObject::disconnect(&m_sitzung, nullptr, this, nullptr);
    // The window is also taken off as event filter of every child, so no filtered event arrives
    // during teardown.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

// --- Commands ---

void Hauptfenster::markNotYetBuilt(QObject* command) {
    // A command in m_notYetBuilt stays disabled for good, because setCommandEnabled forces false
    // for it whatever a caller asks.
    m_notYetBuilt.insert(command);
    setCommandEnabled(command, false);
}

void Hauptfenster::setCommandEnabled(QObject* command, bool enabled) {
    // A null command is ignored; an object that is neither an action nor a widget is left
    // untouched.
    if (!command)
        return;
    if (m_notYetBuilt.contains(command))
        enabled = false;
    if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
}

void Hauptfenster::connectMenus() {
    connect(M_NeueKlasse, &QAction::triggered, this, &Hauptfenster::M_NeueKlasseClick);
    connect(Klasseffnen1, &QAction::triggered, this, &Hauptfenster::Klasseffnen1Click);
    // The lambda calls the slot without arguments and drops any result.
    connect(Klassespeichern1, &QAction::triggered, this, [this] { Klassespeichern1Click(); });
    connect(Klassespeichernunter1, &QAction::triggered, this,
            &Hauptfenster::Klassespeichernunter1Click);
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(M_Cut, &QAction::triggered, this, &Hauptfenster::M_CutClick);
    connect(M_Copy, &QAction::triggered, this, &Hauptfenster::M_CopyClick);
    connect(M_Paste, &QAction::triggered, this, &Hauptfenster::M_PasteClick);
    connect(M_Loschen, &QAction::triggered, this, &Hauptfenster::M_LoschenClick);
    connect(M_SelectAll, &QAction::triggered, this, &Hauptfenster::M_SelectAllClick);
    connect(BewertungsthemabeiallenSchlernleeren1, &QAction::triggered, this,
            &Hauptfenster::BewertungsthemabeiallenSchlernleeren1Click);
    connect(Zeugnismappekomplettleeren1, &QAction::triggered, this,
            &Hauptfenster::Zeugnismappekomplettleeren1Click);
    connect(LeereFeldersuchen1, &QAction::triggered, this, &Hauptfenster::LeereFeldersuchen1Click);
    connect(Hilfethemen1, &QAction::triggered, this, &Hauptfenster::Hilfethemen1Click);
    connect(Hilfeverwenden1, &QAction::triggered, this, &Hauptfenster::Hilfeverwenden1Click);
    connect(Info1, &QAction::triggered, this, &Hauptfenster::Info1Click);

    // Tool buttons share the slots of their menu commands; SpeedButton4 has a slot of its own.
    connect(SpeedButton1, &QToolButton::clicked, this, &Hauptfenster::M_NeueKlasseClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &Hauptfenster::Klasseffnen1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Hauptfenster::SpeedButton4Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &Hauptfenster::Hilfethemen1Click);

    // Commands whose windows come with later parts of the program.
    for (QObject* later : spaetereBefehle())
        markNotYetBuilt(later);
    for (QObject* later : spaetereKnoepfe())
        markNotYetBuilt(later);
}

QToolButton* Hauptfenster::addSpeedButton(QWidget* parent, const char* name, const QString& icon,
                                          const QString& hint) {
    return schnellknopf(parent, name, icon, hint);
}

void Hauptfenster::createAreas() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);

    // Left: the class list and "Durchschlagen" below it.
    m_klassenliste = new KlassenlistenLeiste(central);
    // Each panel's controls are copied into the window's own fields, under the names the rest of
    // the window uses.
    ListBox2 = m_klassenliste->ListBox2;
    SpeedButton2 = m_klassenliste->SpeedButton2;

    // Top middle: the pupil's name and data, the middle box, the block buttons.
    m_topArea = new QWidget(central);
    m_topArea->setObjectName(QStringLiteral("TopArea"));
    auto* topLayout = new QHBoxLayout(m_topArea);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(6);

    auto* middle = new QWidget(m_topArea);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(4);

    m_kopf = new SchuelerKopf(middle);
    // GroupBox1 is the pupil header itself, not a box inside it.
    GroupBox1 = m_kopf;
    Label1 = m_kopf->Label1;
    Label2 = m_kopf->Label2;

    m_bausteinText = new BausteinText(middle);
    MemoX = m_bausteinText->MemoX;
    ListBox4 = m_bausteinText->ListBox4;
    TabSet1 = m_bausteinText->TabSet1;
    middleStack = m_bausteinText->stapel;

    middleLayout->addWidget(GroupBox1);
    middleLayout->addWidget(m_bausteinText, 1);

    m_bausteinKnoepfe = new BausteinKnoepfe(m_topArea);
    Button5 = m_bausteinKnoepfe->Button5;
    BitBtn3 = m_bausteinKnoepfe->BitBtn3;
    B_InListe = m_bausteinKnoepfe->B_InListe;
    Button6 = m_bausteinKnoepfe->Button6;
    BitBtn1 = m_bausteinKnoepfe->BitBtn1;
    SB_ImmerAnhangen = m_bausteinKnoepfe->SB_ImmerAnhangen;

    topLayout->addWidget(middle, 1);
    topLayout->addWidget(m_bausteinKnoepfe);

    // The row of editing buttons with the space gauge.
    m_leiste = new Bearbeitungsleiste(central);
    // m_editRow is the same widget as m_leiste; the grid places it under that name.
    m_editRow = m_leiste;
    Kopieren = m_leiste->Kopieren;
    Ausschneiden = m_leiste->Ausschneiden;
    Einfugen = m_leiste->Einfugen;
    SB_InTrennliste = m_leiste->SB_InTrennliste;
    SB_ErSieName = m_leiste->SB_ErSieName;
    SB_LetztesZeugnis = m_leiste->SB_LetztesZeugnis;
    ProgressBar1 = m_leiste->ProgressBar1;
    Label3 = m_leiste->Label3;

    // Right: all text blocks above, the section's list below.
    ListBox1 = new QListWidget(central);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHint(ListBox1, QStringLiteral("Verfügbare Textbausteine. "));
    // m_rightTop is the same list as ListBox1.
    m_rightTop = ListBox1;

    m_fachliste = new Fachliste(central);
    SB_InFachListe = m_fachliste->SB_InFachListe;
    SB_AusFachListe = m_fachliste->SB_AusFachListe;
    ListBox3 = m_fachliste->ListBox3;

    m_editor = new SchuelerEditor(central);
    PageControl1 = m_editor;

    // The invisible scratch box of the clipboard conversion.
    MemoBuf = new SectionTextBox(central);
    MemoBuf->setObjectName(QStringLiteral("MemoBuf"));
    // MemoBuf is never shown; applyWindowFonts gives it the class grid font.
    MemoBuf->setVisible(false);

    // The grid has three columns. On the left, the class list spans all three rows. In the middle
    // are the top area, the editing row and the pupil editor. On the right, the block list spans
    // two rows and the section list sits below it.
    m_grid = new QGridLayout(central);
    m_grid->setContentsMargins(6, 4, 6, 2);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(4);
    m_grid->addWidget(m_klassenliste, 0, 0, 3, 1);
    m_grid->addWidget(m_topArea, 0, 1);
    m_grid->addWidget(m_editRow, 1, 1);
    m_grid->addWidget(PageControl1, 2, 1);
    m_grid->addWidget(ListBox1, 0, 2, 2, 1);
    m_grid->addWidget(m_fachliste, 2, 2);
    // Only the middle column and the bottom row take spare space, so the side lists keep their
    // widths and the editor grows.
    m_grid->setColumnStretch(1, 1);
    m_grid->setRowStretch(2, 1);

    // The editing row's buttons call the same slots as M_Copy, M_Cut and M_Paste.
    connect(Kopieren, &QToolButton::clicked, this, &Hauptfenster::M_CopyClick);
    connect(Ausschneiden, &QToolButton::clicked, this, &Hauptfenster::M_CutClick);
    connect(Einfugen, &QToolButton::clicked, this, &Hauptfenster::M_PasteClick);
    connect(SB_LetztesZeugnis, &QToolButton::clicked, this, &Hauptfenster::SB_LetztesZeugnisClick);
}

void Hauptfenster::createPages() {
    // The controls of the pupil editor under the names the window's files use.
    TabSheet = m_editor->TabSheet;
    Memo = m_editor->Memo;
    GradeEdit = m_editor->GradeEdit;
    GradeLabel = m_editor->GradeLabel;
    ComboBox = m_editor->ComboBox;
    CourseEdit = m_editor->CourseEdit;
    CourseNumber = m_editor->CourseNumber;
    Label4 = m_editor->Label4;
    Label5 = m_editor->Label5;
}

void Hauptfenster::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    statusPanel0 = new QLabel(bar);
    statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    // The two outer panels keep minimum widths of 170 and 140. Panel 1 takes the stretch, and its
    // Ignored horizontal policy keeps a long hint from widening the bar.
    statusPanel0->setMinimumWidth(170);
    statusPanel1 = new QLabel(bar);
    statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel1->setMinimumWidth(40);
    statusPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusPanel2 = new QLabel(bar);
    statusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    statusPanel2->setMinimumWidth(140);
    // Plain text, so a hint containing markup characters is shown as typed.
    for (QLabel* panel : {statusPanel0, statusPanel1, statusPanel2})
        panel->setTextFormat(Qt::PlainText);
    bar->addWidget(statusPanel0);
    bar->addWidget(statusPanel1, 1);
    bar->addWidget(statusPanel2);
}

void Hauptfenster::connectPopupMenus() {
    connect(PU_Cut, &QAction::triggered, this, &Hauptfenster::M_CutClick);
    connect(PU_Copy, &QAction::triggered, this, &Hauptfenster::M_CopyClick);
    connect(PU_Paste, &QAction::triggered, this, &Hauptfenster::M_PasteClick);
    connect(Allesmarkieren1, &QAction::triggered, this, &Hauptfenster::M_SelectAllClick);
    connect(FeldinFormularentwerten1, &QAction::triggered, this,
            &Hauptfenster::FeldinFormularentwerten1Click);
    connect(Linie1, &QAction::triggered, this, &Hauptfenster::Linie1Click);
    // The popup commands of the middle box act on it.
    auto onMiddle = [this](void (Hauptfenster::*command)()) {
        return [this, command] {
            m_middleFocus = true;
            (this->*command)();
        };
    };
    connect(Kopieren1, &QAction::triggered, this, onMiddle(&Hauptfenster::M_CopyClick));
    connect(Ausschneiden1, &QAction::triggered, this, onMiddle(&Hauptfenster::M_CutClick));
    connect(Einfgen1, &QAction::triggered, this, onMiddle(&Hauptfenster::M_PasteClick));
    connect(AllesMarkieren2, &QAction::triggered, this, onMiddle(&Hauptfenster::M_SelectAllClick));
    connect(Leeren1, &QAction::triggered, this, [this] {
        endLastReportDisplay();
        MemoX->clear();
        MemoX->setFocus();
    });

    for (SectionTextBox* memo : Memo) {
        connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& pos) {
            // The box gets focus before the menu opens, so the clicked box is the focused one when
            // a popup command runs.
            memo->setFocus();
            PopupMenu1->exec(memo->viewport()->mapToGlobal(pos));
        });
    }
    connect(MemoX, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->exec(MemoX->viewport()->mapToGlobal(pos)); });
}

// --- Fonts ---

void Hauptfenster::applyWindowFonts() {
    using SchriftConversion::toQFont;
    // Each area's font comes from its record in the settings. ListBox1, ListBox3 and ListBox4
    // share the block list font, and every section box shares the section font.
    Label1->setFont(toQFont(m_settings.windowFont(WindowFont::PupilName)));
    Label2->setFont(toQFont(m_settings.windowFont(WindowFont::PupilData)));
    ListBox2->setFont(toQFont(m_settings.windowFont(WindowFont::ClassList)));
    const QFont blockList = toQFont(m_settings.windowFont(WindowFont::BlockList));
    for (QListWidget* list : {ListBox1, ListBox3, ListBox4})
        list->setFont(blockList);
    const TSchriftMem blockText = m_settings.windowFont(WindowFont::BlockText);
    MemoX->setFont(toQFont(blockText));
    QPalette palette = MemoX->palette();
    // The colour of the block text record reaches MemoX through its palette, since a QFont carries
    // no colour.
    palette.setColor(QPalette::Text, SchriftConversion::color(blockText));
    MemoX->setPalette(palette);
    PageControl1->tabBar()->setFont(toQFont(m_settings.windowFont(WindowFont::PageTabs)));
    const QFont sectionText = toQFont(m_settings.windowFont(WindowFont::SectionText));
    for (SectionTextBox* memo : Memo)
        memo->setFont(sectionText);
    const QFont courses = toQFont(m_settings.windowFont(WindowFont::Courses));
    for (QWidget* w : GradeEdit)
        w->setFont(courses);
    for (QWidget* w : GradeLabel)
        w->setFont(courses);
    for (QWidget* w : ComboBox)
        w->setFont(courses);
    for (QWidget* w : CourseEdit)
        w->setFont(courses);
    for (QWidget* w : CourseNumber)
        w->setFont(courses);
    // The column titles Label4 and Label5 use the course font in bold.
    QFont titles = courses;
    titles.setBold(true);
    Label4->setFont(titles);
    Label5->setFont(titles);
    MemoBuf->setFont(toQFont(m_settings.classGridFont()));
}

void Hauptfenster::storeWindowFonts() {
    // A font the window did not change keeps its stored record byte for byte.
    auto take = [this](WindowFont which, const QFont& font) {
        const TSchriftMem stored = m_settings.windowFont(which);
        if (SchriftConversion::toQFont(stored) != font)
            m_settings.setWindowFont(
                which, SchriftConversion::fromQFont(font, SchriftConversion::color(stored)));
    };
    take(WindowFont::PupilName, Label1->font());
    take(WindowFont::PupilData, Label2->font());
    take(WindowFont::ClassList, ListBox2->font());
    take(WindowFont::BlockList, ListBox1->font());
    take(WindowFont::BlockText, MemoX->font());
    take(WindowFont::PageTabs, PageControl1->tabBar()->font());
    // The first section box and the first combo box stand for their groups, since applyWindowFonts
    // gives each group one font.
    take(WindowFont::SectionText, Memo[0]->font());
    take(WindowFont::Courses, ComboBox[0]->font());
    const TSchriftMem grid = m_settings.classGridFont();
    if (SchriftConversion::toQFont(grid) != MemoBuf->font())
        m_settings.setClassGridFont(
            SchriftConversion::fromQFont(MemoBuf->font(), SchriftConversion::color(grid)));
}

// --- Size rules ---

QSize Hauptfenster::minimumWindowSize() const {
    return MainWindowRules::minimumSize(m_settings.blockListWidth(), m_settings.blockListsHidden());
}

void Hauptfenster::applyLayoutRules() {
    const int listWidth = m_settings.blockListWidth();
    const bool hidden = m_settings.blockListsHidden();

    // The window never gets smaller than 490 + L by 450 (client area).
    setMinimumSize(minimumWindowSize());

    // Hidden block lists take their column with them, whose minimum width drops to 0; shown lists
    // get the width from the settings.
    ListBox1->setVisible(!hidden);
    m_fachliste->setVisible(!hidden);
    if (!hidden) {
        ListBox1->setFixedWidth(listWidth);
        m_fachliste->setBreite(listWidth);
    }
    m_grid->setColumnMinimumWidth(2, hidden ? 0 : listWidth);
    m_grid->setHorizontalSpacing(6);

    // Two arrangements of the block buttons around 610 pixels of window height.
    const int h = height();
    m_tallMode = MainWindowRules::tallLayout(h);
    const bool veryTall = MainWindowRules::veryTallLayout(h);
    // Tall mode gives the header 56 pixels and the top area 186, or 196 when very tall; the short
    // arrangement gives 47 and 150. The thresholds come from MainWindowRules.
    GroupBox1->setFixedHeight(m_tallMode ? 56 : 47);
    m_topArea->setFixedHeight(m_tallMode ? (veryTall ? 196 : 186) : 150);
    m_bausteinKnoepfe->anordnen(m_tallMode, veryTall);

    // The tab row: one row with scroll buttons, or all tabs visible at once.
    const bool singleRow = m_settings.tabsSingleRow();
    PageControl1->setUsesScrollButtons(singleRow);
    // Titles are shortened at the right only when the tabs are not kept in a single row.
    PageControl1->tabBar()->setElideMode(singleRow ? Qt::ElideNone : Qt::ElideRight);

    // The gauge is hidden when it would be narrower than 30 pixels.
    int fixed = 0;
    for (QToolButton* b :
         {Kopieren, Ausschneiden, Einfugen, SB_InTrennliste, SB_ErSieName, SB_LetztesZeugnis})
        fixed += b->sizeHint().width() + 1;
    const int editWidth =
        centralWidget()->width() - kClassListWidth - 3 * 6 - 12 - (hidden ? 0 : listWidth + 6);
    // The gauge gets what the buttons, 16 pixels and the label's minimum width leave; the gauge
    // and its label show or hide together.
    const int barWidth = editWidth - fixed - 16 - Label3->minimumWidth();
    const bool gauge = MainWindowRules::gaugeVisible(barWidth);
    ProgressBar1->setVisible(gauge);
    Label3->setVisible(gauge);
}

void Hauptfenster::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    applyLayoutRules();
    // Pages 9 and 10 have layouts of their own, redone on every resize while they are the active
    // page.
    if (activePageNumber() == 9)
        LayoutGradesPage();
    else if (activePageNumber() == 10)
        LayoutCoursesPage();
}

// --- Hints in the status line ---

bool Hauptfenster::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Panel 1 always shows the hint of the control under the mouse.
        statusPanel1->setText(static_cast<QStatusTipEvent*>(event)->tip());
        // Returning true keeps QMainWindow from also showing the tip as a status bar message over
        // the panels.
        return true;
    }
    return QMainWindow::event(event);
}

void Hauptfenster::showStatusNote(const QString& text) {
    // The note shares panel 1 with the hover hints, so the next hint replaces it.
    statusPanel1->setText(text);
}
