// The print window around the print: tabs by mode, settings in and out,
// font buttons, header previews, page preview, line options, extra text,
// the measuring-line and check prints.

#include "ui/printing/PrintWindowFixture.h"

#include "core/layout/FeldCode.h"
#include "core/print/ZusatztextDatei.h"
#include "render/WindowsColor.h"
#include "ui/printing/SchriftKnopf.h"
#include "ui/printing/Seitenansicht.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {
using A = Prompter::Answer;
using P = TFormularPrinter;
} // namespace

class PrintWindowTest : public PrintWindowFixture {};

// Opens with grades hidden (zensurenGezeigt=false) and electives on (KurseUnterstuetzen = 1), so
// the complete print hides the grade and subject fonts. The form print shown further down offers
// the subject font because of the electives.
TEST_F(PrintWindowTest, TabsAndControlsFollowTheMode) {
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::SealCircle, true);
    s.setPrintOption(PrintOption::ExtraText, true);
    TKlasse k = klasse();
    k.Daten.KurseUnterstuetzen = 1;
    // The seal and extra-text options are set in the settings so the test can see them cleared in
    // form mode and restored afterwards.
    TFormularPrinter& w = open(k, s, /*zensurenGezeigt=*/false);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Drucken"));
    for (P::Seite seite :
         {P::Drucken, P::Grundeinstellungen, P::Layout, P::Vorschau, P::Linien, P::Zusatztext})
        EXPECT_TRUE(w.seiteSichtbar(seite)) << seite;
    EXPECT_FALSE(w.seiteSichtbar(P::Formular));
    EXPECT_EQ(kontrolle<QFrame>(w, "Farbstreifen")->palette().color(QPalette::Window),
              QColor(0x80, 0, 0));
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Siegel")->isChecked());
    EXPECT_FALSE(kontrolle<QGroupBox>(w, "GB_Lehrer")->isHidden());
    // Grades not shown: no grade font, no subject font in complete print, no autoformat.
    EXPECT_TRUE(schriftKnopf(w, PrintFont::Grades)->isHidden());
    EXPECT_TRUE(schriftKnopf(w, PrintFont::Subjects)->isHidden());
    EXPECT_TRUE(kontrolle<QPushButton>(w, "B_Autoformat")->isHidden());
    EXPECT_TRUE(kontrolle<QGroupBox>(w, "GB_Linie3")->isHidden());
    EXPECT_TRUE(kontrolle<QGroupBox>(w, "GB_Linie5")->isHidden());
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Textlinien")->isHidden());

    // Switching to form print swaps the visible tabs, recolours the strip, and unchecks and
    // disables the seal and extra-text boxes. The signature groups are hidden as well.
    kontrolle<QRadioButton>(w, "RB_Formular")->setChecked(true);
    for (P::Seite seite : {P::Drucken, P::Grundeinstellungen, P::Formular, P::Linien})
        EXPECT_TRUE(w.seiteSichtbar(seite)) << seite;
    for (P::Seite seite : {P::Layout, P::Vorschau, P::Zusatztext})
        EXPECT_FALSE(w.seiteSichtbar(seite)) << seite;
    EXPECT_EQ(kontrolle<QFrame>(w, "Farbstreifen")->palette().color(QPalette::Window),
              QColor(0, 0x80, 0));
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Siegel")->isChecked());
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Siegel")->isEnabled());
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Zusatztext")->isEnabled());
    EXPECT_TRUE(kontrolle<QGroupBox>(w, "GB_Lehrer")->isHidden());
    EXPECT_TRUE(kontrolle<QGroupBox>(w, "GB_Schulleiter")->isHidden());
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Eltern")->isHidden());
    EXPECT_TRUE(kontrolle<QSpinBox>(w, "SpinAbstand")->isHidden());
    EXPECT_TRUE(schriftKnopf(w, PrintFont::Heading)->isHidden());
    // Electives in form print: the subject font is offered.
    EXPECT_FALSE(schriftKnopf(w, PrintFont::Subjects)->isHidden());
    EXPECT_FALSE(kontrolle<QGroupBox>(w, "GB_Linie5")->isHidden());
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Textlinien")->isHidden());

    // Back in complete print, both boxes are checked again, because the states from before the
    // switch come back rather than the cleared form-mode states.
    kontrolle<QRadioButton>(w, "RB_Komplett")->setChecked(true);
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Siegel")->isChecked());
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Zusatztext")->isChecked());
    // Empties the prompter's script so no scripted answer reaches past this test.
    m_prompter.clearScript();
}

