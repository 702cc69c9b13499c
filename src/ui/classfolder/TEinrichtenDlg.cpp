/*
 * Runs the dialog that sets up a class folder on three pages: the general settings (section
 * headings, class, school year, half-year), the class list grid, and the grade subject list. On
 * the first show FormShow loads the inputs from the held class data m_klasse into the controls.
 * sammeln gathers them back, and Button4Click passes them to Einrichten::annehmen, which may ask
 * questions through the Prompter and names a page, cell or field to go back to when it does not
 * accept. m_laedt keeps the change handlers quiet while anzeigen fills the controls, and
 * zensurenRegel shows or hides the subject page.
 */
#include "ui/classfolder/TEinrichtenDlg.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "core/classfolder/Klassenliste.h"
#include "core/classfolder/NormalizeBirthDate.h"
#include "core/classfolder/VorlageUebernahme.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/classfolder/KlassenGrid.h"
#include "ui/classfolder/TFachVarDlg.h"
#include "ui/classfolder/TKursEditDlg.h"
#include "ui/classfolder/TReihenDlg.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tab indices in PageControl1; aktuelleSeite maps them to 1..3, the numbering used by m_startSeite
// and the help topics.
constexpr int kSeiteAllgemein = 0;
constexpr int kSeiteKlassenliste = 1;
constexpr int kSeiteFaecher = 2;

// A one-line field that cuts input at `laenge` characters and lets FilterValidator refuse
// characters as they are typed.
QLineEdit* feld(QWidget* parent, const QString& name, int laenge) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(laenge);
    e->setValidator(new FilterValidator(e));
    return e;
}

