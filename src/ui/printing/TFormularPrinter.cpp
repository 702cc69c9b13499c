#include "ui/printing/TFormularPrinter.h"

#include "ui/shell/DialogKnopf.h"

#include "render/SchriftConversion.h"

#include "core/common/Message.h"
#include "core/layout/KpfFile.h"
#include "core/layout/Laengeneingabe.h"
#include "core/print/DruckfensterMeldungen.h"
#include "core/print/PrintRun.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/printing/SchriftKnopf.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QColor kDunkelrot(0x80, 0x00, 0x00);
const QColor kGruen(0x00, 0x80, 0x00);

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QSpinBox* spin(const char* name, int min, int max) {
    auto* box = named(new QSpinBox, name);
    box->setRange(min, max);
    return box;
}

} // namespace

TFormularPrinter::TFormularPrinter(const Environment& environment, const TKlasse& klasse,
                                   const SettingsRecord& settings, const TTrennliste& trennliste,
                                   bool zensurenGezeigt, QWidget* parent)
    : QDialog(parent)
    , m_env(environment)
    , m_klasse(klasse)
    , m_settings(settings)
    , m_trennliste(trennliste)
    , m_zensurenGezeigt(zensurenGezeigt)
    , m_folge(settings.namensFolge()) {
    Q_ASSERT(m_env.prompter && m_env.waiter && m_env.drucker);
    Hourglass hourglass;
    setObjectName(QStringLiteral("TFormularPrinter"));
    setWindowTitle(QStringLiteral("Drucken"));
    buildWindow();

    m_fuellt = true;
    settingsToControls();
    rebuildClassList();
    loadExtraTextAtOpen();

    // The form layout of the class, or a new one with the standard spacing.
    m_layout = TFormularLayout::neu(m_settings.printFont(PrintFont::Other));
    const QString pfad = m_klasse.Daten.FormularDatei;
    if (pfad.isEmpty() || !QFileInfo::exists(pfad) || !loadLayout(pfad)) {
        // A layout file that went missing or cannot be read keeps its name
        // for the next save.
        rebuildDirectory();
        m_layoutPfad = pfad;
        LabelDatei->clear();
    }
    m_komplettGezeigt = komplett();
    spacingToSpins();
    applyMode(komplett(), false);
    m_fuellt = false;
    updateStartButton();

    // As large as the pages want, within the screen.
    QSize size = sizeHint().expandedTo(QSize(900, 640));
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

TFormularPrinter::~TFormularPrinter() = default;

bool TFormularPrinter::komplett() const {
    return RB_Komplett->isChecked();
}

bool TFormularPrinter::seiteSichtbar(Seite seite) const {
    return PageControl1->isTabVisible(seite);
}

// ---------------------------------------------------------------- building

void TFormularPrinter::buildWindow() {
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    const std::array<QWidget*, 7> pages = {buildPrintTab(),    buildBasicTab(),   buildLayoutTab(),
                                           buildDesignerTab(), buildPreviewTab(), buildLinesTab(),
                                           buildExtraTextTab()};
    const QStringList captions = {QStringLiteral("Drucken"),
                                  QStringLiteral("Grundeinstellungen"),
                                  QStringLiteral("Layout für Komplettdruck"),
                                  QStringLiteral("Formular einrichten"),
                                  QStringLiteral("Seitenansicht"),
                                  QStringLiteral("Linienoptionen"),
                                  QStringLiteral("Zusatztext")};
    for (int i = 0; i < int(pages.size()); ++i) {
        TabSheet[size_t(i)] = pages.at(size_t(i));
        pages.at(size_t(i))->setObjectName(QStringLiteral("TabSheet") + QString::number(i + 1));
        // On the smallest screens a page scrolls instead of being cut off.
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(pages.at(size_t(i)));
        PageControl1->addTab(scroll, captions.at(i));
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_letzteSeite == Vorschau && index != Vorschau)
            leavePreview();
        m_letzteSeite = index;
        if (index == Vorschau)
            enterPreview();
    });

    Farbstreifen = named(new QFrame(this), "Farbstreifen");
    Farbstreifen->setFixedWidth(8);
    Farbstreifen->setAutoFillBackground(true);

    BitBtn1 = named(new QPushButton(QStringLiteral("&Handbuch"), this), "BitBtn1");
    B_Schliessen = named(new QPushButton(QStringLiteral("&Schließen"), this), "B_Schliessen");
    for (QPushButton* b : {BitBtn1, B_Schliessen})
        b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormularPrinter::showHelp);
    connect(B_Schliessen, &QPushButton::clicked, this, [this] {
        if (schliessen())
            schliessenOhneFrage();
    });

    auto* buttons = knopfLeiste(BitBtn1, {B_Schliessen});
    auto* right = new QVBoxLayout;
    right->addWidget(PageControl1);
    right->addLayout(buttons);
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 6, 6);
    main->addWidget(Farbstreifen);
    main->addLayout(right);
}

