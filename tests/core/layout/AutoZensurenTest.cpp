/*
 * AutoZensuren lays out the subject grade fields fachzensur(1..20) in two columns, 1 to 10 left
 * and 11 to 20 right. It works from a top-left and a bottom-right corner given in cm and stored in
 * hundredths of a cm, e.g. "2,5" becomes 250. The row step comes from the used fields of the right
 * column, and the left column uses the same step even if that runs longer. Unused fields stay
 * where they are. With fewer than two used right fields, anwenden returns a message and changes
 * nothing. Helpers normalise typed entries, switch on fields of active subjects and find the first
 * and last used field.
 */
#include "core/layout/AutoZensuren.h"

#include "core/layout/DesignerFixture.h"
#include "core/layout/FeldCode.h"

#include <gtest/gtest.h>

namespace {

// Every grade field is placed at (7, 9) so that fields left alone by anwenden are easy to spot.
TFormularLayout withUsedGrades(const QList<int>& used) {
    TFormularLayout layout = designerLayout();
    for (int n = 1; n <= 20; ++n) {
        TFeldPos pos = layout.feld(FeldCode::fachzensur(n));
        pos.Benutzen = used.contains(n);
        pos.X = 7;
        pos.Y = 9;
        layout.setFeld(FeldCode::fachzensur(n), pos);
    }
    return layout;
}

// Each entry goes through the same clamping as user input, is scaled by 100 and rounded, e.g. "10"
// becomes 1000.
AutoZensuren::Vorgabe vorgabe(const QString& x1, const QString& y1, const QString& x2,
                              const QString& y2, TFeldPos::Ausrichtung a) {
    AutoZensuren::Vorgabe v;
    v.x1 = qRound(AutoZensuren::eingabe(x1, AutoZensuren::kMaxLinks) * 100);
    v.y1 = qRound(AutoZensuren::eingabe(y1, AutoZensuren::kMaxOben) * 100);
    v.x2 = qRound(AutoZensuren::eingabe(x2, AutoZensuren::kMaxLinks) * 100);
    v.y2 = qRound(AutoZensuren::eingabe(y2, AutoZensuren::kMaxOben) * 100);
    v.ausrichtung = a;
    return v;
}

} // namespace

TEST(AutoZensuren, TwoColumnsOfTenWithTheStepOfTheRightColumn) {
    QList<int> all;
    for (int n = 1; n <= 20; ++n)
        all << n;
    TFormularLayout layout = withUsedGrades(all);
    const auto v = vorgabe("2,5", "10", "12", "18", TFeldPos::Ausrichtung::Zentriert);
    // All ten right fields are used between y 1000 and 1800: 800 / 9 is about 88.9, and the step
    // is 88.
    EXPECT_EQ(AutoZensuren::schritt(layout, v), 88);
    // anwenden returns no message on success.
    ASSERT_FALSE(AutoZensuren::anwenden(layout, v));
    for (int g = 0; g < 10; ++g) {
        const TFeldPos left = layout.feld(FeldCode::fachzensur(1 + g));
        const TFeldPos right = layout.feld(FeldCode::fachzensur(11 + g));
        EXPECT_EQ(left.X, 250);
        EXPECT_EQ(right.X, 1200);
        EXPECT_EQ(left.Y, 1000 + 88 * g);
        EXPECT_EQ(right.Y, 1000 + 88 * g);
        // Choosing Zentriert also clears Links and Rechts.
        EXPECT_TRUE(left.Zentriert && !left.Links && !left.Rechts);
        EXPECT_TRUE(right.Zentriert && !right.Links && !right.Rechts);
    }
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(2)).Y, 1088); // 108,8 mm
    // The elective grade fields get the same alignment.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(layout.feld(FeldCode::wahlpflichtZensur(n)).Zentriert);
        EXPECT_TRUE(layout.feld(FeldCode::wahlfreiZensur(n)).Zentriert);
        EXPECT_FALSE(layout.feld(FeldCode::wahlfreiZensur(n)).Links);
        // Only the alignment of the electives changes.
        EXPECT_EQ(layout.feld(FeldCode::wahlfreiZensur(n)).X, 0);
    }
}

