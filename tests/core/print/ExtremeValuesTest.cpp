// Settings.bin and form-layout files may hold any 32-bit number in their
// margins, spacings, line lengths and placements. Each is read within the
// range the program lets the teacher set, so an extreme value prints exactly
// like the nearest allowed one, and no position of either print mode is
// computed with an overflowing integer (the sanitized test pass stops at
// every signed overflow).
#include "PrintFixture.h"

#include "core/layout/FeldCode.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/CompletePrint.h"
#include "core/print/FormPrint.h"
#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr qint32 kHuge = std::numeric_limits<qint32>::max();
constexpr qint32 kTiny = std::numeric_limits<qint32>::min();

// The page starts 4 mm right and 5 mm below the sheet corner, so every
// position is also shifted by the printable area's origin.
const QRect kPrintable(40, 50, 2020, 2870);

QByteArray withInt32(QByteArray bytes, qsizetype offset, qint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// A number as stored in the file and the allowed value it must print like.
struct Stored {
    const char* name;
    qsizetype offset;
    qint32 value;
    qint32 printsLike;
};

// The fixture folder with everything that computes positions: a long text
// over several lines, an empty text, a voided grade, electives with a voided
// course.
TKlasse folder() {
    TKlasse klasse = PrintFixture::klasse();
    TKindMem& anna = klasse.Kinder[1];
    anna.Abschnitte[0].Text = PrintFixture::words(30);
    anna.Abschnitte[1].Text.clear();
    anna.Zensuren[1] = QStringLiteral("8"); // "/Linie/": a void line
    klasse.Daten.KurseUnterstuetzen = 1;
    anna.Wahlpflicht[0] = {1, QStringLiteral("Latein"), QStringLiteral("2")};
    anna.Wahlfrei[0] = {1, QStringLiteral("/Linie/"), QStringLiteral("1")};
    return klasse;
}

// The print settings with void lines, seal circle and extra text on.
SettingsRecord settings() {
    SettingsRecord settings = PrintFixture::settings();
    settings.setPrintOption(PrintOption::VoidLines, true);
    settings.setPrintOption(PrintOption::SealCircle, true);
    settings.setPrintOption(PrintOption::ExtraText, true);
    return settings;
}

SettingsRecord settingsWith(qsizetype offset, qint32 value) {
    return SettingsRecord::fromBytes(withInt32(settings().bytes(), offset, value));
}

// What a complete print of pupil 1 computes and draws.
struct CompleteResult {
    CompletePrint::Budget budget;
    QList<CanvasCall> calls;
};

CompleteResult completePrint(const SettingsRecord& settings) {
    const TKlasse klasse = folder();
    const ReportContext context{klasse, settings, nullptr, true,
                                QStringLiteral("Dieses Zeugnis gilt nur mit Siegel.")};
    RecordingCanvas canvas;
    canvas.setPrintableArea(kPrintable);
    CompletePrint print(canvas, context);
    CompleteResult result;
    result.budget = print.budget(1);
    EXPECT_TRUE(canvas.beginJob(QStringLiteral("Zeugnisse drucken...")));
    print.draw(1, result.budget);
    EXPECT_TRUE(canvas.endJob());
    result.calls = canvas.calls();
    return result;
}

// A form layout that uses every kind of placement: single fields, section
// lines at the margin and at their own x, headings, grades in all three
// alignments, electives, a free text and a free line.
TFormularLayout layout(const SettingsRecord& settings) {
    using A = TFeldPos::Ausrichtung;
    TFormularLayout layout = TFormularLayout::neu(settings.printFont(PrintFont::Other));
    const auto at = [](qint32 x, qint32 y, A align = A::Links, bool margin = false) {
        TFeldPos pos;
        pos.X = x;
        pos.Y = y;
        pos.setAusrichtung(align);
        pos.WieLinkerRand = margin;
        return pos;
    };
    for (int code : FeldCode::all())
        layout.setFeld(code, [&] {
            TFeldPos pos = layout.feld(code);
            pos.Benutzen = false;
            return pos;
        }());
    layout.setFeld(FeldCode::Name, at(1050, 600, A::Zentriert));
    layout.setFeld(FeldCode::Klasse, at(300, 700));
    layout.setFeld(FeldCode::OrtDatum, at(1800, 2600, A::Rechts));
    layout.setUeberschrift(1, at(300, 950));
    layout.setFeld(FeldCode::ersteZeile(1), at(0, 1000, A::Links, true));
    layout.setFeld(FeldCode::weitererText(1), at(0, 0, A::Links, true));
    layout.setFeld(FeldCode::ersteZeile(2), at(600, 1500));
    layout.setFeld(FeldCode::weitererText(2), at(300, 0));
    layout.setFeld(FeldCode::fachzensur(1), at(900, 2000, A::Links));
    layout.setFeld(FeldCode::fachzensur(2), at(900, 2100, A::Zentriert));
    layout.setFeld(FeldCode::fachzensur(3), at(1500, 2100, A::Rechts));
    layout.setFeld(FeldCode::wahlpflichtKurs(1), at(300, 2300));
    layout.setFeld(FeldCode::wahlpflichtZensur(1), at(1000, 2300));
    layout.setFeld(FeldCode::wahlfreiKurs(1), at(300, 2400));
    layout.setFeld(FeldCode::wahlfreiZensur(1), at(1000, 2400, A::Rechts));
    TFreiesFeld text = layout.freiesFeld(1);
    text.Benutzen = true;
    text.Text = QStringLiteral("# besucht die Klasse.");
    text.Pos = at(300, 2700);
    layout.setFreiesFeld(1, text);
    TFreiesFeld linie = layout.freiesFeld(2);
    linie.Benutzen = true;
    linie.Text = QStringLiteral("/Linie/");
    linie.Pos = at(300, 2800);
    layout.setFreiesFeld(2, linie);
    layout.setFeld(FeldCode::freieLinieStart(2), at(300, 2800));
    layout.setFeld(FeldCode::freieLinieEnde(2), at(1800, 2800));
    layout.setLinkerRand(25);
    layout.setRechterRand(20);
    layout.setZeilenabstand(50);
    return layout;
}

QList<CanvasCall> formPrint(const SettingsRecord& settings, const TFormularLayout& layout) {
    const TKlasse klasse = folder();
    const ReportContext context{klasse, settings, nullptr, true, {}};
    const TFormularLayout derived = layout.withDerivedPlacements();
    RecordingCanvas canvas;
    canvas.setPrintableArea(kPrintable);
    FormPrint print(canvas, context, derived);
    EXPECT_TRUE(canvas.beginJob(QStringLiteral("Zeugnisse in Formular drucken...")));
    print.draw(1);
    EXPECT_TRUE(canvas.endJob());
    return canvas.calls();
}

TFormularLayout layoutWith(const SettingsRecord& settings, qsizetype offset, qint32 value) {
    return *TFormularLayout::fromBytes(withInt32(layout(settings).bytes(), offset, value));
}

// Offsets in Settings.bin of the values the prints use.
const std::vector<Stored> kSettingsValues = {
    {"line spacing", 2296, kHuge, 80},        {"line spacing", 2296, kTiny, 20},
    {"line spacing", 2296, -44, 20},          {"left margin", 2300, kHuge, 100},
    {"left margin", 2300, kTiny, 1},          {"left margin", 2300, -27, 1},
    {"right margin", 2304, kHuge, 100},       {"right margin", 2304, kTiny, 1},
    {"largest gap", 2308, kHuge, 50},         {"largest gap", 2308, kTiny, 3},
    {"void line thickness", 2320, kHuge, 15}, {"void line length", 2324, kHuge, 99999},
    {"void line length", 2324, kTiny, 0},     {"void line raise", 2328, kHuge, 100},
    {"void line raise", 2328, kTiny, 0},      {"void line gap", 2344, kHuge, 100},
    {"void line gap", 2344, kTiny, 0},        {"grade void length", 2376, kHuge, 99999},
    {"grade void raise", 2380, kTiny, 0},     {"course void length", 2424, kHuge, 99999},
    {"course void raise", 2428, kHuge, 100},  {"course void gap", 2444, kHuge, 100},
    {"course void gap", 2444, kTiny, 0},
};

} // namespace

