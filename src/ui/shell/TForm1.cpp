// TForm1: the window's areas put together, the status bar, the window fonts
// and the size rules. The menus and the tool bar are Hauptmenue and
// Werkzeugleiste, the block area's panels BausteinText, BausteinKnoepfe and
// Fachliste.
#include "ui/shell/TForm1.h"

#include "core/classfolder/TKlasse.h"
#include "core/shell/MainWindowRules.h"
#include "render/SchriftConversion.h"
#include "ui/classfolder/GradeField.h"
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
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The width in pixels of the class list and the Durchschlagen button. applyLayoutRules subtracts
// the same value when it measures the space left for the gauge.
constexpr int kClassListWidth = 170;

// Forwards to setzeHinweis, so the hint becomes both the tool tip and the status-line text.
void setHint(QWidget* widget, const QString& hint) {
    setzeHinweis(widget, hint);
}

} // namespace

// When the environment supplies a Sitzung, the window uses it. Otherwise the window builds its own
// Sitzung on the environment's prompter and owns it in m_eigeneSitzung. Binding m_sitzung to
// *m_eigeneSitzung requires m_eigeneSitzung to be initialised first, and the order in which the
// members are declared decides that. The document, library, settings, hyphenation list, undo and
// lists references all point into that one session.
TForm1::TForm1(const Environment& environment, QWidget* parent)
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
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Klassenpilot"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/klassenpilot.svg")));

    // createAreas and createPages create MemoX, Memo, ComboBox and the labels, so they must run
    // before connectPopupMenus, applyWindowFonts and the other steps that use those widgets.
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
    applyWindowFonts();
    connectEinrichten();
    connectSitzung();

    clearWindowTexts();
    setFolderState(false);
    // A comfortable first size on the screen at hand.
    QSize size(980, 720);
    // Example: an available 1920x1040 gives 1536x884; expandedTo keeps that, the 1280x900 cap
    // makes it 1280x884, and it fits the screen. An 800x600 screen gives 640x510, which is raised
    // to 980x720 and then cut to 800x600. With no screen, 980x720 is used.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        size = size.expandedTo(QSize(available.width() * 4 / 5, available.height() * 17 / 20))
                   .boundedTo(QSize(1280, 900))
                   .boundedTo(available);
    }
    resize(size);
    // The rules run after resize so they use the new height to choose the tall or short
    // arrangement.
    applyLayoutRules();
}

TForm1::~TForm1() {
    // Children still send focus and change signals while QWidget tears them
    // down; by then the documents of this window are gone.
    QObject::disconnect(&m_sitzung, nullptr, this, nullptr);
    // findChildren searches recursively, so every descendant is cut loose, not only direct
    // children.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

// --- Commands ---

void TForm1::markNotYetBuilt(QObject* command) {
    // Once a command is in m_notYetBuilt, every later setCommandEnabled call keeps it disabled.
    m_notYetBuilt.insert(command);
    setCommandEnabled(command, false);
}

// A null command is ignored. QAction and QWidget are switched on or off; any other object type is
// left as it is.
void TForm1::setCommandEnabled(QObject* command, bool enabled) {
    if (!command)
        return;
    if (m_notYetBuilt.contains(command))
        enabled = false;
    if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
}

void TForm1::connectMenus() {
    connect(M_NeueKlasse, &QAction::triggered, this, &TForm1::M_NeueKlasseClick);
    connect(Klasseffnen1, &QAction::triggered, this, &TForm1::Klasseffnen1Click);
    connect(Klassespeichern1, &QAction::triggered, this, [this] { Klassespeichern1Click(); });
    connect(Klassespeichernunter1, &QAction::triggered, this, &TForm1::Klassespeichernunter1Click);
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(M_Cut, &QAction::triggered, this, &TForm1::M_CutClick);
    connect(M_Copy, &QAction::triggered, this, &TForm1::M_CopyClick);
    connect(M_Paste, &QAction::triggered, this, &TForm1::M_PasteClick);
    connect(M_Loschen, &QAction::triggered, this, &TForm1::M_LoschenClick);
    connect(M_SelectAll, &QAction::triggered, this, &TForm1::M_SelectAllClick);
    connect(BewertungsthemabeiallenSchlernleeren1, &QAction::triggered, this,
            &TForm1::BewertungsthemabeiallenSchlernleeren1Click);
    connect(Zeugnismappekomplettleeren1, &QAction::triggered, this,
            &TForm1::Zeugnismappekomplettleeren1Click);
    connect(LeereFeldersuchen1, &QAction::triggered, this, &TForm1::LeereFeldersuchen1Click);
    connect(Hilfethemen1, &QAction::triggered, this, &TForm1::Hilfethemen1Click);
    connect(Hilfeverwenden1, &QAction::triggered, this, &TForm1::Hilfeverwenden1Click);
    connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::M_NeueKlasseClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::Klasseffnen1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TForm1::Hilfethemen1Click);

    // Commands whose windows come with later parts of the program.
    for (QObject* later : spaetereBefehle())
        markNotYetBuilt(later);
    for (QObject* later : spaetereKnoepfe())
        markNotYetBuilt(later);
}

