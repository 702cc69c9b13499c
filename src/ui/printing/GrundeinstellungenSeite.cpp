/*
 * Builds the "Grundeinstellungen" tab and moves its values between the controls and the settings
 * record and class data. `zeigen()` and `speichern()` cover fonts, place, date, section gap,
 * captions and the parent line. The window sets margins and line spacing separately through
 * `abstaendeZeigen()` and reads them back through the three getters. `m_fuellt` stops
 * `abstaendeGeaendert` while the program fills those boxes, so only the teacher's edits are
 * reported. `modusAnwenden()` hides the controls the current mode does not use.
 */
#include "ui/printing/GrundeinstellungenSeite.h"

#include "ui/classfolder/FilterValidator.h"
#include "ui/printing/SchriftKnopf.h"
#include "ui/shell/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The box is created without a parent; adding it to the page's layout gives it one.
QSpinBox* spin(const char* name, int min, int max) {
    auto* box = named(new QSpinBox, name);
    box->setRange(min, max);
    return box;
}

} // namespace

GrundeinstellungenSeite::GrundeinstellungenSeite(Prompter& prompter, QWidget* parent)
    : QWidget(parent) {
    // Caption i belongs to `PrintFont(i + 1)`, so the order of this list must follow the enum, and
    // `at()` needs at least `kPrintFontCount` captions.
    const QStringList captions = {
        QStringLiteral("Schrift für Namen"),    QStringLiteral("Schrift für Überschriften"),
        QStringLiteral("Schrift für Text"),     QStringLiteral("Sonstige Schrift"),
        QStringLiteral("Schrift für Zensuren"), QStringLiteral("Schrift für Fächer")};
    auto* fonts = new QGroupBox(QStringLiteral("Schriften"), this);
    auto* fontGrid = new QGridLayout(fonts);
    for (int i = 0; i < kPrintFontCount; ++i) {
        auto* button = new SchriftKnopf(captions.at(i), prompter, fonts);
        button->setObjectName(QStringLiteral("SB_Schrift") + QString::number(i + 1));
        button->setAutoDefault(false);
        SchriftButton[size_t(i)] = button;
        // Two columns: i = 0 goes to (0,0), i = 1 to (0,1), i = 2 to (1,0), and so on to i = 5 at
        // (2,1).
        fontGrid->addWidget(button, i / 2, i % 2);
    }

    auto* ortDatum = new QGroupBox(QStringLiteral("Ort und Datum"), this);
    EditOrt = named(new QLineEdit(ortDatum), "EditOrt");
    // The same width is applied with `left()` when the text is shown and when it is stored.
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

    auto* masse = new QGroupBox(QStringLiteral("Seite"), this);
    // Margins take 1–100 mm, line spacing 20–80 tenths of a millimetre, and the section gap 3–50
    // mm. `setValue` clamps anything outside these ranges, so a margin of 0 shows as 1.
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
    // Only margins and line spacing report changes; the section gap is read only by `speichern()`.
    for (QSpinBox* box : {SpinLinks, SpinRechts, SpinZeilenabstand}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_fuellt)
                emit abstaendeGeaendert();
        });
    }

    GB_Lehrer = named(new QGroupBox(this), "GB_Lehrer");
    RB_Lehrerin = named(new QRadioButton(QStringLiteral("Lehrerin"), GB_Lehrer), "RB_Lehrerin");
    RB_Lehrer = named(new QRadioButton(QStringLiteral("Lehrer"), GB_Lehrer), "RB_Lehrer");
    auto* lehrer = new QVBoxLayout(GB_Lehrer);
    lehrer->addWidget(RB_Lehrerin);
    lehrer->addWidget(RB_Lehrer);
    GB_Schulleiter = named(new QGroupBox(this), "GB_Schulleiter");
    RB_Schulleiterin = named(new QRadioButton(QStringLiteral("Schulleiterin"), GB_Schulleiter),
                             "RB_Schulleiterin");
    RB_Schulleiter =
        named(new QRadioButton(QStringLiteral("Schulleiter"), GB_Schulleiter), "RB_Schulleiter");
    auto* leiter = new QVBoxLayout(GB_Schulleiter);
    leiter->addWidget(RB_Schulleiterin);
    leiter->addWidget(RB_Schulleiter);
    CB_Eltern =
        named(new QCheckBox(
                  QStringLiteral("Unterschriftenlinie für &Erziehungsberechtigten drucken"), this),
              "CB_Eltern");

    auto* captionsRow = new QHBoxLayout;
    captionsRow->addWidget(GB_Lehrer);
    captionsRow->addWidget(GB_Schulleiter);
    captionsRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts);
    layout->addWidget(ortDatum);
    layout->addWidget(masse);
    layout->addLayout(captionsRow);
    layout->addWidget(CB_Eltern);
    layout->addStretch();
}