TEST(ExtremeValues, CompletePrintReadsSettingsWithinTheirRange) {
    for (const Stored& s : kSettingsValues) {
        const CompleteResult extreme = completePrint(settingsWith(s.offset, s.value));
        const CompleteResult allowed = completePrint(settingsWith(s.offset, s.printsLike));
        EXPECT_EQ(extreme.budget.gap, allowed.budget.gap) << s.name << " = " << s.value;
        EXPECT_EQ(extreme.budget.estimatedLines, allowed.budget.estimatedLines) << s.name;
        EXPECT_EQ(extreme.calls, allowed.calls) << s.name << " = " << s.value;
    }
}

TEST(ExtremeValues, FormPrintReadsSettingsWithinTheirRange) {
    for (const Stored& s : kSettingsValues) {
        const SettingsRecord extreme = settingsWith(s.offset, s.value);
        const SettingsRecord allowed = settingsWith(s.offset, s.printsLike);
        EXPECT_EQ(formPrint(extreme, layout(extreme)), formPrint(allowed, layout(allowed)))
            << s.name << " = " << s.value;
    }
}

TEST(ExtremeValues, FormPrintReadsTheLayoutWithinItsRange) {
    constexpr qint32 kFar = 9999999; // 99999,99 cm, the designer's largest entry
    const std::vector<Stored> values = {
        {"line spacing", 2436, kHuge, 80},
        {"line spacing", 2436, kTiny, 20},
        {"left margin", 2440, kHuge, 100},
        {"left margin", 2440, kTiny, 1},
        {"right margin", 2444, kHuge, 100},
        {"right margin", 2444, kTiny, 1},
        {"right margin", 2444, -25, 1},
        {"Name x", 4, kHuge, kFar},
        {"Name x", 4, kTiny, -kFar},
        {"Name y", 8, kTiny, -kFar},
        {"first line 2 x", 532 + 28 + 4, kTiny, -kFar},
        {"first line 2 x", 532 + 28 + 4, kHuge, kFar},
        {"first line 2 y", 532 + 28 + 8, kHuge, kFar},
        {"continuation 2 x", 756 + 28 + 4, kTiny, -kFar},
        {"grade 2 x", 1428 + 28 + 4, kHuge, kFar},
        {"grade 2 y", 1428 + 28 + 8, kTiny, -kFar},
        {"grade 3 x", 1428 + 2 * 28 + 4, kTiny, -kFar},
        {"free elective 1 x", 2212 + 4, kHuge, kFar},
        {"free elective 1 grade x", 2324 + 4, kTiny, -kFar},
        {"free field 1 x", 2448 + 136 + 4, kHuge, kFar},
        {"free line 2 end x", 4048 + 28 + 4, kTiny, -kFar},
    };
    const SettingsRecord base = settings();
    for (const Stored& s : values) {
        EXPECT_EQ(formPrint(base, layoutWith(base, s.offset, s.value)),
                  formPrint(base, layoutWith(base, s.offset, s.printsLike)))
            << s.name << " = " << s.value;
    }
}