QWidget* TFormularPrinter::buildPrintTab() {
    auto* page = new QWidget;
    KlassenListe = named(new QListWidget(page), "KlassenListe");
    KlassenListe->setSelectionMode(QAbstractItemView::MultiSelection);
    KlassenListe->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* ruecksetzen = new QAction(QStringLiteral("Rücksetzen"), KlassenListe);
    ruecksetzen->setObjectName(QStringLiteral("PU_Ruecksetzen"));
    ruecksetzen->setToolTip(QStringLiteral("Setzt die Druckzähler wieder auf Null..."));
    KlassenListe->addAction(ruecksetzen);
    connect(ruecksetzen, &QAction::triggered, this, &TFormularPrinter::Ruecksetzen);
    connect(KlassenListe, &QListWidget::itemSelectionChanged, this,
            &TFormularPrinter::updateStartButton);

    auto* auswahl = new QGroupBox(QStringLiteral("Druckauswahl"), page);
    RB_Markierte =
        named(new QRadioButton(QStringLiteral("&markierte Zeugnisse"), auswahl), "RB_Markierte");
    RB_Alle = named(new QRadioButton(QStringLiteral("alle &Zeugnisse"), auswahl), "RB_Alle");
    auto* auswahlLayout = new QVBoxLayout(auswahl);
    auswahlLayout->addWidget(RB_Markierte);
    auswahlLayout->addWidget(RB_Alle);
    connect(RB_Alle, &QRadioButton::toggled, this, &TFormularPrinter::updateStartButton);

    auto* modus = new QGroupBox(QStringLiteral("Druckmodus"), page);
    RB_Komplett =
        named(new QRadioButton(QStringLiteral("Zeugnis &komplett drucken"), modus), "RB_Komplett");
    RB_Formular = named(new QRadioButton(QStringLiteral("Zeugnis in &Formular drucken"), modus),
                        "RB_Formular");
    auto* modusLayout = new QVBoxLayout(modus);
    modusLayout->addWidget(RB_Komplett);
    modusLayout->addWidget(RB_Formular);
    connect(RB_Komplett, &QRadioButton::toggled, this, &TFormularPrinter::modeToggled);

    CB_Probedruck =
        named(new QCheckBox(QStringLiteral("&Probedruck (Einzeldruck)"), page), "CB_Probedruck");
    CB_Freigabe =
        named(new QCheckBox(QStringLiteral("&Jeden Druck einzeln freigeben"), page), "CB_Freigabe");
    CB_Entwertung =
        named(new QCheckBox(QStringLiteral("Ent&wertungslinien einfügen"), page), "CB_Entwertung");
    CB_Silbentrennung = named(new QCheckBox(QStringLiteral("Silbentrennung &verwenden"), page),
                              "CB_Silbentrennung");
    CB_Siegel = named(new QCheckBox(QStringLiteral("&Siegelkreis drucken"), page), "CB_Siegel");
    CB_Zusatztext =
        named(new QCheckBox(QStringLiteral("&Zusatztext drucken"), page), "CB_Zusatztext");
    connect(CB_Probedruck, &QCheckBox::toggled, this, &TFormularPrinter::probedruckToggled);
    connect(CB_Zusatztext, &QCheckBox::toggled, this, &TFormularPrinter::updateTabs);

    B_Listen = named(new QPushButton(QStringLiteral("&Listen..."), page), "B_Listen");
    B_Expose = named(new QPushButton(QStringLiteral("E&xposé..."), page), "B_Expose");
    B_Expose->setToolTip(QStringLiteral("Druckt aus, welche Schriften verwendet werden..."));
    B_Drucker =
        named(new QPushButton(QStringLiteral("Drucker&einstellungen..."), page), "B_Drucker");
    B_Drucken = named(new QPushButton(QStringLiteral("Zeugnisse &drucken"), page), "B_Drucken");
    B_Abbrechen = named(new QPushButton(QStringLiteral("Druck abbrechen"), page), "B_Abbrechen");
    B_Abbrechen->hide();
    B_Pdf = named(new QPushButton(QStringLiteral("Als &PDF speichern..."), page), "B_Pdf");
    B_Pdf->setToolTip(QStringLiteral("Schreibt die Zeugnisse in eine PDF-Datei..."));
    for (QPushButton* b : {B_Listen, B_Expose, B_Drucker, B_Drucken, B_Abbrechen, B_Pdf})
        b->setAutoDefault(false);
    B_Listen->setEnabled(bool(m_env.listen));
    if (!m_env.listen)
        B_Listen->setToolTip(QStringLiteral("Die Dokumentationsdrucke sind in dieser Version "
                                            "noch nicht enthalten."));
    connect(B_Listen, &QPushButton::clicked, this, [this] {
        storeControls();
        if (m_env.listen)
            m_env.listen(this, m_klasse);
    });
    connect(B_Expose, &QPushButton::clicked, this, &TFormularPrinter::B_ExposeClick);
    connect(B_Drucker, &QPushButton::clicked, this, &TFormularPrinter::B_DruckerClick);
    connect(B_Drucken, &QPushButton::clicked, this, &TFormularPrinter::B_DruckenClick);
    connect(B_Abbrechen, &QPushButton::clicked, this, &TFormularPrinter::B_AbbrechenClick);
    connect(B_Pdf, &QPushButton::clicked, this, &TFormularPrinter::B_PdfClick);

    LabelDrucker = named(new QLabel(page), "LabelDrucker");
    StatusZeile = named(new QLabel(page), "StatusZeile");
    StatusZeile->setFrameShape(QFrame::StyledPanel);
    StatusZeile->setMinimumWidth(260);
    ProgressBar1 = named(new QProgressBar(page), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Klassenliste:"), page));
    left->addWidget(KlassenListe);
    auto* options = new QVBoxLayout;
    options->addWidget(auswahl);
    options->addWidget(modus);
    for (QCheckBox* box :
         {CB_Probedruck, CB_Freigabe, CB_Entwertung, CB_Silbentrennung, CB_Siegel, CB_Zusatztext})
        options->addWidget(box);
    options->addStretch();
    auto* commands = new QVBoxLayout;
    for (QPushButton* b : {B_Listen, B_Expose, B_Drucker})
        commands->addWidget(b);
    commands->addWidget(LabelDrucker);
    commands->addStretch();
    commands->addWidget(B_Pdf);
    commands->addWidget(B_Drucken);
    commands->addWidget(B_Abbrechen);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(options, 2);
    top->addLayout(commands, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusZeile, 2);
    bottom->addWidget(ProgressBar1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(bottom);
    return page;
}

QWidget* TFormularPrinter::buildBasicTab() {
    auto* page = new QWidget;
    Prompter& prompter = *m_env.prompter;
    const QStringList captions = {
        QStringLiteral("Schrift für Namen"),    QStringLiteral("Schrift für Überschriften"),
        QStringLiteral("Schrift für Text"),     QStringLiteral("Sonstige Schrift"),
        QStringLiteral("Schrift für Zensuren"), QStringLiteral("Schrift für Fächer")};
    auto* fonts = new QGroupBox(QStringLiteral("Schriften"), page);
    auto* fontGrid = new QGridLayout(fonts);
    for (int i = 0; i < kPrintFontCount; ++i) {
        auto* button = new SchriftKnopf(captions.at(i), prompter, fonts);
        button->setObjectName(QStringLiteral("SB_Schrift") + QString::number(i + 1));
        button->setAutoDefault(false);
        SchriftButton[size_t(i)] = button;
        fontGrid->addWidget(button, i / 2, i % 2);
    }

    auto* ortDatum = new QGroupBox(QStringLiteral("Ort und Datum"), page);
    EditOrt = named(new QLineEdit(ortDatum), "EditOrt");
    EditOrt->setMaxLength(Breite::Ort);
    EditOrt->setValidator(new FilterValidator(EditOrt));
    EditDatum = named(new QLineEdit(ortDatum), "EditDatum");
    EditDatum->setMaxLength(Breite::Datum);
    EditDatum->setValidator(new FilterValidator(EditDatum));
    auto* ortLayout = new QGridLayout(ortDatum);
    ortLayout->addWidget(new QLabel(QStringLiteral("Ort"), ortDatum), 0, 0);
    ortLayout->addWidget(EditOrt, 0, 1);
    ortLayout->addWidget(new QLabel(QStringLiteral("Datum"), ortDatum), 1, 0);
    ortLayout->addWidget(EditDatum, 1, 1);

    auto* masse = new QGroupBox(QStringLiteral("Seite"), page);
    SpinLinks = spin("SpinLinks", 1, 100);
    SpinRechts = spin("SpinRechts", 1, 100);
    SpinZeilenabstand = spin("SpinZeilenabstand", 20, 80);
    SpinAbstand = spin("SpinAbstand", 3, 50);
    LabelAbstand = new QLabel(QStringLiteral("Maximaler Abschnittsabstand in mm:"), masse);
    auto* masseLayout = new QGridLayout(masse);
    masseLayout->addWidget(new QLabel(QStringLiteral("Seitenrand in mm:"), masse), 0, 0);
    masseLayout->addWidget(new QLabel(QStringLiteral("links"), masse), 0, 1);
    masseLayout->addWidget(SpinLinks, 0, 2);
    masseLayout->addWidget(new QLabel(QStringLiteral("rechts"), masse), 0, 3);
    masseLayout->addWidget(SpinRechts, 0, 4);
    masseLayout->addWidget(new QLabel(QStringLiteral("Zeilenabstand in 1/10 mm: "), masse), 1, 0);
    masseLayout->addWidget(SpinZeilenabstand, 1, 2);
    masseLayout->addWidget(LabelAbstand, 2, 0);
    masseLayout->addWidget(SpinAbstand, 2, 2);
    for (QSpinBox* box : {SpinLinks, SpinRechts, SpinZeilenabstand}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // In form print the spacing and margins belong to the form.
            if (m_fuellt || komplett())
                return;
            markChanged();
            // A field at the margin shows the new margin at once.
            if (m_feldCode != 0 && CB_WieLinkerRand->isChecked())
                EditLinks->setText(Laengeneingabe::zehntelmmZuCm(SpinLinks->value() * 10));
        });
    }

    GB_Lehrer = named(new QGroupBox(page), "GB_Lehrer");
    RB_Lehrerin = named(new QRadioButton(QStringLiteral("Lehrerin"), GB_Lehrer), "RB_Lehrerin");
    RB_Lehrer = named(new QRadioButton(QStringLiteral("Lehrer"), GB_Lehrer), "RB_Lehrer");
    auto* lehrer = new QVBoxLayout(GB_Lehrer);
    lehrer->addWidget(RB_Lehrerin);
    lehrer->addWidget(RB_Lehrer);
    GB_Schulleiter = named(new QGroupBox(page), "GB_Schulleiter");
    RB_Schulleiterin = named(new QRadioButton(QStringLiteral("Schulleiterin"), GB_Schulleiter),
                             "RB_Schulleiterin");
    RB_Schulleiter =
        named(new QRadioButton(QStringLiteral("Schulleiter"), GB_Schulleiter), "RB_Schulleiter");
    auto* leiter = new QVBoxLayout(GB_Schulleiter);
    leiter->addWidget(RB_Schulleiterin);
    leiter->addWidget(RB_Schulleiter);
    CB_Eltern =
        named(new QCheckBox(
                  QStringLiteral("Unterschriftenlinie für &Erziehungsberechtigten drucken"), page),
              "CB_Eltern");

    auto* captionsRow = new QHBoxLayout;
    captionsRow->addWidget(GB_Lehrer);
    captionsRow->addWidget(GB_Schulleiter);
    captionsRow->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fonts);
    layout->addWidget(ortDatum);
    layout->addWidget(masse);
    layout->addLayout(captionsRow);
    layout->addWidget(CB_Eltern);
    layout->addStretch();
    return page;
}