// Each control is changed, and the window is closed so its values are copied into the class data
// and the settings. The values are then read back from there.
TEST_F(PrintWindowTest, ControlsComeBackIntoSettingsAndFolder) {
    TFormularPrinter& w = open();
    kontrolle<QLineEdit>(w, "EditOrt")->setText(QStringLiteral("Bremen"));
    kontrolle<QLineEdit>(w, "EditDatum")->setText(QStringLiteral("01.02.2025"));
    kontrolle<QRadioButton>(w, "RB_Lehrer")->setChecked(true);
    kontrolle<QCheckBox>(w, "CB_Eltern")->setChecked(false);
    kontrolle<QSpinBox>(w, "SpinAbstand")->setValue(20);
    kontrolle<QCheckBox>(w, "CB_Entwertung")->setChecked(true);
    kontrolle<QLineEdit>(w, "EditKopf1")->setText(QStringLiteral("Schule am Park"));
    // The length field text "4.0" is stored as 400, which is a factor of 100.
    kontrolle<QLineEdit>(w, "EditLaenge1")->setText(QStringLiteral("4.0"));
    kontrolle<QSpinBox>(w, "SpinDicke1")->setValue(5);
    // The edited values can only be read from the settings and class data after the window has
    // closed.
    ASSERT_TRUE(w.schliessen());
    EXPECT_EQ(w.klasse().Daten.Ort, QStringLiteral("Bremen"));
    EXPECT_EQ(w.klasse().Daten.Datum, QStringLiteral("01.02.2025"));
    const SettingsRecord& s = w.settings();
    // Choosing RB_Lehrer stores teacherFemale as false.
    EXPECT_FALSE(s.teacherFemale());
    EXPECT_FALSE(s.parentSignatureLine());
    EXPECT_EQ(s.maxSectionGap(), 20);
    EXPECT_TRUE(s.printOption(PrintOption::VoidLines));
    EXPECT_EQ(s.headerText(HeaderItem::SchoolName), QStringLiteral("Schule am Park"));
    EXPECT_EQ(s.lineStyle(PrintLine::VoidAfterText).length, 400);
    EXPECT_EQ(s.lineStyle(PrintLine::VoidAfterText).thickness, 5);
    // Everything else stays as it came.
    EXPECT_EQ(s.lineStyle(PrintLine::GradeVoid), settings().lineStyle(PrintLine::GradeVoid));
}