QToolButton* TForm1::addSpeedButton(QWidget* parent, const char* name, const QString& icon,
                                    const QString& hint) {
    return schnellknopf(parent, name, icon, hint);
}

void TForm1::createAreas() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);

    // Left: the class list and "Durchschlagen" below it.
    auto* left = new QWidget(central);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    ListBox2 = new QListWidget(left);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setFixedWidth(kClassListWidth);
    // A single row picks the pupil shown.
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    {
        // The highlighted pupils are the ones "Durchschlagen" fills: they
        // keep their full highlight when another control has the focus.
        QPalette palette = ListBox2->palette();
        // Copying the active highlight colours into the inactive group keeps the selection looking
        // the same when the list loses focus.
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        ListBox2->setPalette(palette);
    }
    setHint(ListBox2,
            QStringLiteral("Klassenliste: Klicken Sie auf einen Namen, um die Bewertungen "
                           "dieses Schülers zu bearbeiten. Mit den Pfeiltasten blättern."));
    // A checkable toggle, so Durchschlagen stays on until it is clicked again.
    SpeedButton2 = addSpeedButton(left, "SpeedButton2", QStringLiteral("durchschlagen"),
                                  QStringLiteral("Einen Textbaustein bei mehreren markierten "
                                                 "Schülern gleichzeitig einfügen"));
    SpeedButton2->setText(QStringLiteral("Durchschlagen"));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2->setCheckable(true);
    SpeedButton2->setAutoRaise(false);
    SpeedButton2->setFixedWidth(kClassListWidth);
    leftLayout->addWidget(ListBox2, 1);
    leftLayout->addWidget(SpeedButton2);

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

    GroupBox1 = new QGroupBox(middle);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* headLayout = new QVBoxLayout(GroupBox1);
    headLayout->setContentsMargins(10, 2, 10, 2);
    headLayout->setSpacing(0);
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label2 = new QLabel(GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    setHint(Label1,
            QStringLiteral("Der Name der angezeigten Schülerin / des angezeigten Schülers"));
    setHint(Label2, QStringLiteral("Geschlecht, Geburtsdatum und Geburtsort"));
    headLayout->addWidget(Label1);
    headLayout->addWidget(Label2);

    m_bausteinText = new BausteinText(middle);
    // These pointers alias widgets that BausteinText creates; the rest of TForm1 reaches them by
    // these names.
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
    m_editRow = new QWidget(central);
    m_editRow->setObjectName(QStringLiteral("EditRow"));
    auto* editLayout = new QHBoxLayout(m_editRow);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->setSpacing(1);
    Kopieren = addSpeedButton(m_editRow, "Kopieren", QStringLiteral("copy"),
                              QStringLiteral("Markierten Text als Textbaustein kopieren (Strg+C)"));
    Ausschneiden = addSpeedButton(m_editRow, "Ausschneiden", QStringLiteral("cut"),
                                  QStringLiteral("Markierten Text ausschneiden (Strg+X)"));
    Einfugen = addSpeedButton(m_editRow, "Einfugen", QStringLiteral("paste"),
                              QStringLiteral("Text für diesen Schüler einfügen (Strg+V)"));
    SB_InTrennliste =
        addSpeedButton(m_editRow, "SB_InTrennliste", QStringLiteral("trennliste"),
                       QStringLiteral("Markiertes Wort in die Silbentrennung aufnehmen"));
    SB_ErSieName = addSpeedButton(m_editRow, "SB_ErSieName", QStringLiteral("ersiename"),
                                  QStringLiteral("Er / Sie / Name ersetzen"));
    SB_LetztesZeugnis =
        addSpeedButton(m_editRow, "SB_LetztesZeugnis", QStringLiteral("letzteszeugnis"),
                       QStringLiteral("Text des letzten Zeugnisses anzeigen"));
    ProgressBar1 = new QProgressBar(m_editRow);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(14);
    // A zero minimum lets the gauge shrink freely; applyLayoutRules hides it when the space left
    // gets too small.
    ProgressBar1->setMinimumWidth(0);
    setHint(ProgressBar1, QStringLiteral("So voll ist das Zeugnis im Komplettdruck ungefähr"));
    Label3 = new QLabel(m_editRow);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setMinimumWidth(70);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setHint(Label3, QStringLiteral("Zeichen in dieser Bewertung / in allen Bewertungen"));
    for (QToolButton* b :
         {Kopieren, Ausschneiden, Einfugen, SB_InTrennliste, SB_ErSieName, SB_LetztesZeugnis})
        editLayout->addWidget(b);
    editLayout->addSpacing(10);
    editLayout->addWidget(ProgressBar1, 1);
    editLayout->addSpacing(6);
    editLayout->addWidget(Label3);

    // Right: all text blocks above, the section's list below.
    ListBox1 = new QListWidget(central);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHint(ListBox1, QStringLiteral("Verfügbare Textbausteine. "));
    // The top right slot is currently the block list itself.
    m_rightTop = ListBox1;

    m_fachliste = new Fachliste(central);
    SB_InFachListe = m_fachliste->SB_InFachListe;
    SB_AusFachListe = m_fachliste->SB_AusFachListe;
    ListBox3 = m_fachliste->ListBox3;

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(false);

    // The invisible scratch box of the clipboard conversion.
    MemoBuf = new SectionTextBox(central);
    MemoBuf->setObjectName(QStringLiteral("MemoBuf"));
    // MemoBuf is never shown; it only holds text during the clipboard conversion.
    MemoBuf->setVisible(false);

    m_grid = new QGridLayout(central);
    m_grid->setContentsMargins(6, 4, 6, 2);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(4);
    // Column 0 spans all three rows. Column 1 holds the top area, the edit row and the pages.
    // Column 2 holds the block list across rows 0 and 1 and the Fachliste in row 2. Extra width
    // goes to column 1 and extra height to row 2.
    m_grid->addWidget(left, 0, 0, 3, 1);
    m_grid->addWidget(m_topArea, 0, 1);
    m_grid->addWidget(m_editRow, 1, 1);
    m_grid->addWidget(PageControl1, 2, 1);
    m_grid->addWidget(ListBox1, 0, 2, 2, 1);
    m_grid->addWidget(m_fachliste, 2, 2);
    m_grid->setColumnStretch(1, 1);
    m_grid->setRowStretch(2, 1);

    connect(Kopieren, &QToolButton::clicked, this, &TForm1::M_CopyClick);
    connect(Ausschneiden, &QToolButton::clicked, this, &TForm1::M_CutClick);
    connect(Einfugen, &QToolButton::clicked, this, &TForm1::M_PasteClick);
    connect(SB_LetztesZeugnis, &QToolButton::clicked, this, &TForm1::SB_LetztesZeugnisClick);
}