bool istEnter(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

TEinrichtenDlg::TEinrichtenDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_prompter(prompter) {
    setObjectName(QStringLiteral("TEinrichtenDlg"));
    setWindowTitle(QStringLiteral("Zeugnismappe einrichten und bearbeiten"));
    // Sub-dialogs are run through ausfuehren and help is shown through hilfe. These defaults run
    // the dialog modally and open the help window on a topic.
    ausfuehren = [](QDialog& dialog) {
        return dialog.exec();
    };
    hilfe = [this](const QString& topic) {
        HelpWindow::showTopicFrom(this, topic);
    };
    // The dialog starts with an empty class and the base order until the class data is filled in
    // before the first show.
    m_klasse.reset();
    m_folge = Reihenfolge::grundFolge();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    seiteAllgemein();
    seiteKlassenliste();
    seiteFaecher();
    // A page opened goes on with its first field, so the keyboard never has
    // to look for it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
        if (seite == kSeiteKlassenliste)
            StringGrid1->setFocus(Qt::OtherFocusReason);
        else if (seite == kSeiteFaecher)
            FachEdit[0]->setFocus(Qt::OtherFocusReason);
        else
            Edit[0]->setFocus(Qt::OtherFocusReason);
    });

    Button4 = dialogKnopf(this, "Button4", QStringLiteral("&Übernehmen"));
    Button5 = dialogKnopf(this, "Button5", QStringLiteral("&Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    connect(Button4, &QPushButton::clicked, this, &TEinrichtenDlg::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TEinrichtenDlg::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TEinrichtenDlg::BitBtn1Click);
    auto* knoepfe = knopfLeiste(BitBtn1, {Button4, Button5});
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(PageControl1);
    aussen->addLayout(knoepfe);
    resize(700, 460);
}

void TEinrichtenDlg::seiteAllgemein() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Allgemein"));

    GroupBox1 = new QGroupBox(QStringLiteral("Bewertungsabschnitte einrichten"), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* abschnitte = new QGridLayout(GroupBox1);
    abschnitte->addWidget(new QLabel(QStringLiteral("Überschriften"), GroupBox1), 0, 1);
    for (int k = 0; k < kAbschnitte; ++k) {
        // Check box k gets the shortcut Alt+(k+1), and its heading field gets this dialog as event
        // filter for Enter and "/".
        auto* box = new QCheckBox(QStringLiteral("&%1").arg(k + 1), GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        QLineEdit* edit =
            feld(GroupBox1, QStringLiteral("Edit%1").arg(k + 1), Breite::Ueberschrift);
        edit->installEventFilter(this);
        CheckBox[size_t(k)] = box;
        Edit[size_t(k)] = edit;
        abschnitte->addWidget(box, k + 1, 0);
        abschnitte->addWidget(edit, k + 1, 1);
        // Ticking or unticking a section can change whether the grades section exists, so the rule
        // runs again, except while anzeigen is loading.
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_laedt)
                zensurenRegel();
        });
        // Typing a heading ticks its section and clearing it unticks it. The rule runs first with
        // the new text, and runs again through the toggled handler when setChecked changes the
        // box.
        connect(edit, &QLineEdit::textChanged, this, [this, k](const QString& text) {
            if (m_laedt)
                return;
            zensurenRegel();
            CheckBox[size_t(k)]->setChecked(!text.isEmpty());
        });
    }
    Button3 = dialogKnopf(GroupBox1, "Button3", QStringLiteral("&Reihenfolge ändern..."));
    abschnitte->addWidget(Button3, kAbschnitte + 1, 1, Qt::AlignRight);
    // The stretch row below the button keeps the sections packed at the top.
    abschnitte->setRowStretch(kAbschnitte + 2, 1);
    connect(Button3, &QPushButton::clicked, this, &TEinrichtenDlg::Button3Click);

    Edit11 = feld(TabSheet1, QStringLiteral("Edit11"), Breite::Klasse);
    Edit11->installEventFilter(this);
    auto* klasseLabel = new QLabel(QStringLiteral("&Klasse (z.B. 3a)"), TabSheet1);
    klasseLabel->setBuddy(Edit11);

    UpDown1 = new QSpinBox(TabSheet1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // No wrapping: the arrows stop at the first and last school year.
    UpDown1->setRange(Einrichten::kErstesSchuljahr, Einrichten::kLetztesSchuljahr);
    UpDown1->setWrapping(false);
    LabelJahr = new QLabel(TabSheet1);
    LabelJahr->setObjectName(QStringLiteral("LabelJahr"));
    LabelJahr->setFrameShape(QFrame::StyledPanel);
    LabelJahr->setMinimumWidth(70);
    LabelJahr->setAlignment(Qt::AlignCenter);
    auto* jahrLabel = new QLabel(QStringLiteral("&Schuljahr"), TabSheet1);
    jahrLabel->setBuddy(UpDown1);
    // While loading, the label is not computed here; anzeigen sets it from the stored text right
    // after the value.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int jahr) {
        if (!m_laedt)
            LabelJahr->setText(Einrichten::schuljahrText(jahr));
    });

    // Alt+1 and Alt+2 belong to the section boxes; the half-years are reached with Tab.
    RadioButton3 = new QRadioButton(QStringLiteral("1. Halbjahr"), TabSheet1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4 = new QRadioButton(QStringLiteral("2. Halbjahr"), TabSheet1);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));

    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Read-only help text without focus, so Tab passes over it.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setMaximumHeight(120);
    Memo1->setPlainText(QStringLiteral("Überschrift \"Zensuren\": der Zensurenblock\n"
                                       "Überschrift \"/Linie/\": Linie statt Überschrift\n"
                                       "Zeichen \"\\\": Zeilenumbruch im Druck\n"
                                       "Gedruckt werden Abschnitte mit Haken."));

    Button2 = dialogKnopf(TabSheet1, "Button2", QStringLiteral("Zeugnismappe als &Vorlage..."));
    // Hidden until setNeueMappe(true) shows it.
    Button2->setVisible(false);
    connect(Button2, &QPushButton::clicked, this, &TEinrichtenDlg::Button2Click);

    auto* rechts = new QGridLayout;
    rechts->addWidget(klasseLabel, 0, 0);
    rechts->addWidget(Edit11, 0, 1, 1, 2);
    rechts->addWidget(jahrLabel, 1, 0);
    rechts->addWidget(LabelJahr, 1, 1);
    rechts->addWidget(UpDown1, 1, 2);
    rechts->addWidget(RadioButton3, 2, 1, 1, 2);
    rechts->addWidget(RadioButton4, 3, 1, 1, 2);
    rechts->addWidget(Memo1, 4, 0, 1, 3);
    rechts->setRowStretch(5, 1);
    rechts->addWidget(Button2, 6, 0, 1, 3);

    auto* seite = new QHBoxLayout(TabSheet1);
    seite->addWidget(GroupBox1, 3);
    seite->addLayout(rechts, 2);
}