TEST_F(PrintWindowTest, FontButtonsUseTheFontAndColourDialogs) {
    TFormularPrinter& w = open();
    SchriftKnopf* text = schriftKnopf(w, PrintFont::Text);
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(13);
    chosen.setItalic(true);
    // The first click answers both the font dialog and the colour dialog. The second click cancels
    // the font dialog, and the stored font must stay the one from the first click.
    m_prompter.fontAnswer(chosen).colourAnswer(QColor(0, 0, 255));
    QTest::mouseClick(text, Qt::LeftButton);
    // A cancelled font dialog changes nothing.
    m_prompter.fontAnswer(std::nullopt);
    QTest::mouseClick(text, Qt::LeftButton);
    ASSERT_TRUE(w.schliessen());
    const TSchriftMem font = w.settings().printFont(PrintFont::Text);
    EXPECT_EQ(font.name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(font.size, 13);
    EXPECT_TRUE(font.italic);
    // Windows colours keep red in the low byte. Blue (0,0,255) therefore becomes 0xFF0000.
    EXPECT_EQ(font.color, 0xFF0000); // blue as a Windows colour
}

TEST_F(PrintWindowTest, HeaderTextsShowInTheirPreviewAndSwitchTheirHeading) {
    TFormularPrinter& w = open();
    QLineEdit* leistungen = kontrolle<QLineEdit>(w, "EditKopf4");
    QLabel* preview = kontrolle<QLabel>(w, "PanelKopf4");
    // Emptying the text unchecks its heading box. Typing into it checks the box again, and the
    // preview label repeats the text.
    leistungen->clear();
    EXPECT_FALSE(kontrolle<QCheckBox>(w, "CB_Leistungen")->isChecked());
    QTest::keyClicks(leistungen, QStringLiteral("Lernen"));
    EXPECT_TRUE(kontrolle<QCheckBox>(w, "CB_Leistungen")->isChecked());
    EXPECT_EQ(preview->text(), QStringLiteral("Lernen"));
    // The characters the stored text cannot hold are refused as typed.
    QTest::keyClicks(leistungen, QStringLiteral("<|>"));
    EXPECT_EQ(leistungen->text(), QStringLiteral("Lernen"));
}

TEST_F(PrintWindowTest, PagePreviewOfTheLastMarkedPupil) {
    TFormularPrinter& w = open();
    // The window is shown so the layout gives the preview box the sizes that are compared below.
    w.show();
    // Two pupils are marked, and the preview must follow the later one (row 2, Cordes) rather than
    // the first.
    kontrolle<QListWidget>(w, "KlassenListe")->item(0)->setSelected(true); // Adler
    kontrolle<QListWidget>(w, "KlassenListe")->item(2)->setSelected(true); // Cordes
    // Entering the preview tab renders the page image.
    kontrolle<QTabWidget>(w, "PageControl1")->setCurrentIndex(P::Vorschau);
    const QImage& image = w.vorschauBild();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(700, 1000));
    EXPECT_EQ(kontrolle<Seitenansicht>(w, "PaintBox1")->width(), 677);
    EXPECT_TRUE(
        kontrolle<QLabel>(w, "LabelVorschau")->text().contains(QStringLiteral("Cordes, Carla")));
    EXPECT_EQ(kontrolle<QScrollBar>(w, "ScrollBar1")->singleStep(), 10);
    EXPECT_EQ(kontrolle<QScrollBar>(w, "ScrollBar1")->pageStep(), 100);
    // The scroll range is the image height less the visible height, and it is never below 0. With
    // a 1000-pixel image and a 600-pixel box, the maximum is 400.
    EXPECT_EQ(kontrolle<QScrollBar>(w, "ScrollBar1")->maximum(),
              std::max(0, 1000 - kontrolle<Seitenansicht>(w, "PaintBox1")->height()));
    // Something was drawn: the image is not all white.
    bool ink = false;
    // Every third pixel in both directions is sampled, which is a ninth of the image. The loops
    // stop at the first pixel that is not white.
    for (int y = 0; y < image.height() && !ink; y += 3) {
        for (int x = 0; x < image.width() && !ink; x += 3)
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
    }
    EXPECT_TRUE(ink);
    // The scroll bar position is passed to the preview box as its offset.
    kontrolle<QScrollBar>(w, "ScrollBar1")->setValue(50);
    EXPECT_EQ(kontrolle<Seitenansicht>(w, "PaintBox1")->verschiebung(), 50);
    // Leaving the tab frees the image.
    kontrolle<QTabWidget>(w, "PageControl1")->setCurrentIndex(P::Drucken);
    EXPECT_TRUE(w.vorschauBild().isNull());
    m_prompter.clearScript();
}

// The second line row shows HeadingRule (thickness 3) in complete print and FormSectionVoid
// (thickness 7) in form print. The test checks that each mode reads and writes its own setting.
TEST_F(PrintWindowTest, LineOptionsShowTheSettingOfTheMode) {
    SettingsRecord s = settings();
    LineStyle rule = s.lineStyle(PrintLine::HeadingRule);
    rule.thickness = 3;
    s.setLineStyle(PrintLine::HeadingRule, rule);
    LineStyle formVoid = s.lineStyle(PrintLine::FormSectionVoid);
    formVoid.thickness = 7;
    s.setLineStyle(PrintLine::FormSectionVoid, formVoid);
    TFormularPrinter& w = open(klasse(), s);
    // The section row: its group, thickness and colour button.
    auto* gruppe = kontrolle<QGroupBox>(w, "GB_Linie2");
    auto* dicke = kontrolle<QSpinBox>(w, "SpinDicke2");
    EXPECT_EQ(dicke->value(), 3);
    // Set while complete print is active, so the 4 must land in HeadingRule and not in the form
    // setting.
    dicke->setValue(4);
    kontrolle<QRadioButton>(w, "RB_Formular")->setChecked(true);
    EXPECT_EQ(dicke->value(), 7);
    EXPECT_TRUE(gruppe->title().contains(QStringLiteral("/Feld in Formular entwerten/")));
    // The colour is picked while form print is active, so red (255,0,0) is stored on
    // FormSectionVoid. In Windows byte order that is 0x0000FF.
    m_prompter.colourAnswer(QColor(255, 0, 0));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Farbe2"), Qt::LeftButton);
    // Switching the mode alone changes no form layout: no question at closing.
    ASSERT_TRUE(w.schliessen());
    EXPECT_EQ(w.settings().lineStyle(PrintLine::HeadingRule).thickness, 4);
    EXPECT_EQ(w.settings().lineStyle(PrintLine::FormSectionVoid).thickness, 7);
    EXPECT_EQ(w.settings().lineStyle(PrintLine::FormSectionVoid).color, 0x0000FF);
}