void TForm1::createPages() {
    // TabSheet1 to TabSheet8 each hold one SectionTextBox limited to Breite::Abschnittstext
    // characters, stored at indexes 0 to 7.
    for (int i = 0; i < 8; ++i) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* memo = new SectionTextBox(sheet);
        memo->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        memo->setMaxLength(Breite::Abschnittstext);
        layout->addWidget(memo);
        TabSheet[size_t(i)] = sheet;
        Memo[size_t(i)] = memo;
    }

    // Grades: a scrolling page with twenty label/field pairs and the variant boxes.
    auto* grades = new QWidget;
    grades->setObjectName(QStringLiteral("TabSheet9"));
    auto* gradesLayout = new QVBoxLayout(grades);
    gradesLayout->setContentsMargins(0, 0, 0, 0);
    gradesScroll = new QScrollArea(grades);
    gradesScroll->setObjectName(QStringLiteral("ScrollBox1"));
    gradesScroll->setFrameShape(QFrame::NoFrame);
    gradesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradesCanvas = new QWidget;
    gradesCanvas->setObjectName(QStringLiteral("GradesCanvas"));
    gradesScroll->setWidget(gradesCanvas);
    // The canvas is not resized with the scroll area. resizeEvent calls LayoutGradesPage or
    // LayoutCoursesPage for whichever page is active.
    gradesScroll->setWidgetResizable(false);
    gradesLayout->addWidget(gradesScroll);
    for (int i = 0; i < 20; ++i) {
        auto* label = new QLabel(gradesCanvas);
        // The pairs are named Label100 to Label119 and Edit100 to Edit119.
        label->setObjectName(QStringLiteral("Label%1").arg(100 + i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        auto* field = new GradeField(gradesCanvas);
        field->setObjectName(QStringLiteral("Edit%1").arg(100 + i));
        setHint(field, QStringLiteral("Zensur als Ziffer eingeben: 1-6, 0 = nicht erteilt, "
                                      "7 = nicht teilgenommen, 8 = Linie, 9 = kein Druck"));
        GradeLabel[size_t(i)] = label;
        GradeEdit[size_t(i)] = field;
    }
    // The grades page takes index 8 and the courses page index 9, after the eight text sheets.
    TabSheet[8] = grades;

    // Courses: four compulsory and four optional courses with their grades.
    auto* courses = new QWidget;
    courses->setObjectName(QStringLiteral("TabSheet10"));
    auto* coursesLayout = new QVBoxLayout(courses);
    coursesLayout->setContentsMargins(0, 0, 0, 0);
    coursesScroll = new QScrollArea(courses);
    coursesScroll->setObjectName(QStringLiteral("ScrollBox2"));
    coursesScroll->setFrameShape(QFrame::NoFrame);
    coursesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coursesCanvas = new QWidget;
    coursesCanvas->setObjectName(QStringLiteral("CoursesCanvas"));
    coursesScroll->setWidget(coursesCanvas);
    coursesScroll->setWidgetResizable(false);
    coursesLayout->addWidget(coursesScroll);
    Label4 = new QLabel(coursesCanvas);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(coursesCanvas);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel* title : {Label4, Label5}) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setTextFormat(Qt::PlainText);
    }
    // i from 0 to 7 gives ComboBox1 to ComboBox8 on the courses canvas; i from 8 to 11 gives
    // ComboBox9 to ComboBox12 on the grades canvas. For example, i = 8 is ComboBox9, owned by
    // gradesCanvas.
    for (int i = 0; i < 12; ++i) {
        QWidget* owner = i < 8 ? coursesCanvas : gradesCanvas;
        auto* box = new QComboBox(owner);
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // NoInsert keeps typed text out of the drop-down list, and the edit line is capped at
        // Breite::Name characters.
        box->lineEdit()->setMaxLength(Breite::Name);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        ComboBox[size_t(i)] = box;
        setHint(box,
                i < 8 ? QStringLiteral("Kurs auswählen oder eingeben; /Linie/ entwertet den Kurs")
                      : QStringLiteral("Das Fach dieser Schülerin / dieses Schülers auswählen"));
    }
    for (int i = 0; i < 8; ++i) {
        // i % 4 + 1 numbers both groups from 1 to 4: rows 0 to 3 read "1." to "4.", and rows 4 to
        // 7 start again at "1.". The labels are Label11 to Label18 and the fields Edit1 to Edit8.
        auto* number = new QLabel(QStringLiteral("%1.").arg(i % 4 + 1), coursesCanvas);
        number->setObjectName(QStringLiteral("CourseNumber%1").arg(i + 1));
        CourseNumber[size_t(i)] = number;
        auto* label = new QLabel(coursesCanvas);
        label->setObjectName(QStringLiteral("Label%1").arg(11 + i));
        label->setVisible(false);
        CourseLabel[size_t(i)] = label;
        auto* field = new GradeField(coursesCanvas);
        field->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        setHint(field, QStringLiteral("Zensur des Kurses"));
        CourseEdit[size_t(i)] = field;
    }
    TabSheet[9] = courses;
}