TEST(AutoZensuren, UnusedFieldsKeepTheirPlaceAndTheLeftColumnMayRunLonger) {
    TFormularLayout layout = withUsedGrades({1, 3, 4, 5, 6, 12, 15, 19});
    const auto v = vorgabe("2", "10", "12", "14", TFeldPos::Ausrichtung::Rechts);
    ASSERT_FALSE(AutoZensuren::anwenden(layout, v));
    // Three fields on the right: step 400 / 2 = 200.
    const QList<int> leftUsed = {1, 3, 4, 5, 6};
    for (int g = 0; g < leftUsed.size(); ++g)
        EXPECT_EQ(layout.feld(FeldCode::fachzensur(leftUsed[g])).Y, 1000 + 200 * g);
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(6)).Y, 1800); // below the lower right
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(19)).Y, 1400);
    // Unused fields keep the (7, 9) given by withUsedGrades.
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(2)).Y, 9);
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(2)).X, 7);
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(20)).X, 7);
}

TEST(AutoZensuren, FewerThanTwoRightFieldsIsRefusedAndChangesNothing) {
    // One right field (11), only left fields, or none at all.
    for (const QList<int>& used : {QList<int>{1, 2, 3, 11}, QList<int>{1, 2}, QList<int>{}}) {
        TFormularLayout layout = withUsedGrades(used);
        const TFormularLayout before = layout;
        const auto message = AutoZensuren::anwenden(
            layout, vorgabe("2", "10", "12", "18", TFeldPos::Ausrichtung::Links));
        ASSERT_TRUE(message);
        EXPECT_EQ(*message, AutoZensuren::zuWenigeFelder());
        EXPECT_TRUE(message->text.contains(QStringLiteral("mindestens zwei")));
        // A refusal must leave the layout unchanged.
        EXPECT_EQ(layout, before);
    }
}

// eingabe accepts a comma or a point, drops trailing letters and turns negative or unreadable
// input into 0. It cuts at the limit, so 35 becomes 30.00 and 22,5 becomes 22.00. Only the first
// point counts as the decimal mark: "1.2.3" gives 1.23.
TEST(AutoZensuren, EntriesAreNormalisedAndLimited) {
    struct Case {
        QString entry;
        double max;
        QString shown;
    };
    const Case cases[] = {
        {"35", AutoZensuren::kMaxOben, "30.00"},   {"2,5cm", AutoZensuren::kMaxLinks, "2.50"},
        {"", AutoZensuren::kMaxLinks, "0.00"},     {"-3", AutoZensuren::kMaxLinks, "0.00"},
        {"3-", AutoZensuren::kMaxLinks, "0.00"},   {"22,5", AutoZensuren::kMaxLinks, "22.00"},
        {"1.2.3", AutoZensuren::kMaxOben, "1.23"}, {"x", AutoZensuren::kMaxOben, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoZensuren::zweiStellen(AutoZensuren::eingabe(c.entry, c.max)), c.shown)
            << c.entry.toStdString();
}

TEST(AutoZensuren, CallerSwitchesOnActiveSubjectsAndFindsTheCorners) {
    const TKlasse klasse = designerKlasse(); // subjects 1, 2, 13 active
    TFormularLayout layout = withUsedGrades({5, 20});
    // Active subjects are switched on in addition to the already used 5 and 20.
    AutoZensuren::aktiveFaecherEinschalten(layout, klasse.Daten);
    for (int n : {1, 2, 5, 13, 20})
        EXPECT_TRUE(layout.feld(FeldCode::fachzensur(n)).Benutzen) << n;
    EXPECT_FALSE(layout.feld(FeldCode::fachzensur(14)).Benutzen); // inactive stays off
    // obenLinks and untenRechts give the numbers of the first and last used grade field.
    EXPECT_EQ(AutoZensuren::obenLinks(layout), 1);
    EXPECT_EQ(AutoZensuren::untenRechts(layout), 20);

    const TFormularLayout none = withUsedGrades({});
    // With no field in use they return 10 and 11.
    EXPECT_EQ(AutoZensuren::obenLinks(none), 10);
    EXPECT_EQ(AutoZensuren::untenRechts(none), 11);
}