// ---------------------------------------------------------------- opening

void TFormularPrinter::settingsToControls() {
    const SettingsRecord& s = m_settings;
    // The class list reads like the main window's, in the teacher's list font.
    KlassenListe->setFont(SchriftConversion::toQFont(s.windowFont(WindowFont::ClassList)));
    (s.printOption(PrintOption::MarkedOnly) ? RB_Markierte : RB_Alle)->setChecked(true);
    // The mode is set without its switch: applyMode() follows in the constructor.
    const QSignalBlocker block(RB_Komplett);
    (s.printOption(PrintOption::CompletePrint) ? RB_Komplett : RB_Formular)->setChecked(true);
    CB_Freigabe->setChecked(s.printOption(PrintOption::ReleaseEach));
    CB_Entwertung->setChecked(s.printOption(PrintOption::VoidLines));
    CB_Silbentrennung->setChecked(s.printOption(PrintOption::Hyphenation));
    m_siegelMerker = s.printOption(PrintOption::SealCircle);
    m_zusatzMerker = s.printOption(PrintOption::ExtraText);
    CB_Probedruck->setChecked(s.printOption(PrintOption::TestPrint));
    probedruckToggled();

    for (int i = 0; i < kPrintFontCount; ++i)
        SchriftButton[size_t(i)]->setSchrift(s.printFont(PrintFont(i + 1)));
    EditOrt->setText(m_klasse.Daten.Ort.left(Breite::Ort));
    EditDatum->setText(m_klasse.Daten.Datum.left(Breite::Datum));
    SpinAbstand->setValue(s.maxSectionGap());
    (s.teacherFemale() ? RB_Lehrerin : RB_Lehrer)->setChecked(true);
    (s.headFemale() ? RB_Schulleiterin : RB_Schulleiter)->setChecked(true);
    CB_Eltern->setChecked(s.parentSignatureLine());

    for (int i = 0; i < kHeaderItemCount; ++i) {
        const HeaderItem item = HeaderItem(i);
        KopfText[size_t(i)]->setText(s.headerText(item));
        KopfSchrift[size_t(i)]->setSchrift(s.headerFont(item));
        showHeaderPreview(i);
    }
    CB_Leistungen->setChecked(s.sectionsHeadingOn());
    CB_Zensuren->setChecked(s.gradesHeadingOn());
    linesToControls();
    LabelDrucker->setText(QStringLiteral("Drucker: ") + m_env.drucker->druckername());
}

