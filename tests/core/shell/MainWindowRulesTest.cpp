/*
 * Pins the main window's layout rules and the start-up screen warning with fixed numbers, so each
 * expected value is a worked example of a rule. The minimum width grows one pixel per pixel of
 * block list width (150 gives 640, 300 gives 790), and the minimum height stays 450. The last test
 * shows that a list width read from a damaged settings record is held inside that range before it
 * reaches the rule. No test shares state with another; each calls static functions directly.
 */
#include "core/shell/MainWindowRules.h"
#include "core/settings/SettingsRecord.h"
#include "core/shell/StartMessages.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MainWindowRules, MinimumSizeFollowsTheListWidth) {
    EXPECT_EQ(MainWindowRules::minimumSize(150, false), QSize(640, 450));
    EXPECT_EQ(MainWindowRules::minimumSize(300, false), QSize(790, 450));
    EXPECT_EQ(MainWindowRules::minimumSize(150, true), QSize(490, 450));
    // Collapsed, the stored width no longer counts: the effective width is -10 and the minimum
    // width is 490.
    EXPECT_EQ(MainWindowRules::effectiveListWidth(150, true), -10);
    EXPECT_EQ(MainWindowRules::effectiveListWidth(120, false), 120);
}

TEST(MainWindowRules, CopyButtonCaptionShrinksWithTheLists) {
    struct Case {
        int width;
        const char* caption;
    };
    // The caption steps down at two edges: 140 and more keeps the full text, 90 to 139 gives the
    // short one, and below 90 the button is empty.
    for (const Case& c : {Case{150, "Kopie in Liste"}, Case{140, "Kopie in Liste"},
                          Case{139, "Kopie"}, Case{90, "Kopie"}, Case{89, ""}, Case{50, ""}}) {
        EXPECT_EQ(MainWindowRules::inFachListeCaption(c.width), QString::fromUtf8(c.caption))
            << c.width;
    }
}

TEST(MainWindowRules, HeightModesSwitchAt610And710) {
    EXPECT_FALSE(MainWindowRules::tallLayout(609));
    EXPECT_TRUE(MainWindowRules::tallLayout(610));
    EXPECT_FALSE(MainWindowRules::veryTallLayout(709));
    EXPECT_TRUE(MainWindowRules::veryTallLayout(710));
    EXPECT_FALSE(MainWindowRules::gaugeVisible(29));
    EXPECT_TRUE(MainWindowRules::gaugeVisible(30));
}

TEST(MainWindowRules, ScreenCheckAcceptsExactly720By470) {
    // Both sides must reach the limit; one pixel short on either side is enough to warn.
    EXPECT_FALSE(MainWindowRules::screenTooSmall(QSize(720, 470)));
    EXPECT_TRUE(MainWindowRules::screenTooSmall(QSize(719, 470)));
    EXPECT_TRUE(MainWindowRules::screenTooSmall(QSize(720, 469)));
    EXPECT_FALSE(MainWindowRules::screenTooSmall(QSize(1920, 1080)));
}

TEST(MainWindowRules, CaptionHasThreeBlanksBeforeTheProgramName) {
    const QString caption = MainWindowRules::windowCaption();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("   Klassenpilot 1.0")));
    EXPECT_FALSE(caption.endsWith(QStringLiteral("    Klassenpilot 1.0")));
}

TEST(StartMessages, ScreenWarningNamesTheFoundSize) {
    // The warning quotes the size that was found, here 719 x 470, not the required one.
    const Message m = StartMessages::screenWarning(QSize(719, 470));
    EXPECT_EQ(m.kind, Message::Kind::Warning);
    const QString cr(kCR);
    EXPECT_EQ(m.text,
              "Die Systemvoraussetzungen werden nicht erfüllt !" + cr + cr +
                  "Um mit dem Klassenpiloten normal arbeiten zu können, benötigen" + cr +
                  "Sie mindestens eine Bildschirmauflösung von 800 x 600 Bildpunkten." + cr +
                  "Die eingestellte Bildschirmauflösung beträgt jedoch nur 719 x 470." + cr + cr +
                  "In dieser Auflösung ist nur ein eingeschränktes Arbeiten und Drucken möglich." +
                  cr + "Möchten Sie den Klassenpiloten trotzdem starten ?");
}

// The list width comes from Settings.bin; a damaged file holds any number,
// and the window still gets a minimum size a screen can have.
TEST(MainWindowRules, MinimumSizeFromADamagedListWidth) {
    struct Case {
        qint32 stored;
        int width;
    };
    for (const Case& c : {Case{std::numeric_limits<qint32>::max(), 790}, Case{301, 790},
                          Case{-150, 540}, Case{std::numeric_limits<qint32>::min(), 540}}) {
        QByteArray bytes = SettingsRecord::defaults(QStringLiteral("/tmp")).bytes();
        // Overwrites the four bytes at offset 1092, least significant byte first; per the expected
        // sizes, anything above 300 yields the 790 of width 300, and anything below the range
        // yields 540.
        for (int i = 0; i < 4; ++i)
            bytes[1092 + i] = char((quint32(c.stored) >> (8 * i)) & 0xFF);
        const SettingsRecord settings = SettingsRecord::fromBytes(bytes);
        EXPECT_EQ(MainWindowRules::minimumSize(settings.blockListWidth(), false),
                  QSize(c.width, 450))
            << c.stored;
    }
}
