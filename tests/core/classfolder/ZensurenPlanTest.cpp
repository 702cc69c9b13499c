/*
 * Checks the pure layout rules of the grades page: when the compact layout applies, how the row
 * height is chosen, which column and row each occupied subject slot lands in, and the pixel
 * geometry of both layouts. The worked numbers trace each rule.
 */
#include "core/classfolder/ZensurenPlan.h"

#include <gtest/gtest.h>

// kompaktesLayout is true only when the first and third flags are false and the width is above
// 400. 400 itself is the boundary that still yields false.
TEST(GradesPagePlan, CompactOnlyForDigitsOnWidePagesWithoutTheOption) {
    EXPECT_TRUE(kompaktesLayout(false, 401, false));
    EXPECT_FALSE(kompaktesLayout(false, 400, false));
    EXPECT_FALSE(kompaktesLayout(true, 800, false));
    EXPECT_FALSE(kompaktesLayout(false, 800, true));
}

TEST(GradesPagePlan, RowHeightStepsDownUntilTheLongerColumnFits) {
    // 10 rows of a 21-pixel field: +20 needs 15 + 410 = 425.
    EXPECT_EQ(zeilenHoehe(21, 10, 425, true), 41);
    // One pixel short of 425, the +20 step no longer fits. The next step, 36 (21 + 15), needs 15 +
    // 10 × 36 = 375, which does.
    EXPECT_EQ(zeilenHoehe(21, 10, 424, true), 36);
    // 245 is exactly 15 + 10 × 23, so the smallest step fits with no pixel to spare.
    EXPECT_EQ(zeilenHoehe(21, 10, 15 + 230, true), 23);
    // Nothing fits: the smallest step.
    EXPECT_EQ(zeilenHoehe(21, 10, 100, true), 23);
    // Not compact: always field height + 5.
    EXPECT_EQ(zeilenHoehe(21, 10, 1000, false), 26);
}

// Eight occupied slots: 1, 2 and 5 below slot 11, and 11, 12, 13, 14 and 20 from slot 11 on.
// Compact needs max(3, 5) = 5 rows. Stacked needs all 8.
TEST(GradesPagePlan, CompactLayoutRestartsSlotsElevenToTwentyInTheRightColumn) {
    KlassenDaten d;
    d.reset();
    for (int slot : {1, 2, 5, 11, 12, 13, 14, 20})
        d.Faecher[slot - 1] = {1, QStringLiteral("Fach %1").arg(slot)};
    const ZensurenPlan kompakt = zensurenPlan(d, true);
    EXPECT_EQ(kompakt.zeilen, 5);
    // ZensurPlatz reads as {slot, column, row}: slot 5 is the third occupied slot, so row 2 of
    // column 0.
    EXPECT_EQ(kompakt.plaetze[2], (ZensurPlatz{5, 0, 2}));
    // Slot 11 starts column 1 at row 0, even though three rows are already taken in column 0.
    EXPECT_EQ(kompakt.plaetze[3], (ZensurPlatz{11, 1, 0}));
    EXPECT_EQ(kompakt.plaetze[7], (ZensurPlatz{20, 1, 4}));

    const ZensurenPlan untereinander = zensurenPlan(d, false);
    EXPECT_EQ(untereinander.zeilen, 8);
    // Without the compact layout, each slot stays in column 0 and its row is its position among
    // the occupied slots.
    EXPECT_EQ(untereinander.plaetze[3], (ZensurPlatz{11, 0, 3}));
    EXPECT_EQ(untereinander.plaetze[7], (ZensurPlatz{20, 0, 7}));
}

TEST(GradesPagePlan, GeometryOfBothLayouts) {
    // Normal layout: both label columns end at 300, and each row is the field height 21 plus 5.
    // The scroll height is 8 × 26 + 15 − 8 = 215.
    const ZensurenGeometrie normal = zensurenGeometrie(600, 400, 21, 40, false, 8);
    EXPECT_EQ(normal.feldBreite, 150);
    EXPECT_EQ(normal.labelEndeLinks, 300);
    EXPECT_EQ(normal.labelEndeRechts, 300);
    EXPECT_EQ(normal.zeilenHoehe, 26);
    EXPECT_EQ(normal.scrollHoehe, 8 * 26 + 15 - 8);

    const ZensurenGeometrie kompakt = zensurenGeometrie(600, 400, 21, 40, true, 5);
    // In the compact layout the left labels end one field width earlier (300 − 45 = 255). The
    // right labels end at 600 − 45 − 27 = 528. The row height of 41 is zeilenHoehe's largest step,
    // 21 + 20.
    EXPECT_EQ(kompakt.feldBreite, 45);
    EXPECT_EQ(kompakt.labelEndeLinks, 255);
    EXPECT_EQ(kompakt.labelEndeRechts, 600 - 45 - 27);
    EXPECT_EQ(kompakt.zeilenHoehe, 41);
}