void TFormularPrinter::spacingToSpins() {
    const bool wasFilling = m_fuellt;
    m_fuellt = true;
    m_komplettGezeigt = komplett();
    if (m_komplettGezeigt) {
        SpinZeilenabstand->setValue(m_settings.lineSpacing());
        SpinLinks->setValue(m_settings.leftMargin());
        SpinRechts->setValue(m_settings.rightMargin());
    } else {
        SpinZeilenabstand->setValue(m_layout.zeilenabstand());
        SpinLinks->setValue(m_layout.linkerRand());
        SpinRechts->setValue(m_layout.rechterRand());
    }
    m_fuellt = wasFilling;
}

void TFormularPrinter::spinsToSpacing() {
    if (m_komplettGezeigt) {
        m_settings.setLineSpacing(SpinZeilenabstand->value());
        m_settings.setLeftMargin(SpinLinks->value());
        m_settings.setRightMargin(SpinRechts->value());
    } else {
        m_layout.setZeilenabstand(SpinZeilenabstand->value());
        m_layout.setLinkerRand(SpinLinks->value());
        m_layout.setRechterRand(SpinRechts->value());
    }
}

// ---------------------------------------------------------------- mode

void TFormularPrinter::modeToggled() {
    if (m_fuellt)
        return;
    // The values of the old mode go where they belong before the new ones show.
    spinsToSpacing();
    controlsToLines();
    spacingToSpins();
    applyMode(komplett(), true);
}

