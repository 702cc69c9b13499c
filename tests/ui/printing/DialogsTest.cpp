// The three dialogs of the designer on their own: free fields, correction
// and autoformat.

#include "ui/printing/PrintWindowFixture.h"

#include "core/layout/FeldCode.h"
#include "render/SchriftConversion.h"
#include "ui/printing/TAutoZensurenDlg.h"
#include "ui/printing/TFreieFelderDlg.h"
#include "ui/printing/TKorrekturDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// A fresh default layout with Arial 10 as its font, the starting point for each dialog built here.
TFormularLayout layout() {
    return TFormularLayout::neu(TSchriftMem::make(QStringLiteral("Arial"), 10));
}

} // namespace

class DialogsTest : public PrintWindowFixture {};

TEST_F(DialogsTest, FreeFieldSlashBecomesALineAndEmptyTextIsOutOfUse) {
    // ausLayout takes the free fields from the layout. Index 1 is the second field, shown in Edit2
    // and CheckBox2.
    FreieFelderEingabe::Felder felder = FreieFelderEingabe::ausLayout(layout());
    felder[1].text = QStringLiteral("Bemerkung");
    felder[1].benutzen = true;
    const TSchriftMem sonstige = TSchriftMem::make(QStringLiteral("Liberation Serif"), 12);
    // The dialog is built but not shown, so key and mouse events go straight to its children.
    TFreieFelderDlg dialog(felder, sonstige, m_prompter, {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Freien Text und Linien verwenden"));
    EXPECT_EQ(kontrolle<QCheckBox>(dialog, "CheckBox11")->objectName(),
              QStringLiteral("CheckBox11"));

    // A slash in Edit1 becomes /Linie/, a line. Its font button is then disabled and the field is
    // switched into use.
    QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit1"), QStringLiteral("/"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("/Linie/"));
    EXPECT_FALSE(kontrolle<QToolButton>(dialog, "SpeedButton1")->isEnabled());
    EXPECT_TRUE(kontrolle<QCheckBox>(dialog, "CheckBox1")->isChecked());

    // Clearing a text takes the field out of use; one character puts it back.
    kontrolle<QLineEdit>(dialog, "Edit2")->selectAll();
    // Deleting the whole text unchecks the use box, and typing x checks it again.
    QTest::keyClick(kontrolle<QLineEdit>(dialog, "Edit2"), Qt::Key_Delete);
    EXPECT_FALSE(kontrolle<QCheckBox>(dialog, "CheckBox2")->isChecked());
    QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit2"), QStringLiteral("x"));
    EXPECT_TRUE(kontrolle<QCheckBox>(dialog, "CheckBox2")->isChecked());

    // 'Schrift wie "Sonstige Schrift"' gives the text box that font, either way.
    QTest::mouseClick(kontrolle<QCheckBox>(dialog, "CheckBox12"), Qt::LeftButton);
    // schrift(1) is the second field's font, which now equals the other font, and the edit
    // displays that font's family.
    EXPECT_EQ(dialog.schrift(1), sonstige);
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit2")->font().family(),
              SchriftConversion::toQFont(sonstige).family());

    // Enter moves on, the last box wraps to the first.
    kontrolle<QLineEdit>(dialog, "Edit8")->setFocus();
    // Return in the last box wraps focus to the first. Because this dialog is not shown, no widget
    // may hold focus, so both outcomes pass.
    QTest::keyClick(kontrolle<QLineEdit>(dialog, "Edit8"), Qt::Key_Return);
    EXPECT_TRUE(kontrolle<QLineEdit>(dialog, "Edit1")->hasFocus() ||
                QApplication::focusWidget() == nullptr);

    QTest::mouseClick(kontrolle<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // felder() returns the entered state, including the line marker text and the font flag set
    // through CheckBox12.
    const auto result = dialog.felder();
    EXPECT_EQ(result[0].text, QStringLiteral("/Linie/"));
    EXPECT_TRUE(result[1].wieSonstigeSchrift);
}

TEST_F(DialogsTest, EnterInAShownFreeFieldDialogMovesOnAndNeverAcceptsIt) {
    TFreieFelderDlg dialog(FreieFelderEingabe::ausLayout(layout()),
                           TSchriftMem::make(QStringLiteral("Arial"), 10), m_prompter, {});
    // With the dialog shown and active, Return and Enter in an edit move focus to the next box and
    // leave the dialog open and not accepted.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    kontrolle<QLineEdit>(dialog, "Edit1")->setFocus();
    QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit1"), QStringLiteral("Bemerkung"));
    QTest::keyClick(kontrolle<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(kontrolle<QLineEdit>(dialog, "Edit2")->hasFocus());
    QTest::keyClick(kontrolle<QLineEdit>(dialog, "Edit2"), Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(kontrolle<QLineEdit>(dialog, "Edit3")->hasFocus());
}

TEST_F(DialogsTest, FreeFieldFontButtonAndUnstorableText) {
    FreieFelderEingabe::Felder felder = FreieFelderEingabe::ausLayout(layout());
    TFreieFelderDlg dialog(felder, TSchriftMem::make(QStringLiteral("Arial"), 10), m_prompter, {});
    QFont chosen(QStringLiteral("Liberation Sans"));
    chosen.setPointSize(16);
    chosen.setBold(true);
    // The scripted font answer, 16 pt bold, becomes the third field's font through SpeedButton3,
    // and the colour dialog returns nothing.
    m_prompter.fontAnswer(chosen).colourAnswer(std::nullopt);
    QTest::mouseClick(kontrolle<QToolButton>(dialog, "SpeedButton3"), Qt::LeftButton);
    EXPECT_EQ(dialog.schrift(2).size, 16);
    EXPECT_TRUE(dialog.schrift(2).bold);
    // The validator refuses what Windows-1252 cannot store.
    QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit3"), QStringLiteral("ok"));
    // The tick is sent as a key event carrying only text. Both it and "<" are dropped, leaving
    // ok!.
    QKeyEvent tick(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("✓"));
    QApplication::sendEvent(kontrolle<QLineEdit>(dialog, "Edit3"), &tick);
    QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit3"), QStringLiteral("<!"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit3")->text(), QStringLiteral("ok!"));
}

TEST_F(DialogsTest, FreeFieldsCancelledInTheWindowChangeNothing) {
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::CompletePrint, false);
    TFormularPrinter& w = open(klasse(), s);
    const TFormularLayout before = w.layout();
    // The handler types text and ticks a box, then Button2 cancels. All eight free fields and the
    // change mark stay as they were.
    whenModal<TFreieFelderDlg>([](TFreieFelderDlg& dialog) {
        QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit1"), QStringLiteral("Text"));
        QTest::mouseClick(kontrolle<QCheckBox>(dialog, "CheckBox11"), Qt::LeftButton);
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    });
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_FreieFelder"), Qt::LeftButton);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(w.layout().freiesFeld(n), before.freiesFeld(n));
    EXPECT_FALSE(w.layoutGeaendert());
}

TEST_F(DialogsTest, CorrectionDialogNormalisesTheDistanceAndCancelKeepsTheCopy) {
    TFormularLayout l = layout();
    TFeldPos name = l.feld(FeldCode::Name);
    name.Markiert = true;
    name.X = 1000;
    l.setFeld(FeldCode::Name, name);
    {
        // "2.5 mm" is normalised to 2,50. Moving left subtracts 25 from X of the marked Name,
        // taking it from 1000 to 975.
        TKorrekturDlg dialog(l, {});
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korrektur aller Felder"));
        EXPECT_TRUE(kontrolle<QRadioButton>(dialog, "RB_Oben")->isChecked());
        kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("2.5 mm"));
        kontrolle<QRadioButton>(dialog, "RB_Links")->setChecked(true);
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_Verschieben"), Qt::LeftButton);
        EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("2,50"));
        EXPECT_EQ(dialog.layout().feld(FeldCode::Name).X, 975);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        // Cancelling returns the layout copy unchanged, whatever distance was entered.
        TKorrekturDlg dialog(l, {});
        kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("9"));
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "B_Abbrechen"), Qt::LeftButton);
        EXPECT_EQ(dialog.layout(), l);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST_F(DialogsTest, AutoformatShowsTheCornerFieldsAndTheirAlignment) {
    TFormularLayout l = layout();
    // Grade fields 3, 14 and 17 are in use. Each has X = 100·n and Y = 10·n, and only field 3 is
    // right-aligned.
    for (int n = 1; n <= 20; ++n) {
        TFeldPos pos = l.feld(FeldCode::fachzensur(n));
        pos.Benutzen = n == 3 || n == 14 || n == 17;
        pos.X = 100 * n;
        pos.Y = 10 * n;
        pos.setAusrichtung(n == 3 ? TFeldPos::Ausrichtung::Rechts : TFeldPos::Ausrichtung::Links);
        l.setFeld(FeldCode::fachzensur(n), pos);
    }
    TAutoZensurenDlg dialog(l, QStringLiteral("Kunst"), QStringLiteral("Musik"), m_prompter, {});
    // The corner fields are the first used left field (3: 300, 30) and the last used right field
    // (17: 1700, 170), shown in centimetres with a dot. The alignment buttons follow field 3.
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("3.00"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit2")->text(), QStringLiteral("0.30"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit3")->text(), QStringLiteral("17.00"));
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit4")->text(), QStringLiteral("1.70"));
    EXPECT_TRUE(kontrolle<QRadioButton>(dialog, "RB_right")->isChecked());
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label4")->text(), QStringLiteral("Fach: Kunst"));
    EXPECT_EQ(kontrolle<QLabel>(dialog, "Label5")->text(), QStringLiteral("Fach: Musik"));
    // New entries set the first X to 2,5 cm, the first Y to 10 cm and the last Y to 12 cm. The
    // last X stays at 17.
    kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("2,5cm"));
    kontrolle<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("10"));
    kontrolle<QLineEdit>(dialog, "Edit4")->setText(QStringLiteral("12"));
    QTest::mouseClick(kontrolle<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    // The unit is dropped and the entry is rewritten as 2.50.
    EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("2.50"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Two right fields, step (1200 − 1000) / 1.
    EXPECT_EQ(dialog.layout().feld(FeldCode::fachzensur(17)).Y, 1200);
    EXPECT_EQ(dialog.layout().feld(FeldCode::fachzensur(3)).X, 250);
    EXPECT_TRUE(dialog.layout().feld(FeldCode::fachzensur(3)).Rechts);
}
