// The name dialog of text blocks.
#include "ui/textblocks/TTitelDlg.h"
#include "ui/support/Kontrolle.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Three separate dialogs cover the three ways of leaving. Button1 accepts with the edited name,
// while Button2 and Escape leave ergebnis at "non".
TEST(TTitelDlg, OkGivesTheNameAndEverythingElseGivesNon) {
    {
        TTitelDlg dialog(QStringLiteral("Fleiß"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Textbaustein neu/ändern"));
        EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(),
                  QStringLiteral("Der Name für den Textbaustein:    "));
        EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("Fleiß"));
        EXPECT_EQ(kontrolle<QLineEdit>(dialog, "Edit1")->maxLength(), 45);
        EXPECT_TRUE(kontrolle<QPushButton>(dialog, "Button1")->isDefault());
        // Before any button is pressed ergebnis already reads "non", so a dialog left without
        // Button1 reports no name.
        EXPECT_EQ(dialog.ergebnis(), QStringLiteral("non"));
        dialog.show();
        // Selecting all first makes the typed keys replace the preset "Fleiß" rather than add to
        // it.
        kontrolle<QLineEdit>(dialog, "Edit1")->selectAll();
        // The typed "<" and ">" never reach the edit, so "Fleiß <2>" arrives as "Fleiß 2".
        QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit1"), QStringLiteral("Fleiß <2>"));
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        // The separators of the script editor cannot be typed.
        EXPECT_EQ(dialog.ergebnis(), QStringLiteral("Fleiß 2"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        TTitelDlg dialog(QStringLiteral("Fleiß"));
        dialog.show();
        QTest::keyClicks(kontrolle<QLineEdit>(dialog, "Edit1"), QStringLiteral("Neu"));
        QTest::mouseClick(kontrolle<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        EXPECT_EQ(dialog.ergebnis(), QStringLiteral("non"));
    }
    {
        // The preset name is empty here, and Escape pressed in the line edit still rejects the
        // whole dialog.
        TTitelDlg dialog{QString()};
        dialog.show();
        QTest::keyClick(kontrolle<QLineEdit>(dialog, "Edit1"), Qt::Key_Escape);
        EXPECT_EQ(dialog.ergebnis(), QStringLiteral("non"));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}