void TEinrichtenDlg::seiteKlassenliste() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Klassenliste"));

    StringGrid1 = new KlassenGrid(TabSheet2);
    // The grid asks for the "#" character each time through zeichen(), the current first character
    // of ComboZeichen.
    StringGrid1->setZeichenQuelle([this] { return zeichen(); });
    connect(StringGrid1, &KlassenGrid::enterGedrueckt, this, &TEinrichtenDlg::StringGrid1Enter);
    // Leaving a cell of the birth date column puts that row's date into its normal form.
    connect(StringGrid1, &KlassenGrid::zelleVerlassen, this, [this](int spalte, int zeile) {
        if (spalte == Klassenliste::kSpalteGeburtsdatum)
            datumNormalisieren(zeile);
    });

    SpinEdit1 = new QSpinBox(TabSheet2);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, kMaxSchueler);
    // Changed by its arrows only.
    m_anzahlFeld = SpinEdit1->findChild<QLineEdit*>();
    m_anzahlFeld->setReadOnly(true);
    SpinEdit1->installEventFilter(this);
    m_anzahlFeld->installEventFilter(this);
    // Every new count resizes the grid to that many rows.
    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            [this](int anzahl) { StringGrid1->setAnzahl(anzahl); });
    auto* anzahlLabel = new QLabel(QStringLiteral("A&nzahl"), TabSheet2);
    anzahlLabel->setBuddy(SpinEdit1);

    Button1 = dialogKnopf(TabSheet2, "Button1", QStringLiteral("Markierten Eintrag en&tfernen"));
    connect(Button1, &QPushButton::clicked, this, &TEinrichtenDlg::Button1Click);

    CB_GebOrt = new QCheckBox(QStringLiteral("&Geburtsort verwenden"), TabSheet2);
    CB_GebOrt->setObjectName(QStringLiteral("CB_GebOrt"));
    connect(CB_GebOrt, &QCheckBox::toggled, this,
            [this](bool an) { StringGrid1->setMitGeburtsort(an); });
    CB_TextMonat = new QCheckBox(QStringLiteral("&Monat ausschreiben"), TabSheet2);
    CB_TextMonat->setObjectName(QStringLiteral("CB_TextMonat"));
    // The cell still being edited is written to the grid first, so that its date is rewritten too.
    // Then every row's date is redone in the new month form.
    connect(CB_TextMonat, &QCheckBox::toggled, this, [this] {
        if (m_laedt)
            return;
        StringGrid1->editorAbschliessen();
        for (int zeile = 1; zeile <= StringGrid1->anzahl(); ++zeile)
            datumNormalisieren(zeile);
    });

    ComboZeichen = new QComboBox(TabSheet2);
    ComboZeichen->setObjectName(QStringLiteral("ComboZeichen"));
    ComboZeichen->setEditable(true);
    ComboZeichen->setInsertPolicy(QComboBox::NoInsert);
    // The "#" character is a single character that passes the same filter as the other fields.
    ComboZeichen->lineEdit()->setMaxLength(1);
    ComboZeichen->lineEdit()->setValidator(new FilterValidator(ComboZeichen));
    ComboZeichen->setMinimumContentsLength(2);
    auto* zeichenLabel = new QLabel(QStringLiteral("Taste &# "), TabSheet2);
    zeichenLabel->setBuddy(ComboZeichen);

    BitBtn2 = dialogKnopf(TabSheet2, "BitBtn2", QStringLiteral("Sch&rift..."));
    connect(BitBtn2, &QPushButton::clicked, this, &TEinrichtenDlg::BitBtn2Click);

    auto* unten = new QGridLayout;
    unten->addWidget(anzahlLabel, 0, 0);
    unten->addWidget(SpinEdit1, 0, 1);
    unten->addWidget(Button1, 0, 2);
    unten->addWidget(zeichenLabel, 0, 4, Qt::AlignRight);
    unten->addWidget(ComboZeichen, 0, 5);
    unten->addWidget(CB_GebOrt, 1, 0, 1, 3);
    unten->addWidget(CB_TextMonat, 1, 3, 1, 2);
    unten->addWidget(BitBtn2, 1, 5);
    unten->setColumnStretch(3, 1);

    auto* seite = new QVBoxLayout(TabSheet2);
    seite->addWidget(StringGrid1, 1);
    seite->addLayout(unten);
}

