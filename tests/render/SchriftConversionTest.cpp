/*
 * Checks the conversions between the stored font and colour records and Qt's QFont and QColor. In
 * stored colours the low byte is red, and flag values in the top byte turn into plain colours.
 * Unknown or Windows font faces resolve to installed families. TSchriftMem and QFont convert in
 * both directions, truncating, rounding and clamping to the limits of the record.
 */
#include "render/SchriftConversion.h"
#include "render/FontResolver.h"
#include "render/WindowsColor.h"

#include <gtest/gtest.h>

TEST(WindowsColor, LowByteIsRed) {
    struct Case {
        qint32 stored;
        QColor color;
    };
    // Each case pairs a stored value with the QColor it must convert to.
    const Case cases[] = {
        {0x000000, QColor(0, 0, 0)},           {0x0000FF, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},         // blue, the default of the line options
        {8388608, QColor(0, 0, 128)},          // "dunkelblau"
        {32896, QColor(128, 128, 0)},          // "ocker"
        {0x02FF0000, QColor(0, 0, 255)},       // palette-relative RGB
        {qint32(0xFF000008), QColor(0, 0, 0)}, // system colour "window text"
        {0x1FFFFFFF, QColor(0, 0, 0)},         // "none"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsColor::toQColor(c.stored), c.color) << c.stored;
        // Only values with a zero top byte round-trip: 0x02FF0000 becomes blue, but blue converts
        // back to 0xFF0000, not to the flagged value.
        if ((quint32(c.stored) >> 24) == 0)
            EXPECT_EQ(WindowsColor::fromQColor(c.color), c.stored);
    }
}

TEST(FontResolver, WindowsFacesFallBackToCloseInstalledFaces) {
    struct Case {
        const char* face;
        const char* family;
    };
    // Expected fallback families for faces that are not installed; an unknown name or an empty
    // name falls back to DejaVu Sans.
    const Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Black", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Georgia", "DejaVu Serif"},
        {"Consolas", "DejaVu Sans Mono"},
        {"Comic Sans MS", "DejaVu Sans"},
        {"Gibt es nicht", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"liberation serif", "Liberation Serif"}, // installed: any case
        {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        const QString face = QString::fromUtf8(c.face);
        // A machine that has the face itself prints with it.
        const QString expected =
            FontResolver::isInstalled(face) ? face : QString::fromUtf8(c.family);
        // Family names are compared without case, matching the "liberation serif" case, which must
        // resolve to an installed family.
        EXPECT_EQ(FontResolver::family(face).toLower(), expected.toLower()) << c.face;
    }
    // The fallback families must exist, or the table above would prove nothing.
    EXPECT_TRUE(FontResolver::isInstalled(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(FontResolver::isInstalled(QStringLiteral("DejaVu Sans")));
}

TEST(SchriftConversion, StoredFontAndQFontRoundTrip) {
    TSchriftMem schrift =
        TSchriftMem::make(QStringLiteral("Times New Roman"), 12, true, false, 0x0000FF);
    schrift.underline = 1;
    const QFont font = SchriftConversion::toQFont(schrift);
    // toQFont does not keep the stored name as it is; it goes through FontResolver, so the family
    // is the installed substitute.
    EXPECT_EQ(font.family(), FontResolver::family(QStringLiteral("Times New Roman")));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    // Stored 0x0000FF is red because the low byte holds red.
    EXPECT_EQ(SchriftConversion::color(schrift), QColor(255, 0, 0));

    QFont chosen(QStringLiteral("A Very Long Font Family Name Beyond Thirty-One"));
    chosen.setPointSizeF(10.6);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    const TSchriftMem stored = SchriftConversion::fromQFont(chosen, QColor(0, 128, 0));
    // Names are cut to 31 characters: "A Very Long Font Family Name Be" is exactly 31.
    EXPECT_EQ(stored.name, QStringLiteral("A Very Long Font Family Name Be"));
    // A fractional point size is rounded: 10.6 is stored as 11.
    EXPECT_EQ(stored.size, 11);
    EXPECT_EQ(stored.bold, 0);
    EXPECT_EQ(stored.italic, 1);
    EXPECT_EQ(stored.strikeOut, 1);
    // Green 128 goes to the middle byte: 128 * 256 = 32768.
    EXPECT_EQ(stored.color, 32768); // "dunkelgrün"

    QFont huge(QStringLiteral("Arial"));
    huge.setPointSize(400);
    // Sizes above the record's range are clamped: 400 points are stored as 255.
    EXPECT_EQ(SchriftConversion::fromQFont(huge, Qt::black).size, 255);
    // A damaged record without a size still gives a usable font.
    EXPECT_EQ(SchriftConversion::toQFont(TSchriftMem()).pointSize(), 10);
}
