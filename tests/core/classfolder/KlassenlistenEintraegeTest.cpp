#include "core/classfolder/KlassenlistenEintraege.h"

#include <gtest/gtest.h>

namespace {

void schueler(TKlasse& klasse, int slot, const char* vor, const char* nach, const char* datum) {
    TKindMem& kind = klasse.Kinder[size_t(slot)];
    kind.Belegt = 1;
    kind.Vorname = QString::fromUtf8(vor);
    kind.Nachname = QString::fromUtf8(nach);
    kind.Geburtsdatum = QString::fromUtf8(datum);
}

} // namespace

// Every entry finds its own pupil; two pupils of the same name are told
// apart by the date of birth, and by a number where that does not help.
TEST(KlassenlistenEintraege, EachEntryKeepsItsSlotAndSameNamesAreToldApart) {
    TKlasse klasse;
    klasse.reset();
    klasse.Daten.SchuelerAnzahl = 7;
    schueler(klasse, 1, "Anna", "Berg", "12.03.2016");
    schueler(klasse, 2, "Ben", "Äbisch", "01.01.2016");
    schueler(klasse, 3, "Anna", "Berg", "05.06.2015");
    schueler(klasse, 4, "Cem", "Uz", "02.02.2016");
    schueler(klasse, 5, "Cem", "Uz", "02.02.2016");
    schueler(klasse, 6, "Cem", "Uz", "");
    schueler(klasse, 7, "Dana", "Berg", "02.02.2016");
    const QList<KlassenlistenEintrag> erwartet = {
        {QStringLiteral("Äbisch, Ben"), 2},
        {QStringLiteral("Berg, Anna (05.06.2015)"), 3},
        {QStringLiteral("Berg, Anna (12.03.2016)"), 1},
        {QStringLiteral("Berg, Dana"), 7},
        {QStringLiteral("Uz, Cem (02.02.2016, Nr. 1)"), 4},
        {QStringLiteral("Uz, Cem (02.02.2016, Nr. 2)"), 5},
        {QStringLiteral("Uz, Cem (Nr. 3)"), 6},
    };
    EXPECT_EQ(klassenlistenEintraege(klasse, NamensFolge::NachnameVorname), erwartet);

    // The other name order; a pupil not in use is not listed.
    klasse.Kinder[4].Belegt = 0;
    const QList<KlassenlistenEintrag> vornamen =
        klassenlistenEintraege(klasse, NamensFolge::VornameNachname);
    ASSERT_EQ(vornamen.size(), 6);
    EXPECT_EQ(vornamen[0], (KlassenlistenEintrag{QStringLiteral("Anna Berg (05.06.2015)"), 3}));
    EXPECT_EQ(vornamen[3], (KlassenlistenEintrag{QStringLiteral("Cem Uz (02.02.2016)"), 5}));
    EXPECT_EQ(vornamen[4], (KlassenlistenEintrag{QStringLiteral("Cem Uz (Nr. 2)"), 6}));
}