void TEinrichtenDlg::seiteFaecher() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Zensuren-Fächerliste"));

    auto* anzeige = new QGroupBox(QStringLiteral("Zensuren anzeigen"), TabSheet3);
    RadioButton2 = new QRadioButton(QStringLiteral("als &Text (z.B. gut )"), anzeige);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1 = new QRadioButton(QStringLiteral("als &Ziffer (z.B. 2 )"), anzeige);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    CB_Ausschreiben = new QCheckBox(QStringLiteral("A&bkürzungen immer ausschreiben"), anzeige);
    CB_Ausschreiben->setObjectName(QStringLiteral("CB_Ausschreiben"));
    auto* a = new QHBoxLayout(anzeige);
    a->addWidget(RadioButton2);
    a->addWidget(RadioButton1);
    a->addWidget(CB_Ausschreiben);
    a->addStretch();
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        // With grades shown as text, abbreviations are not an option: the box is cleared and
        // disabled.
        CB_Ausschreiben->setChecked(false);
        CB_Ausschreiben->setEnabled(false);
    });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        // Back to digits, the box is enabled and takes the value stored in the class data, not
        // what it held before.
        CB_Ausschreiben->setEnabled(true);
        CB_Ausschreiben->setChecked(m_klasse.Daten.AbkuerzungenAusschreiben != 0);
    });

    auto* liste = new QWidget;
    auto* raster = new QGridLayout(liste);
    raster->setHorizontalSpacing(6);
    for (int n = 0; n < kFaecher; ++n) {
        // The first half of the subjects goes in grid column 0 and the second half in column 3,
        // each using three columns (number, box, name). For example, with kFaecher 20, n = 12 goes
        // to column 3, row 2.
        const int spalte = n < kFaecher / 2 ? 0 : 3;
        const int zeile = n % (kFaecher / 2);
        auto* nummer = new QLabel(QStringLiteral("%1.").arg(n + 1), liste);
        nummer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QCheckBox(liste);
        // Boxes and fields are named from 100 upwards: subject n is CB_(100+n) and Edit(100+n).
        box->setObjectName(QStringLiteral("CB_%1").arg(100 + n));
        QLineEdit* edit = feld(liste, QStringLiteral("Edit%1").arg(100 + n), Breite::Name);
        edit->installEventFilter(this);
        FachCB[size_t(n)] = box;
        FachEdit[size_t(n)] = edit;
        raster->addWidget(nummer, zeile, spalte);
        raster->addWidget(box, zeile, spalte + 1);
        raster->addWidget(edit, zeile, spalte + 2);
        // Typing a subject name ticks its box and clearing it unticks it, except while loading.
        connect(edit, &QLineEdit::textChanged, this, [this, n](const QString& text) {
            if (!m_laedt)
                FachCB[size_t(n)]->setChecked(!text.isEmpty());
        });
    }
    // Tab walks the subjects in number order, check box before name.
    for (int n = 0; n + 1 < kFaecher; ++n) {
        // Each box is followed by its own name and then the next subject's box, which also makes
        // Tab go down the first column before the second.
        setTabOrder(FachCB[size_t(n)], FachEdit[size_t(n)]);
        setTabOrder(FachEdit[size_t(n)], FachCB[size_t(n + 1)]);
    }
    auto* scroll = new QScrollArea(TabSheet3);
    scroll->setWidget(liste);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    Button7 = dialogKnopf(TabSheet3, "Button7",
                          QStringLiteral("&Variable Fächer einrichten / bearbeiten..."));
    connect(Button7, &QPushButton::clicked, this, &TEinrichtenDlg::Button7Click);
    CB_WahlKurs =
        new QCheckBox(QStringLiteral("Wahlpflicht/wahlfreie &Kurse unterstützen"), TabSheet3);
    CB_WahlKurs->setObjectName(QStringLiteral("CB_WahlKurs"));
    Button6 =
        dialogKnopf(TabSheet3, "Button6", QStringLiteral("Kurse &einrichten / bearbeiten..."));
    connect(Button6, &QPushButton::clicked, this, &TEinrichtenDlg::Button6Click);
    auto* kurse = new QHBoxLayout;
    kurse->addWidget(Button7);
    kurse->addStretch();
    kurse->addWidget(CB_WahlKurs);
    kurse->addWidget(Button6);

    auto* seite = new QVBoxLayout(TabSheet3);
    seite->addWidget(anzeige);
    seite->addWidget(scroll, 1);
    seite->addLayout(kurse);
}

void TEinrichtenDlg::setNeueMappe(bool neu) {
    Button2->setVisible(neu);
}

void TEinrichtenDlg::setListenSchrift(const QFont& schrift) {
    StringGrid1->setFont(schrift);
}

QFont TEinrichtenDlg::listenSchrift() const {
    return StringGrid1->font();
}

QString TEinrichtenDlg::zeichen() const {
    // Empty when the combo box is empty; otherwise only its first character counts.
    return ComboZeichen->currentText().left(1);
}

// ------------------------------------------------------------- showing