SchriftKnopf* GrundeinstellungenSeite::knopf(PrintFont font) const {
    // PrintFont values start at 1, so `PrintFont(1)` maps to index 0.
    return SchriftButton[size_t(font) - 1];
}

TSchriftMem GrundeinstellungenSeite::schrift(PrintFont font) const {
    return knopf(font)->schrift();
}

void GrundeinstellungenSeite::zeigen(const SettingsRecord& s, const KlassenDaten& daten) {
    // Margins and line spacing are left out here; `abstaendeZeigen()` sets them for the current
    // mode.
    for (int i = 0; i < kPrintFontCount; ++i)
        SchriftButton[size_t(i)]->setSchrift(s.printFont(PrintFont(i + 1)));
    EditOrt->setText(daten.Ort.left(Breite::Ort));
    EditDatum->setText(daten.Datum.left(Breite::Datum));
    SpinAbstand->setValue(s.maxSectionGap());
    (s.teacherFemale() ? RB_Lehrerin : RB_Lehrer)->setChecked(true);
    (s.headFemale() ? RB_Schulleiterin : RB_Schulleiter)->setChecked(true);
    CB_Eltern->setChecked(s.parentSignatureLine());
}

void GrundeinstellungenSeite::speichern(SettingsRecord& s, KlassenDaten& daten) const {
    for (int i = 0; i < kPrintFontCount; ++i)
        s.setPrintFont(PrintFont(i + 1), SchriftButton[size_t(i)]->schrift());
    s.setMaxSectionGap(SpinAbstand->value());
    s.setTeacherFemale(RB_Lehrerin->isChecked());
    s.setHeadFemale(RB_Schulleiterin->isChecked());
    s.setParentSignatureLine(CB_Eltern->isChecked());
    // Place and date are cut to their widths again before they are stored.
    daten.Ort = EditOrt->text().left(Breite::Ort);
    daten.Datum = EditDatum->text().left(Breite::Datum);
}

void GrundeinstellungenSeite::abstaendeZeigen(int zeilenabstand, int links, int rechts) {
    // The previous state is restored afterwards rather than reset to false, so a call made while
    // filling is already in progress does not end the suppression early.
    const bool wasFilling = m_fuellt;
    m_fuellt = true;
    // Each `setValue` that changes a value emits `valueChanged`; with `m_fuellt` set, no
    // `abstaendeGeaendert` follows, so the window does not take these values for an edit by the
    // teacher.
    SpinZeilenabstand->setValue(zeilenabstand);
    SpinLinks->setValue(links);
    SpinRechts->setValue(rechts);
    m_fuellt = wasFilling;
}

int GrundeinstellungenSeite::zeilenabstand() const {
    return SpinZeilenabstand->value();
}

int GrundeinstellungenSeite::linkerRand() const {
    return SpinLinks->value();
}

int GrundeinstellungenSeite::rechterRand() const {
    return SpinRechts->value();
}

// In the full mode the subject font follows `zensurenGezeigt`, otherwise `kurse`; the grade font
// follows `zensurenGezeigt` in both modes.
void GrundeinstellungenSeite::modusAnwenden(bool voll, bool zensurenGezeigt, bool kurse) {
    GB_Lehrer->setVisible(voll);
    GB_Schulleiter->setVisible(voll);
    CB_Eltern->setVisible(voll);
    SpinAbstand->setVisible(voll);
    LabelAbstand->setVisible(voll);
    knopf(PrintFont::Heading)->setVisible(voll);
    knopf(PrintFont::Subjects)->setVisible(voll ? zensurenGezeigt : kurse);
    knopf(PrintFont::Grades)->setVisible(zensurenGezeigt);
}