void TFormularPrinter::applyMode(bool voll, bool wechsel) {
    // Form print has no seal circle and no extra text; the choices for the
    // complete print are remembered and come back with it.
    if (voll) {
        CB_Siegel->setEnabled(true);
        CB_Zusatztext->setEnabled(true);
        CB_Siegel->setChecked(m_siegelMerker);
        CB_Zusatztext->setChecked(m_zusatzMerker);
    } else {
        if (wechsel) {
            m_siegelMerker = CB_Siegel->isChecked();
            m_zusatzMerker = CB_Zusatztext->isChecked();
        }
        CB_Siegel->setChecked(false);
        CB_Siegel->setEnabled(false);
        CB_Zusatztext->setChecked(false);
        CB_Zusatztext->setEnabled(false);
    }
    GB_Lehrer->setVisible(voll);
    GB_Schulleiter->setVisible(voll);
    CB_Eltern->setVisible(voll);
    SpinAbstand->setVisible(voll);
    LabelAbstand->setVisible(voll);
    SchriftButton[size_t(PrintFont::Heading) - 1]->setVisible(voll);
    SchriftButton[size_t(PrintFont::Subjects) - 1]->setVisible(
        voll ? m_zensurenGezeigt : m_klasse.Daten.KurseUnterstuetzen != 0);
    SchriftButton[size_t(PrintFont::Grades) - 1]->setVisible(m_zensurenGezeigt);
    B_Autoformat->setVisible(m_zensurenGezeigt);

    QPalette palette = Farbstreifen->palette();
    palette.setColor(QPalette::Window, voll ? kDunkelrot : kGruen);
    Farbstreifen->setPalette(palette);
    linesToControls();
    updateLineRows();
    updateTabs();
}