void TForm1::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    statusPanel0 = new QLabel(bar);
    statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel0->setMinimumWidth(170);
    statusPanel1 = new QLabel(bar);
    statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel1->setMinimumWidth(40);
    // The Ignored horizontal policy together with stretch 1 gives panel 1 the leftover width, and
    // a long hint cannot widen the status bar.
    statusPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusPanel2 = new QLabel(bar);
    statusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    statusPanel2->setMinimumWidth(140);
    for (QLabel* panel : {statusPanel0, statusPanel1, statusPanel2})
        panel->setTextFormat(Qt::PlainText);
    bar->addWidget(statusPanel0);
    bar->addWidget(statusPanel1, 1);
    bar->addWidget(statusPanel2);
}

void TForm1::connectPopupMenus() {
    connect(PU_Cut, &QAction::triggered, this, &TForm1::M_CutClick);
    connect(PU_Copy, &QAction::triggered, this, &TForm1::M_CopyClick);
    connect(PU_Paste, &QAction::triggered, this, &TForm1::M_PasteClick);
    connect(Allesmarkieren1, &QAction::triggered, this, &TForm1::M_SelectAllClick);
    connect(FeldinFormularentwerten1, &QAction::triggered, this,
            &TForm1::FeldinFormularentwerten1Click);
    connect(Linie1, &QAction::triggered, this, &TForm1::Linie1Click);
    // The popup commands of the middle box act on it.
    auto onMiddle = [this](void (TForm1::*command)()) {
        return [this, command] {
            // The flag is set just before the shared handler runs, so that handler sees the
            // command as coming from the middle box's menu.
            m_middleFocus = true;
            (this->*command)();
        };
    };
    connect(Kopieren1, &QAction::triggered, this, onMiddle(&TForm1::M_CopyClick));
    connect(Ausschneiden1, &QAction::triggered, this, onMiddle(&TForm1::M_CutClick));
    connect(Einfgen1, &QAction::triggered, this, onMiddle(&TForm1::M_PasteClick));
    connect(AllesMarkieren2, &QAction::triggered, this, onMiddle(&TForm1::M_SelectAllClick));
    connect(Leeren1, &QAction::triggered, this, [this] {
        // The last-report display ends before the box is cleared, and focus returns to MemoX.
        endLastReportDisplay();
        MemoX->clear();
        MemoX->setFocus();
    });

    // The right-clicked memo takes the focus before PopupMenu1 opens, so the commands act on the
    // memo that was clicked. The click point is mapped from viewport coordinates to screen
    // coordinates.
    for (SectionTextBox* memo : Memo) {
        connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& pos) {
            memo->setFocus();
            PopupMenu1->exec(memo->viewport()->mapToGlobal(pos));
        });
    }
    // MemoX does not take focus here; its menu entries set m_middleFocus through onMiddle instead.
    connect(MemoX, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->exec(MemoX->viewport()->mapToGlobal(pos)); });
}

