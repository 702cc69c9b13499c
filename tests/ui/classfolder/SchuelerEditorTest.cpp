// The pupil editor on its own: pages from the class data, a pupil shown and
// read back.
#include "ui/classfolder/SchuelerEditor.h"

#include "core/classfolder/SectionPages.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/Kontrolle.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

KlassenDaten daten() {
    TKlasse k;
    k.reset();
    KlassenDaten d = k.Daten;
    d.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
    d.Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
    d.Ueberschrift[1] = QStringLiteral("Zensuren");
    d.Ueberschrift[2] = QStringLiteral("Bemerkungen");
    d.KurseUnterstuetzen = 1;
    d.Faecher[0] = {1, QStringLiteral("Deutsch")};
    d.Wahlpflichtkurse[0] = QStringLiteral("Chor");
    return d;
}

TEST(SchuelerEditor, PagesFollowTheClassDataWithoutAPageChangeSignal) {
    SchuelerEditor editor;
    QSignalSpy wechsel(&editor, &QTabWidget::currentChanged);
    editor.seitenEinrichten(daten(), false);
    EXPECT_EQ(wechsel.count(), 0);
    ASSERT_EQ(editor.count(), 4);
    EXPECT_EQ(editor.widget(1), kontrolle<QWidget>(editor, "TabSheet9"));
    EXPECT_EQ(editor.widget(2), kontrolle<QWidget>(editor, "TabSheet10"));
    EXPECT_EQ(editor.seite(), 1);
    EXPECT_EQ(editor.aktiverTextBox(), kontrolle<SectionTextBox>(editor, "Memo1"));

    // A page the folder does not show is still found by name, and hidden.
    QWidget* zwei = kontrolle<QWidget>(editor, "TabSheet2");
    ASSERT_NE(zwei, nullptr);
    EXPECT_EQ(editor.indexOf(zwei), -1);
    EXPECT_FALSE(zwei->isVisibleTo(&editor));

    editor.aktiviereSeite(kSeiteZensuren);
    EXPECT_EQ(editor.seite(), kSeiteZensuren);
    EXPECT_EQ(editor.aktiverTextBox(), nullptr);
    editor.aktiviereSeite(2); // not shown: stays
    EXPECT_EQ(editor.seite(), kSeiteZensuren);
}

// What is shown comes back as it was, with the course flags following the
// course names and the texts taken from where the caller says.
TEST(SchuelerEditor, AShownPupilComesBackFromTheControls) {
    SchuelerEditor editor;
    editor.seitenEinrichten(daten(), false);
    TKindMem kind;
    kind.Belegt = 1;
    kind.Vorname = QStringLiteral("Anna");
    kind.Abschnitte[0].Text = QStringLiteral("Zeile eins\r\nZeile zwei");
    kind.Zensuren[0] = QStringLiteral("2");
    kind.Wahlpflicht[0] = {0, QStringLiteral("Chor"), QStringLiteral("1")};
    editor.zeigen(kind);

    TKindMem zurueck =
        editor.ausFeldern(kind, [&](int i) { return editor.Memo[size_t(i)]->recordText(); });
    EXPECT_EQ(zurueck.Abschnitte[0].Text, kind.Abschnitte[0].Text);
    EXPECT_FALSE(zurueck.Zensuren[0].isEmpty());
    EXPECT_EQ(zurueck.Zensuren[0], kontrolle<GradeField>(editor, "Edit100")->text());
    EXPECT_EQ(zurueck.Wahlpflicht[0].Kurs, QStringLiteral("Chor"));
    EXPECT_EQ(zurueck.Wahlpflicht[0].Gewaehlt, 1);
    EXPECT_EQ(editor.zeichenSumme(), kind.Abschnitte[0].Text.size());

    // Typed into a course box: the name is trimmed.
    kontrolle<QComboBox>(editor, "ComboBox2")->setEditText(QStringLiteral("  Schach "));
    zurueck = editor.ausFeldern(kind, [](int) { return QStringLiteral("x"); });
    EXPECT_EQ(zurueck.Wahlpflicht[1].Kurs, QStringLiteral("Schach"));
    EXPECT_EQ(zurueck.Wahlpflicht[1].Gewaehlt, 1);
    EXPECT_EQ(zurueck.Abschnitte[7].Text, QStringLiteral("x"));

    editor.leeren();
    zurueck = editor.ausFeldern(kind, [&](int i) { return editor.Memo[size_t(i)]->recordText(); });
    EXPECT_EQ(zurueck.Abschnitte[0].Text, QString());
    EXPECT_EQ(zurueck.Wahlpflicht[0].Gewaehlt, 0);
    EXPECT_EQ(zurueck.Zensuren[0], QString());
}

} // namespace