void TFormularPrinter::updateTabs() {
    const bool voll = komplett();
    if (m_laeuft) {
        for (int i = 0; i < PageControl1->count(); ++i)
            PageControl1->setTabVisible(i, i == Drucken);
        return;
    }
    PageControl1->setTabVisible(Drucken, true);
    PageControl1->setTabVisible(Grundeinstellungen, true);
    PageControl1->setTabVisible(Layout, voll);
    PageControl1->setTabVisible(Formular, !voll);
    PageControl1->setTabVisible(Vorschau, voll);
    PageControl1->setTabVisible(Linien, true);
    PageControl1->setTabVisible(Zusatztext, voll && CB_Zusatztext->isChecked());
}

void TFormularPrinter::updateStartButton() {
    const bool something = RB_Alle->isChecked() || !KlassenListe->selectedItems().isEmpty();
    B_Drucken->setEnabled(!m_laeuft && something);
    B_Pdf->setEnabled(!m_laeuft && something);
}

void TFormularPrinter::showHelp() {
    static const QStringList topics = {
        QStringLiteral("drucken"),        QStringLiteral("druckdlggrund"),
        QStringLiteral("druckdlglayout"), QStringLiteral("druckdlgformular"),
        QStringLiteral("druckdlglayout"), QStringLiteral("druckdlglinie"),
        QStringLiteral("zusatztext")};
    if (m_env.hilfe)
        m_env.hilfe(topics.value(PageControl1->currentIndex(), topics.first()));
}