void TEinrichtenDlg::showEvent(QShowEvent* event) {
    // FormShow runs only on the first show of this object. Later shows keep what the controls
    // hold.
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TEinrichtenDlg::FormShow() {
    // Stays true until Button4Click has an accepted result; reject() uses it to decide whether to
    // ask before closing.
    m_abgebrochen = true;
    const EinrichtenEingaben e = Einrichten::laden(m_klasse);
    anzeigen(e, true);
    // The row count at show time, which reject() compares with the current count.
    m_anzahlBeimZeigen = int(e.zeilen.size());
    StringGrid1->setAktuelleZelle({1, 1});
    m_folge = Reihenfolge::grundFolge();
    ComboZeichen->clear();
    ComboZeichen->addItems(Einrichten::zeichenAuswahl());
    // No list entry is selected, and the stored character is written as edit text so that it shows
    // even when it is not in the list.
    ComboZeichen->setCurrentIndex(-1);
    ComboZeichen->setEditText(m_zeichen.left(1));
    // m_startSeite is the page done() recorded last time, in the 1..3 numbering: 2 opens the class
    // list, 3 the subjects, anything else the general page.
    switch (m_startSeite) {
    case 2:
        seiteZeigen(EinrichtenSeite::Klassenliste);
        StringGrid1->setFocus(Qt::OtherFocusReason);
        break;
    case 3:
        seiteZeigen(EinrichtenSeite::Faecher);
        FachEdit[0]->setFocus(Qt::OtherFocusReason);
        break;
    default:
        seiteZeigen(EinrichtenSeite::Allgemein);
        Edit[0]->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void TEinrichtenDlg::anzeigen(const EinrichtenEingaben& e, bool mitListe) {
    // Filling the fields must not run their change rules (a stored inactive
    // section keeps its heading and its cleared box).
    m_laedt = true;
    for (size_t k = 0; k < kAbschnitte; ++k) {
        Edit[k]->setText(e.ueberschrift[k]);
        CheckBox[k]->setChecked(e.abschnittAktiv[k]);
    }
    Edit11->setText(e.klasse);
    UpDown1->setValue(e.schuljahrPosition);
    LabelJahr->setText(e.schuljahrText);
    RadioButton3->setChecked(e.erstesHalbjahr);
    RadioButton4->setChecked(!e.erstesHalbjahr);
    RadioButton2->setChecked(e.zensurenAlsText);
    RadioButton1->setChecked(!e.zensurenAlsText);
    CB_Ausschreiben->setChecked(e.ausschreiben);
    CB_Ausschreiben->setEnabled(!e.zensurenAlsText);
    for (size_t n = 0; n < kFaecher; ++n) {
        FachEdit[n]->setText(e.fachName[n]);
        FachCB[n]->setChecked(e.fachAktiv[n]);
    }
    CB_WahlKurs->setChecked(e.kurse);
    if (mitListe) {
        CB_GebOrt->setChecked(e.geburtsort);
        StringGrid1->setMitGeburtsort(e.geburtsort);
        CB_TextMonat->setChecked(e.monatAusschreiben);
        // The minimum goes back to 1 before the count is set, or a smaller list would be clamped.
        // For example, with minimum 5 a three-row list would become 5 rows.
        SpinEdit1->setMinimum(1);
        StringGrid1->setZeilen(e.zeilen);
        // Through valueChanged this also sets the grid's row count to the rows just loaded.
        SpinEdit1->setValue(int(e.zeilen.size()));
    }
    m_laedt = false;
    // With loading over, the grades rule runs once on the loaded headings and check boxes.
    zensurenRegel();
}

EinrichtenEingaben TEinrichtenDlg::sammeln() const {
    EinrichtenEingaben e;
    for (size_t k = 0; k < kAbschnitte; ++k) {
        e.abschnittAktiv[k] = CheckBox[k]->isChecked();
        e.ueberschrift[k] = Edit[k]->text();
    }
    e.klasse = Edit11->text();
    e.schuljahrPosition = UpDown1->value();
    e.schuljahrText = LabelJahr->text();
    e.erstesHalbjahr = RadioButton3->isChecked();
    // Whether the subject page is shown, that is, whether a grades section is set up at the time.
    e.faecherSeiteSichtbar = PageControl1->isTabVisible(kSeiteFaecher);
    e.zensurenAlsText = RadioButton2->isChecked();
    e.ausschreiben = CB_Ausschreiben->isChecked();
    for (size_t n = 0; n < kFaecher; ++n) {
        e.fachAktiv[n] = FachCB[n]->isChecked();
        e.fachName[n] = FachEdit[n]->text();
    }
    e.kurse = CB_WahlKurs->isChecked();
    e.zeilen = StringGrid1->zeilen();
    e.geburtsort = CB_GebOrt->isChecked();
    e.monatAusschreiben = CB_TextMonat->isChecked();
    return e;
}

void TEinrichtenDlg::zensurenRegel() {
    std::array<bool, kAbschnitte> aktiv{};
    std::array<QString, kAbschnitte> ueberschriften{};
    for (size_t k = 0; k < kAbschnitte; ++k) {
        aktiv[k] = CheckBox[k]->isChecked();
        ueberschriften[k] = Edit[k]->text();
    }
    // Einrichten::zensurenAbschnitt decides from the ticks and headings, and the result is written
    // into the class data straight away.
    const bool gesetzt = Einrichten::zensurenAbschnitt(aktiv, ueberschriften);
    m_klasse.Daten.ZensurenAbschnitt = gesetzt ? 1 : 0;
    // Hidden and disabled: Ctrl+Tab passes over disabled pages only.
    PageControl1->setTabVisible(kSeiteFaecher, gesetzt);
    PageControl1->setTabEnabled(kSeiteFaecher, gesetzt);
}

void TEinrichtenDlg::seiteZeigen(EinrichtenSeite seite) {
    switch (seite) {
    case EinrichtenSeite::Allgemein:
        PageControl1->setCurrentIndex(kSeiteAllgemein);
        break;
    case EinrichtenSeite::Klassenliste:
        PageControl1->setCurrentIndex(kSeiteKlassenliste);
        break;
    case EinrichtenSeite::Faecher:
        // A hidden subject page is not opened; the current page stays.
        if (PageControl1->isTabVisible(kSeiteFaecher))
            PageControl1->setCurrentIndex(kSeiteFaecher);
        break;
    }
}

int TEinrichtenDlg::aktuelleSeite() const {
    switch (PageControl1->currentIndex()) {
    case kSeiteKlassenliste:
        return 2;
    case kSeiteFaecher:
        return 3;
    default:
        return 1;
    }
}

// ------------------------------------------------------------- keys

bool TEinrichtenDlg::eventFilter(QObject* watched, QEvent* event) {
    // On focus to the count, the open cell is finished and the minimum is raised to the lowest
    // count the rows allow, so the arrows cannot drop rows that are in use. The event still goes
    // on.
    if ((watched == SpinEdit1 || watched == m_anzahlFeld) && event->type() == QEvent::FocusIn) {
        niedrigsteAnzahlSetzen();
        return QDialog::eventFilter(watched, event);
    }
    // Everything below handles key presses only.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);

    // Headings: Enter goes to the next heading (8 to 1); "/" into an empty
    // heading makes it the line "/Linie/".
    for (int i = 0; i < kAbschnitte; ++i) {
        QLineEdit* edit = Edit[size_t(i)];
        if (watched != edit)
            continue;
        if (istEnter(k)) {
            // (i + 1) % kAbschnitte takes the last heading back to the first; the next field gets
            // its whole text selected.
            QLineEdit* naechstes = Edit[size_t((i + 1) % kAbschnitte)];
            naechstes->setFocus(Qt::TabFocusReason);
            naechstes->selectAll();
            return true;
        }
        // The key is swallowed and the empty heading gets the line marker Einrichten::kLinie.
        if (k->text() == QLatin1String("/") && edit->text().isEmpty()) {
            edit->setText(Einrichten::kLinie);
            return true;
        }
        // Every other key in a heading field is handled normally.
        return false;
    }
    // Subjects: Enter goes to the next subject in number order (20 to 1).
    for (int n = 0; n < kFaecher; ++n) {
        if (watched != FachEdit[size_t(n)] || !istEnter(k))
            continue;
        QLineEdit* naechstes = FachEdit[size_t((n + 1) % kFaecher)];
        naechstes->setFocus(Qt::TabFocusReason);
        naechstes->selectAll();
        return true;
    }
    // Enter in the class field goes on to the school year.
    if (watched == Edit11 && istEnter(k)) {
        UpDown1->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ------------------------------------------------------------- class list

void TEinrichtenDlg::StringGrid1Enter() {
    // Klassenliste::nachEnter gives the next cell and the count that reaching it needs. A higher
    // count goes through SpinEdit1, whose signal grows the grid before the cell is set.
    const Klassenliste::EnterSchritt schritt = Klassenliste::nachEnter(
        StringGrid1->aktuelleZelle(), StringGrid1->anzahl(), CB_GebOrt->isChecked());
    if (schritt.anzahl != SpinEdit1->value())
        SpinEdit1->setValue(schritt.anzahl);
    StringGrid1->setAktuelleZelle(schritt.ziel);
}

void TEinrichtenDlg::datumNormalisieren(int zeile) {
    // Rows are numbered from 1; numbers outside the list are ignored.
    if (zeile < 1 || zeile > StringGrid1->anzahl())
        return;
    const QString datum = StringGrid1->zelle(Klassenliste::kSpalteGeburtsdatum, zeile);
    const QString normal = NormalizeBirthDate(datum, CB_TextMonat->isChecked());
    // A cell is written only when its form changes, so an unchanged date leaves the grid
    // untouched.
    if (normal != datum)
        StringGrid1->setZelle(Klassenliste::kSpalteGeburtsdatum, zeile, normal);
}

void TEinrichtenDlg::niedrigsteAnzahlSetzen() {
    StringGrid1->editorAbschliessen();
    QList<KlassenlistenZeile> zeilen = StringGrid1->zeilen();
    // niedrigsteAnzahl works on the copy: it gives the lowest allowed count and trims the first
    // names.
    const int niedrigste = Klassenliste::niedrigsteAnzahl(zeilen);
    // The trimmed first names go back into the grid.
    for (int zeile = 2; zeile <= zeilen.size(); ++zeile)
        StringGrid1->setZelle(Klassenliste::kSpalteVorname, zeile, zeilen[zeile - 1].vorname);
    // Only the minimum is raised here; a value below it is clamped by the spin box, which resizes
    // the grid.
    SpinEdit1->setMinimum(niedrigste);
}

void TEinrichtenDlg::Button1Click() {
    StringGrid1->editorAbschliessen();
    // currentRow() is 0-based, so no current row (-1) gives 0 and the information message.
    const int zeile = StringGrid1->currentRow() + 1;
    if (zeile < 1 || zeile > kMaxSchueler) {
        m_prompter.show(Message::information(Klassenliste::keineZeileMeldung()));
        return;
    }
    const QString vorname = StringGrid1->zelle(Klassenliste::kSpalteVorname, zeile);
    if (m_prompter.ask(Message::Kind::Confirmation, Klassenliste::entfernenFrage(vorname),
                       Prompter::Button::Yes | Prompter::Button::Cancel) != Prompter::Answer::Yes)
        return;
    QList<KlassenlistenZeile> zeilen = StringGrid1->zeilen();
    // Klassenliste::entfernen removes the row from the list and from the class data and returns
    // the new count.
    const int anzahl = Klassenliste::entfernen(zeilen, m_klasse, zeile);
    // The minimum is lowered to 1 before the smaller count is set, and niedrigsteAnzahlSetzen
    // raises it again from the remaining rows.
    SpinEdit1->setMinimum(1);
    StringGrid1->setZeilen(zeilen);
    SpinEdit1->setValue(anzahl);
    niedrigsteAnzahlSetzen();
    // The cursor stays on the same row number, or moves to the last row when the last one was
    // removed.
    StringGrid1->setAktuelleZelle({Klassenliste::kSpalteVorname, qMin(zeile, anzahl)});
}

void TEinrichtenDlg::BitBtn2Click() {
    // The font dialog starts from the grid's font; nothing changes when it gives no font.
    if (const std::optional<QFont> schrift =
            m_prompter.font(StringGrid1->font(), QStringLiteral("Schrift der Klassenliste")))
        StringGrid1->setFont(*schrift);
}

// ------------------------------------------------------------- accepting

Einrichten::Rueckfragen TEinrichtenDlg::rueckfragen() {
    Einrichten::Rueckfragen r;
    // Yes, No and Cancel are mapped to Ja, Nein and Abbrechen; any other answer, such as closing
    // the box, counts as Abbrechen.
    r.frage = [this](const Message& frage) {
        switch (m_prompter.show(frage, Prompter::Button::Yes | Prompter::Button::No |
                                           Prompter::Button::Cancel)) {
        case Prompter::Answer::Yes:
            return Einrichten::Antwort::Ja;
        case Prompter::Answer::No:
            return Einrichten::Antwort::Nein;
        default:
            return Einrichten::Antwort::Abbrechen;
        }
    };
    r.meldung = [this](const Message& meldung) {
        m_prompter.show(meldung);
    };
    return r;
}

void TEinrichtenDlg::Button4Click() {
    // The cell being edited is written to the grid first, so sammeln sees it.
    StringGrid1->editorAbschliessen();
    EinrichtenEingaben e = sammeln();
    // e is read back afterwards: the class name and the rows are shown as annehmen left them.
    const Einrichten::AnnahmeErgebnis ergebnis = Einrichten::annehmen(m_klasse, e, rueckfragen());

    // The controls show what was stored.
    Edit11->setText(e.klasse);
    SpinEdit1->setMinimum(1);
    StringGrid1->setZeilen(e.zeilen);
    SpinEdit1->setValue(int(e.zeilen.size()));
    // The minimum count is set again from the rows now shown.
    niedrigsteAnzahlSetzen();

    if (ergebnis.seite)
        seiteZeigen(*ergebnis.seite);
    if (ergebnis.fachFokus)
        FachEdit[0]->setFocus(Qt::OtherFocusReason);
    // A row above 0 names a class list cell to be corrected; the grid gets the focus on it.
    if (ergebnis.zeile > 0) {
        StringGrid1->setAktuelleZelle({ergebnis.spalte, ergebnis.zeile});
        StringGrid1->setFocus(Qt::OtherFocusReason);
    }
    // This runs after the other focus steps, so on the general page the class field ends up with
    // the focus.
    if (ergebnis.seite == EinrichtenSeite::Allgemein)
        Edit11->setFocus(Qt::OtherFocusReason);
    // Only an accepted result clears m_abgebrochen, so that accept() closes without the question
    // reject() may ask.
    if (ergebnis.angenommen) {
        m_abgebrochen = false;
        accept();
    }
}

void TEinrichtenDlg::reject() {
    // The question comes only when cancelling with more rows than at show time. For example, 25
    // rows at show and 27 now gives the question; any answer but Yes keeps the dialog open.
    if (m_abgebrochen && StringGrid1->anzahl() > m_anzahlBeimZeigen) {
        const Message frage = Einrichten::abbrechenFrage();
        if (m_prompter.ask(frage.kind, frage.text, Prompter::Button::Yes | Prompter::Button::No) !=
            Prompter::Answer::Yes)
            return;
    }
    QDialog::reject();
}

void TEinrichtenDlg::done(int result) {
    // The open page is kept for the next FormShow, whichever way the dialog closes.
    m_startSeite = aktuelleSeite();
    QDialog::done(result);
}

void TEinrichtenDlg::BitBtn1Click() {
    // The help topic follows the open page.
    switch (aktuelleSeite()) {
    case 2:
        hilfe(QStringLiteral("klassenlisteeingeben"));
        break;
    case 3:
        hilfe(QStringLiteral("fachereingeben"));
        break;
    default:
        hilfe(QStringLiteral("zeugnismappe"));
        break;
    }
}

// ------------------------------------------------------------- sub-dialogs

void TEinrichtenDlg::Button2Click() {
    Prompter::FileRequest anfrage;
    anfrage.title = VorlageUebernahme::kTitel;
    anfrage.filter = VorlageUebernahme::kFilter;
    anfrage.startDirectory = m_verzeichnis;
    // Only an existing file can be chosen; a name typed without an extension gets ".zkd".
    anfrage.defaultSuffix = QStringLiteral("zkd");
    anfrage.mustExist = true;
    const QString pfad = m_prompter.openFile(anfrage);
    if (pfad.isEmpty())
        return;
    QList<Message> meldungen;
    {
        // The hourglass lasts for the taking over only; its scope ends before the messages are
        // shown.
        Hourglass hourglass;
        meldungen = VorlageUebernahme::uebernehmen(m_klasse, pfad, [this](const QString& zeile) {
            // The password is typed with the ordinary pointer.
            QGuiApplication::restoreOverrideCursor();
            const std::optional<QString> eingabe = m_prompter.password(zeile);
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            return eingabe;
        });
    }
    for (const Message& meldung : meldungen)
        m_prompter.show(meldung);
    // All controls, the class list included, are loaded again from the class data the template
    // went into.
    anzeigen(Einrichten::laden(m_klasse), true);
}

void TEinrichtenDlg::Button3Click() {
    // The general and subject inputs are stored into m_klasse before the order dialog sees the
    // class. faecherSpeichern may ask first: Ja goes to the subject page, Abbrechen stops, and any
    // other outcome opens the order dialog.
    const EinrichtenEingaben e = sammeln();
    Einrichten::allgemeinSpeichern(m_klasse, e);
    const std::optional<Einrichten::Antwort> antwort =
        Einrichten::faecherSpeichern(m_klasse, e, rueckfragen());
    if (antwort == Einrichten::Antwort::Ja) {
        seiteZeigen(EinrichtenSeite::Faecher);
        FachEdit[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (antwort == Einrichten::Antwort::Abbrechen)
        return;

    TReihenDlg dialog(m_prompter, this);
    dialog.setDaten(m_klasse, e.faecherSeiteSichtbar, m_folge);
    ausfuehren(dialog);
    // Class and order are taken back from the order dialog however it was closed.
    m_klasse = dialog.klasse();
    m_folge = dialog.folge();
    EinrichtenEingaben neu = e;
    // seitenLaden fills the page inputs from the reordered class, and anzeigen without the list
    // leaves the grid as it is.
    Einrichten::seitenLaden(m_klasse, neu);
    anzeigen(neu, false);
}

void TEinrichtenDlg::Button6Click() {
    TKursEditDlg dialog(this);
    dialog.setDaten(m_klasse.Daten);
    ausfuehren(dialog);
    // The course data is taken over only when the dialog was not cancelled.
    if (!dialog.abgebrochen())
        m_klasse.Daten = dialog.daten();
}

void TEinrichtenDlg::Button7Click() {
    TFachVarDlg dialog(this);
    dialog.setDaten(m_klasse.Daten);
    ausfuehren(dialog);
    // The same for the variable subjects: the changes are kept only when the dialog was not
    // cancelled.
    if (!dialog.abgebrochen())
        m_klasse.Daten = dialog.daten();
}
