#include "core/texttools/UndoHistory.h"

#include <gtest/gtest.h>

namespace {

// A snapshot of pupil `slot` on page `seite` whose first section text is `text`.
TUndoBuf schritt(int slot, int seite, const QString& text) {
    TUndoBuf buf;
    buf.Schueler = slot;
    buf.Seite = seite;
    buf.Kind.Belegt = 1;
    buf.Kind.Vorname = QStringLiteral("Anna");
    buf.Kind.Abschnitte[0].Text = text;
    return buf;
}

QString nummer(int n) {
    return QStringLiteral("Schritt %1").arg(n);
}

TEST(UndoHistory, StartsEmpty) {
    UndoHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.stepJustRecorded());
    EXPECT_FALSE(history.undo().has_value());
    EXPECT_FALSE(history.redo().has_value());
}

TEST(UndoHistory, UndoWalksBackAndRedoForward) {
    UndoHistory history;
    history.record(schritt(1, 1, QStringLiteral("A")));
    history.record(schritt(2, 3, QStringLiteral("B")));
    history.record(schritt(1, 9, QStringLiteral("C")));
    EXPECT_TRUE(history.stepJustRecorded());
    EXPECT_FALSE(history.canRedo());

    // Undo hands back the newest step first (the window records the present
    // just before, so this is the state it already shows).
    EXPECT_EQ(history.undo(), schritt(1, 9, QStringLiteral("C")));
    EXPECT_FALSE(history.stepJustRecorded());
    EXPECT_EQ(history.undo(), schritt(2, 3, QStringLiteral("B")));
    EXPECT_EQ(history.undo(), schritt(1, 1, QStringLiteral("A")));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo().has_value());

    // The first redo restores what the last undo restored, then onwards.
    EXPECT_TRUE(history.canRedo());
    EXPECT_EQ(history.redo(), schritt(1, 1, QStringLiteral("A")));
    EXPECT_EQ(history.redo(), schritt(2, 3, QStringLiteral("B")));
    EXPECT_EQ(history.redo(), schritt(1, 9, QStringLiteral("C")));
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo().has_value());
    EXPECT_TRUE(history.canUndo());
}

TEST(UndoHistory, RecordingAfterUndoCutsOffRedo) {
    UndoHistory history;
    for (int n = 1; n <= 5; ++n)
        history.record(schritt(1, 1, nummer(n)));
    history.undo();
    history.undo();
    history.undo();
    ASSERT_TRUE(history.canRedo());
    EXPECT_EQ(history.top(), 2);

    history.record(schritt(1, 1, QStringLiteral("neu")));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.top(), 3);
    EXPECT_EQ(history.limit(), 3);
    EXPECT_EQ(history.undo(), schritt(1, 1, QStringLiteral("neu")));
    EXPECT_EQ(history.undo(), schritt(1, 1, nummer(2)));

    // A recording equal to the newest step is not stored again, yet it still
    // counts as a recording: redo is gone as well.
    history.redo();
    history.undo();
    ASSERT_TRUE(history.canRedo());
    history.record(schritt(1, 1, nummer(2)));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.top(), 2);
}

TEST(UndoHistory, ARepeatedSnapshotIsStoredOnce) {
    UndoHistory history;
    history.record(schritt(1, 1, QStringLiteral("A")));
    history.record(schritt(1, 1, QStringLiteral("A")));
    EXPECT_EQ(history.top(), 1);
    // Another page or another pupil is another step.
    history.record(schritt(1, 2, QStringLiteral("A")));
    history.record(schritt(2, 2, QStringLiteral("A")));
    EXPECT_EQ(history.top(), 3);
    history.record(schritt(1, 1, QStringLiteral("A")));
    EXPECT_EQ(history.top(), 4);
}

TEST(UndoHistory, AFullHistoryDropsTheOldestTwoHundredSteps) {
    UndoHistory history;
    for (int n = 1; n <= 999; ++n)
        history.record(schritt(1 + n % 40, 1 + n % 8, nummer(n)));
    EXPECT_EQ(history.top(), 999);

    history.record(schritt(7, 2, nummer(1000)));
    EXPECT_EQ(history.top(), 800);
    EXPECT_EQ(history.limit(), 800);
    // The newest 799 of the old steps in their order, then the new one.
    EXPECT_EQ(history.step(1), schritt(1 + 201 % 40, 1 + 201 % 8, nummer(201)));
    EXPECT_EQ(history.step(799), schritt(1 + 999 % 40, 1 + 999 % 8, nummer(999)));
    EXPECT_EQ(history.step(800), schritt(7, 2, nummer(1000)));

    int zurueck = 0;
    std::optional<TUndoBuf> letzter;
    while (history.canUndo()) {
        letzter = history.undo();
        ++zurueck;
    }
    EXPECT_EQ(zurueck, 800);
    EXPECT_EQ(letzter, schritt(1 + 201 % 40, 1 + 201 % 8, nummer(201)));

    // Recording on goes on filling from step 1 after undoing everything.
    history.record(schritt(3, 3, QStringLiteral("danach")));
    EXPECT_EQ(history.top(), 1);
    EXPECT_FALSE(history.canRedo());
}

TEST(UndoHistory, TheOverflowRuleRepeatsEveryTwoHundredSteps) {
    UndoHistory history;
    for (int n = 1; n <= 1199; ++n)
        history.record(schritt(1, 1, nummer(n)));
    EXPECT_EQ(history.top(), 999);
    EXPECT_EQ(history.step(1).Kind.Abschnitte[0].Text, nummer(201));
    history.record(schritt(1, 1, nummer(1200)));
    EXPECT_EQ(history.top(), 800);
    EXPECT_EQ(history.step(1).Kind.Abschnitte[0].Text, nummer(401));
    EXPECT_EQ(history.step(800).Kind.Abschnitte[0].Text, nummer(1200));
}

TEST(UndoHistory, ResetForgetsEverything) {
    UndoHistory history;
    history.record(schritt(1, 1, QStringLiteral("A")));
    history.record(schritt(1, 1, QStringLiteral("B")));
    history.undo();
    history.reset();
    EXPECT_EQ(history.top(), 0);
    EXPECT_EQ(history.limit(), 0);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.stepJustRecorded());
    // A step recorded after a reset is not compared with forgotten ones.
    history.record(schritt(1, 1, QStringLiteral("B")));
    EXPECT_EQ(history.top(), 1);
}

TEST(UndoHistory, ASnapshotSharesTheTextsOfTheLiveRecord) {
    TKlasse klasse;
    TKindMem& kind = klasse.Kinder[3];
    kind.Belegt = 1;
    kind.Abschnitte[4].Text = QString(1275, QLatin1Char('x'));

    UndoHistory history;
    TUndoBuf buf;
    buf.Schueler = 3;
    buf.Seite = 5;
    buf.Kind = kind;
    history.record(buf);
    EXPECT_EQ(history.step(1).Kind.Abschnitte[4].Text.constData(),
              kind.Abschnitte[4].Text.constData());

    // Changing the live text leaves the snapshot as it was.
    kind.Abschnitte[4].Text[0] = QLatin1Char('y');
    EXPECT_EQ(history.step(1).Kind.Abschnitte[4].Text, QString(1275, QLatin1Char('x')));
}

} // namespace