// ---------------------------------------------------------------- closing

void TFormularPrinter::storeControls() {
    SettingsRecord& s = m_settings;
    spinsToSpacing();
    s.setPrintOption(PrintOption::MarkedOnly, RB_Markierte->isChecked());
    s.setPrintOption(PrintOption::CompletePrint, komplett());
    s.setPrintOption(PrintOption::ReleaseEach, CB_Freigabe->isChecked());
    s.setPrintOption(PrintOption::TestPrint, CB_Probedruck->isChecked());
    s.setPrintOption(PrintOption::VoidLines, CB_Entwertung->isChecked());
    s.setPrintOption(PrintOption::Hyphenation, CB_Silbentrennung->isChecked());
    // In form print the two boxes are cleared for the time being; the
    // teacher's choice for the complete print is kept.
    s.setPrintOption(PrintOption::SealCircle, komplett() ? CB_Siegel->isChecked() : m_siegelMerker);
    s.setPrintOption(PrintOption::ExtraText,
                     komplett() ? CB_Zusatztext->isChecked() : m_zusatzMerker);
    for (int i = 0; i < kPrintFontCount; ++i)
        s.setPrintFont(PrintFont(i + 1), SchriftButton[size_t(i)]->schrift());
    s.setMaxSectionGap(SpinAbstand->value());
    s.setTeacherFemale(RB_Lehrerin->isChecked());
    s.setHeadFemale(RB_Schulleiterin->isChecked());
    s.setParentSignatureLine(CB_Eltern->isChecked());
    for (int i = 0; i < kHeaderItemCount; ++i) {
        s.setHeaderText(HeaderItem(i), KopfText[size_t(i)]->text().left(80));
        s.setHeaderFont(HeaderItem(i), KopfSchrift[size_t(i)]->schrift());
    }
    s.setSectionsHeadingOn(CB_Leistungen->isChecked());
    s.setGradesHeadingOn(CB_Zensuren->isChecked());
    controlsToLines();
    m_klasse.Daten.Ort = EditOrt->text().left(Breite::Ort);
    m_klasse.Daten.Datum = EditDatum->text().left(Breite::Datum);
}

bool TFormularPrinter::schliessen() {
    if (m_laeuft) {
        // A run ends first; the window closes afterwards.
        B_AbbrechenClick();
        return false;
    }
    storePlacement();
    storeControls();
    if (!askSaveExtraText())
        return false;
    if (m_layoutGeaendert) {
        if (!askSaveLayout(DruckfensterMeldungen::layoutGeaendert()))
            return false;
    }
    return true;
}

void TFormularPrinter::closeEvent(QCloseEvent* event) {
    if (m_geschlossen || schliessen()) {
        event->accept();
        schliessenOhneFrage();
    } else {
        event->ignore();
    }
}

void TFormularPrinter::reject() {
    // Esc closes the window as "&Schließen" does.
    if (schliessen())
        schliessenOhneFrage();
}

void TFormularPrinter::schliessenOhneFrage() {
    if (m_geschlossen)
        return;
    m_geschlossen = true;
    done(QDialog::Accepted);
}