// --- Fonts ---

void TForm1::applyWindowFonts() {
    using SchriftConversion::toQFont;
    // One setting can serve several widgets: BlockList serves ListBox1, ListBox3 and ListBox4, and
    // Courses serves all grade and course widgets. storeWindowFonts reads them back group by
    // group.
    Label1->setFont(toQFont(m_settings.windowFont(WindowFont::PupilName)));
    Label2->setFont(toQFont(m_settings.windowFont(WindowFont::PupilData)));
    ListBox2->setFont(toQFont(m_settings.windowFont(WindowFont::ClassList)));
    const QFont blockList = toQFont(m_settings.windowFont(WindowFont::BlockList));
    for (QListWidget* list : {ListBox1, ListBox3, ListBox4})
        list->setFont(blockList);
    const TSchriftMem blockText = m_settings.windowFont(WindowFont::BlockText);
    MemoX->setFont(toQFont(blockText));
    QPalette palette = MemoX->palette();
    // QFont carries no colour, so the colour stored with the block-text font goes into MemoX's
    // text palette.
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
    // The course titles use the courses font made bold.
    QFont titles = courses;
    titles.setBold(true);
    Label4->setFont(titles);
    Label5->setFont(titles);
    // The hidden scratch box uses the class grid font, not one of the window fonts.
    MemoBuf->setFont(toQFont(m_settings.classGridFont()));
}

// Each group is read from one representative widget: ListBox1 for the block lists, Memo[0] for the
// sections and ComboBox[0] for the courses. A changed font is stored with the colour already on
// record, so this method never changes a colour.
void TForm1::storeWindowFonts() {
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
    take(WindowFont::SectionText, Memo[0]->font());
    take(WindowFont::Courses, ComboBox[0]->font());
    const TSchriftMem grid = m_settings.classGridFont();
    if (SchriftConversion::toQFont(grid) != MemoBuf->font())
        m_settings.setClassGridFont(
            SchriftConversion::fromQFont(MemoBuf->font(), SchriftConversion::color(grid)));
}