// The settings name an extra-text file with the option on. The test goes through new text, a
// cancelled load, a cancelled close and a saving close, then a load that needs no question.
TEST_F(PrintWindowTest, ExtraTextNewLoadSaveAndTheQuestionAtClosing) {
    const QString first = path(QStringLiteral("Zusatz 1.txt"));
    ASSERT_FALSE(ZusatztextDatei::schreiben(QStringLiteral("Erster Text"), first).meldung);
    SettingsRecord s = settings();
    s.setExtraTextFile(first);
    s.setPrintOption(PrintOption::ExtraText, true);
    TFormularPrinter& w = open(klasse(), s);
    // The class had no text of its own: the settings' text becomes its text.
    EXPECT_EQ(kontrolle<QPlainTextEdit>(w, "MemoZusatz")->toPlainText(),
              QStringLiteral("Erster Text"));
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelZusatzDatei")->text(), first);
    // "Erster Text" has 11 characters.
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelZeichen")->text(), QStringLiteral("11 Zeichen"));

    // New text empties the editor and counts as a change, so later loads and the close must ask
    // about saving.
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_TextNeu"), Qt::LeftButton);
    EXPECT_TRUE(kontrolle<QPlainTextEdit>(w, "MemoZusatz")->toPlainText().isEmpty());
    EXPECT_TRUE(w.zusatztextGeaendert());
    kontrolle<QPlainTextEdit>(w, "MemoZusatz")
        ->setPlainText(QStringLiteral("Zweiter Text\nmit zwei Zeilen"));

    // Loading another text first offers to save the changes.
    const QString second = path(QStringLiteral("Zusatz 2.txt"));
    ASSERT_FALSE(ZusatztextDatei::schreiben(QStringLiteral("Dritter"), second).meldung);
    // Cancel at the question about unsaved changes stops the load, so the edited text stays.
    m_prompter.answer(A::Cancel, QStringLiteral("Änderungen im Zusatztext"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_TextLaden"), Qt::LeftButton);
    EXPECT_TRUE(kontrolle<QPlainTextEdit>(w, "MemoZusatz")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Zweiter")));

    // Closing asks; Cancel keeps the window open, Yes saves through the dialog.
    const QString saved = path(QStringLiteral("Gespeichert.txt"));
    // Cancel keeps the window open, and schliessen returns false.
    m_prompter.answer(A::Cancel, QStringLiteral("Möchten Sie den Text jetzt speichern ?"));
    EXPECT_FALSE(w.schliessen());
    // Yes opens the save dialog. The dialog proposes the name of the text's current file, "Zusatz
    // 1.txt".
    m_prompter.answer(A::Yes, QStringLiteral("Möchten Sie den Text jetzt speichern ?"))
        .saveFileAnswer(saved);
    EXPECT_TRUE(w.schliessen());
    const auto& request = m_prompter.shown().last().request;
    EXPECT_EQ(request.filter, QStringLiteral("Textdatei|*.txt|Alle|*.*"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(request.proposedName, QStringLiteral("Zusatz 1.txt"));
    EXPECT_EQ(*ZusatztextDatei::lesen(saved).dokument,
              QStringLiteral("Zweiter Text\nmit zwei Zeilen"));
    // After saving, both the class and the settings point at the new file.
    EXPECT_EQ(w.klasse().Daten.ZusatztextDatei, saved);
    EXPECT_EQ(w.settings().extraTextFile(), saved);

    // The text was just saved, so no question is scripted before the open dialog. The newly loaded
    // text counts as unchanged.
    m_prompter.openFileAnswer(second);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_TextLaden"), Qt::LeftButton);
    EXPECT_EQ(kontrolle<QPlainTextEdit>(w, "MemoZusatz")->toPlainText(), QStringLiteral("Dritter"));
    EXPECT_FALSE(w.zusatztextGeaendert());
}

// Complete print is off for the check print below.
TEST_F(PrintWindowTest, MeasuringLinesAndCheckPrintAfterQuestionAndColour) {
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::CompletePrint, false);
    TFormularPrinter& w = open(klasse(), s);
    // Cancelling the question or the colour dialog prints nothing.
    m_prompter.answer(A::Cancel, QStringLiteral("Bitte opfern Sie einen Zeugnisvordruck"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Messlinien"), Qt::LeftButton);
    m_prompter.answer(A::Ok, QStringLiteral("Bitte opfern Sie einen Zeugnisvordruck"))
        .colourAnswer(std::nullopt);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Messlinien"), Qt::LeftButton);
    EXPECT_TRUE(m_drucker.printer.calls().isEmpty());

    // The third attempt prints with green. Because its red and blue bytes are both 0, green keeps
    // the same value 0x008000 in Windows order. The pen width is 2.
    m_prompter.answer(A::Ok, QStringLiteral("Orientierungslinien gedruckt werden sollen!"))
        .colourAnswer(QColor(0, 128, 0));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Messlinien"), Qt::LeftButton);
    ASSERT_FALSE(m_drucker.printer.calls().isEmpty());
    EXPECT_EQ(m_drucker.printer.calls().first().text,
              QStringLiteral("Orientierungslinien drucken..."));
    EXPECT_EQ(m_drucker.printer.lines().first().pen, (CanvasPen{2, 0x008000}));

    // The check print: the field entered last is printed where it was entered.
    select(FeldCode::Klasse);
    kontrolle<QLineEdit>(w, "EditLinks")->setText(QStringLiteral("3"));
    kontrolle<QLineEdit>(w, "EditOben")->setText(QStringLiteral("4,5"));
    // The measuring-line output is dropped so that first() is the check print's job.
    m_drucker.printer.clear();
    m_prompter.answer(A::Ok, QStringLiteral("Tip: Wählen Sie für verschiedene Durchläufe"))
        .colourAnswer(QColor(255, 0, 0));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Kontrolldruck"), Qt::LeftButton);
    EXPECT_EQ(m_drucker.printer.calls().first().text, QStringLiteral("Kontroll-Druck"));
    const auto klasse = m_drucker.printer.findText(QStringLiteral("Klasse"));
    ASSERT_TRUE(klasse);
    EXPECT_EQ(klasse->x, 300);
    EXPECT_EQ(klasse->y, 450);
    // The red from the colour dialog, in Windows byte order.
    EXPECT_EQ(klasse->font.schrift.color, 0x0000FF);
    m_prompter.clearScript();
}

// Help is pressed on the first tab and then on the Linien tab. Each press records its own topic,
// in order.
TEST_F(PrintWindowTest, HelpOpensTheTopicOfTheTab) {
    TFormularPrinter& w = open();
    QTest::mouseClick(kontrolle<QPushButton>(w, "BitBtn1"), Qt::LeftButton);
    kontrolle<QTabWidget>(w, "PageControl1")->setCurrentIndex(P::Linien);
    QTest::mouseClick(kontrolle<QPushButton>(w, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(m_helpTopics, (QStringList{"drucken", "druckdlglinie"}));
}
TEST_F(PrintWindowTest, FitsTheSmallestScreen) {
    // The program runs on screens from 720 x 470 pixels.
    TFormularPrinter& w = open();
    // Both minimum-size checks must hold so the window fits the 720 by 470 screen.
    EXPECT_LE(w.minimumSizeHint().width(), 720);
    EXPECT_LE(w.minimumSizeHint().height(), 470);
}

// A face the font database does not know is refused with a message that is answered Ok. The button
// keeps the font it had before.
TEST_F(PrintWindowTest, AFaceThePrinterCannotScaleIsRefused) {
    TFormularPrinter& w = open();
    SchriftKnopf* name = schriftKnopf(w, PrintFont::Name);
    const TSchriftMem before = name->schrift();
    // No bitmap face is installed here; a face the font database does not
    // know cannot be scaled either.
    m_prompter.fontAnswer(QFont(QStringLiteral("Nur Bildschirm Fixed")));
    m_prompter.answer(A::Ok, QStringLiteral("nur für den Bildschirm"));
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(name->schrift(), before);
}