// --- Size rules ---

QSize TForm1::minimumWindowSize() const {
    // The minimum depends only on the stored block-list width and whether the block lists are
    // hidden.
    return MainWindowRules::minimumSize(m_settings.blockListWidth(), m_settings.blockListsHidden());
}

void TForm1::applyLayoutRules() {
    const int listWidth = m_settings.blockListWidth();
    const bool hidden = m_settings.blockListsHidden();

    // The window never gets smaller than 490 + L by 450 (client area).
    setMinimumSize(minimumWindowSize());

    ListBox1->setVisible(!hidden);
    m_fachliste->setVisible(!hidden);
    if (!hidden) {
        // Both right-hand lists get the stored width exactly.
        ListBox1->setFixedWidth(listWidth);
        m_fachliste->setBreite(listWidth);
    }
    // With the lists hidden, the column minimum drops to 0 and the third column collapses.
    m_grid->setColumnMinimumWidth(2, hidden ? 0 : listWidth);
    m_grid->setHorizontalSpacing(6);

    // Two arrangements of the block buttons around 610 pixels of window height.
    const int h = height();
    // Tall mode uses a 56-pixel group box and a 186-pixel top area, or 196 when very tall.
    // Otherwise they are 47 and 150. BausteinKnoepfe rearranges to match.
    m_tallMode = MainWindowRules::tallLayout(h);
    const bool veryTall = MainWindowRules::veryTallLayout(h);
    GroupBox1->setFixedHeight(m_tallMode ? 56 : 47);
    m_topArea->setFixedHeight(m_tallMode ? (veryTall ? 196 : 186) : 150);
    m_bausteinKnoepfe->anordnen(m_tallMode, veryTall);

    // The tab row: one row with scroll buttons, or all tabs visible at once.
    const bool singleRow = m_settings.tabsSingleRow();
    // A single row gets scroll buttons and full tab texts; otherwise there are no scroll buttons
    // and long tab texts are shortened at the right.
    PageControl1->setUsesScrollButtons(singleRow);
    PageControl1->tabBar()->setElideMode(singleRow ? Qt::ElideNone : Qt::ElideRight);

    // The gauge is hidden when it would be narrower than 30 pixels.
    int fixed = 0;
    // Each button adds its hinted width plus the 1-pixel spacing of the edit row.
    for (QToolButton* b :
         {Kopieren, Ausschneiden, Einfugen, SB_InTrennliste, SB_ErSieName, SB_LetztesZeugnis})
        fixed += b->sizeHint().width() + 1;
    // The 12 is the grid's left and right margins of 6 each, and 16 is the edit row's spacings of
    // 10 and 6. Example: a central width of 1200 with a visible 200-pixel list gives 1200 - 170 -
    // 18 - 12 - 206 = 794; six 27-pixel buttons give fixed = 168, so barWidth = 794 - 168 - 16 -
    // 70 = 540.
    const int editWidth =
        centralWidget()->width() - kClassListWidth - 3 * 6 - 12 - (hidden ? 0 : listWidth + 6);
    const int barWidth = editWidth - fixed - 16 - Label3->minimumWidth();
    // The gauge and its label are shown or hidden together.
    const bool gauge = MainWindowRules::gaugeVisible(barWidth);
    ProgressBar1->setVisible(gauge);
    Label3->setVisible(gauge);
}

// The base class runs first so height() and the central widget already have the new size. Then the
// rules are reapplied, and page 9 or 10 is laid out again if it is the active page.
void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    applyLayoutRules();
    if (activePageNumber() == 9)
        LayoutGradesPage();
    else if (activePageNumber() == 10)
        LayoutCoursesPage();
}

// --- Hints in the status line ---

bool TForm1::event(QEvent* event) {
    // Hover tips go to panel 1 rather than to QStatusBar's temporary message. Returning true stops
    // the default handling, and an empty tip clears the panel.
    if (event->type() == QEvent::StatusTip) {
        // Panel 1 always shows the hint of the control under the mouse.
        statusPanel1->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// A note written here stays until the next status tip overwrites the same panel.
void TForm1::showStatusNote(const QString& text) {
    statusPanel1->setText(text);
}
