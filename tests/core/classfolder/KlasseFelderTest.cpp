#include "core/classfolder/KlasseFelder.h"

#include "core/common/Satzkodierung.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <span>

namespace {

struct Tabelle {
    const char* name;
    std::span<const Satzfeld> felder;
    qsizetype groesse;
};

const Tabelle kTabellen[] = {
    {"KlassenDaten", KlasseFelder::kKlassenDaten, KlasseFelder::kKlassenDatenGroesse},
    {"TKindMem", KlasseFelder::kKind, KlasseFelder::kKindGroesse},
    {"TFach", KlasseFelder::kFach, 82},
    {"TVariablesFach", KlasseFelder::kVariablesFach, 82},
    {"TBewertungMem", KlasseFelder::kBewertung, 1281},
    {"TWFPZensurenMem", KlasseFelder::kKurs, 108},
};

// Every element of every field, nested records included, with its absolute
// offset in the record and its address in the struct.
void jedesElement(std::span<const Satzfeld> felder, void* satz, qsizetype basis,
                  const std::function<void(const Satzfeld&, qsizetype, void*)>& tun) {
    for (const Satzfeld& f : felder) {
        for (int i = 0; i < f.elemente(); ++i) {
            void* wert = f.wert(satz, i);
            if (f.art == Feldart::Satz)
                jedesElement(f.unterfelder, wert, basis + f.elementOffset(i), tun);
            else
                tun(f, basis + f.elementOffset(i), wert);
        }
    }
}

// Gives every element a value of its own, derived from its offset.
void fuellen(std::span<const Satzfeld> felder, void* satz) {
    jedesElement(felder, satz, 0, [](const Satzfeld& f, qsizetype at, void* wert) {
        switch (f.art) {
        case Feldart::Byte:
            *static_cast<quint8*>(wert) = quint8(at % 251 + 1);
            break;
        case Feldart::Int32:
            *static_cast<qint32*>(wert) = qint32(at * 1000 + 7);
            break;
        case Feldart::Text:
        case Feldart::Klartext:
        case Feldart::Stuecktext:
            *static_cast<QString*>(wert) = QStringLiteral("F%1ä").arg(at);
            break;
        case Feldart::Roh:
            *static_cast<QByteArray*>(wert) = QByteArray(f.groesse, char(at % 250 + 3));
            break;
        case Feldart::Satz:
            break;
        }
    });
}

} // namespace

// The fields of each table follow each other from offset 0 without gap or
// overlap, each size fits its type, and the last one ends at the record size.
TEST(KlasseFelder, TablesCoverTheRecordsWithoutGapOrOverlap) {
    for (const Tabelle& t : kTabellen) {
        SCOPED_TRACE(t.name);
        qsizetype naechster = 0;
        QSet<QString> namen;
        for (const Satzfeld& f : t.felder) {
            EXPECT_EQ(f.offset, naechster) << f.name;
            EXPECT_GT(f.groesse, 0) << f.name;
            EXPECT_FALSE(namen.contains(QLatin1String(f.name))) << f.name;
            namen.insert(QLatin1String(f.name));
            naechster = f.ende();
        }
        EXPECT_EQ(naechster, t.groesse);
        EXPECT_TRUE(luckenlos(t.felder, t.groesse));
    }
}

TEST(KlasseFelder, GapsOverlapsAndWrongSizesAreFound) {
    const Satzfeld richtig[] = {KlasseFelder::kFach[0], KlasseFelder::kFach[1]};
    EXPECT_TRUE(luckenlos(richtig, 82));
    EXPECT_FALSE(luckenlos(richtig, 83));

    Satzfeld luecke[] = {KlasseFelder::kFach[0], KlasseFelder::kFach[1]};
    luecke[1].offset = 2;
    EXPECT_FALSE(luckenlos(luecke, 83));
    Satzfeld ueberlappung[] = {KlasseFelder::kFach[0], KlasseFelder::kFach[1]};
    ueberlappung[1].offset = 0;
    EXPECT_FALSE(luckenlos(ueberlappung, 81));
    Satzfeld falscheBreite[] = {KlasseFelder::kFach[0], KlasseFelder::kFach[1]};
    falscheBreite[1].breite = 79;
    EXPECT_FALSE(luckenlos(falscheBreite, 82));
}

// The layout is the documented one: spot checks of offsets, counts and
// nested lists against the file description.
TEST(KlasseFelder, KnownOffsetsAndListShapes) {
    struct Fall {
        std::span<const Satzfeld> felder;
        const char* name;
        qsizetype offset;
        qsizetype groesse;
        int anzahl;
        int innen;
    };
    const Fall faelle[] = {
        {KlasseFelder::kKlassenDaten, "Ueberschrift", 143, 256, 8, 0},
        {KlasseFelder::kKlassenDaten, "Faecher", 2194, 82, 20, 0},
        {KlasseFelder::kKlassenDaten, "VariableFaecher", 3834, 82, 64, 16},
        {KlasseFelder::kKlassenDaten, "WahlfreieKurse", 11920, 81, 35, 0},
        {KlasseFelder::kKlassenDaten, "SchuljahrZahl", 14920, 4, 0, 0},
        {KlasseFelder::kKlassenDaten, "ZusatztextDatei", 15226, 151, 0, 0},
        {KlasseFelder::kKind, "Abschnitte", 266, 1281, 8, 0},
        {KlasseFelder::kKind, "Zensuren", 10514, 26, 20, 0},
        {KlasseFelder::kKind, "Wahlfrei", 11790, 108, 4, 0},
        {KlasseFelder::kKind, "DruckAnzahl", 12224, 4, 0, 0},
    };
    for (const Fall& fall : faelle) {
        const auto it = std::find_if(fall.felder.begin(), fall.felder.end(), [&](const auto& f) {
            return QLatin1String(f.name) == QLatin1String(fall.name);
        });
        ASSERT_NE(it, fall.felder.end()) << fall.name;
        EXPECT_EQ(it->offset, fall.offset) << fall.name;
        EXPECT_EQ(it->groesse, fall.groesse) << fall.name;
        EXPECT_EQ(it->anzahl, fall.anzahl) << fall.name;
        EXPECT_EQ(it->innen, fall.innen) << fall.name;
    }
}

// No two entries reach the same member: every element filled through the
// table keeps its own value, and the whole struct differs from a new one in
// every field the table names.
TEST(KlasseFelder, EveryEntryReachesAMemberOfItsOwn) {
    KlassenDaten d;
    fuellen(KlasseFelder::kKlassenDaten, &d);
    TKindMem k;
    fuellen(KlasseFelder::kKind, &k);

    // Single values and list elements, nested records counted by their fields.
    const struct {
        std::span<const Satzfeld> felder;
        void* satz;
        int elemente;
    } faelle[] = {{KlasseFelder::kKlassenDaten, &d, 276}, {KlasseFelder::kKind, &k, 73}};
    for (const auto& [felder, satz, erwartet] : faelle) {
        int elemente = 0;
        jedesElement(felder, satz, 0, [&](const Satzfeld& f, qsizetype at, void* wert) {
            ++elemente;
            switch (f.art) {
            case Feldart::Byte:
                EXPECT_EQ(*static_cast<quint8*>(wert), quint8(at % 251 + 1)) << f.name << at;
                break;
            case Feldart::Int32:
                EXPECT_EQ(*static_cast<qint32*>(wert), qint32(at * 1000 + 7)) << f.name;
                break;
            case Feldart::Text:
            case Feldart::Klartext:
            case Feldart::Stuecktext:
                EXPECT_EQ(*static_cast<QString*>(wert), QStringLiteral("F%1ä").arg(at)) << f.name;
                break;
            case Feldart::Roh:
                EXPECT_EQ(static_cast<QByteArray*>(wert)->at(0), char(at % 250 + 3)) << f.name;
                break;
            case Feldart::Satz:
                break;
            }
        });
        EXPECT_EQ(elemente, erwartet);
    }
    // Every member of the structs was reached.
    const KlassenDaten nd;
    EXPECT_NE(d.Klasse, nd.Klasse);
    EXPECT_NE(d.reserved9083, nd.reserved9083);
    EXPECT_NE(d.spare14919, nd.spare14919);
    EXPECT_NE(d.VariableFaecher[3][15].Name, nd.VariableFaecher[3][15].Name);
    EXPECT_NE(d.reserved15377, nd.reserved15377);
    EXPECT_NE(k.Abschnitte[7].Flag, TKindMem().Abschnitte[7].Flag);
    EXPECT_NE(k.Wahlfrei[3].Zensur, TKindMem().Wahlfrei[3].Zensur);
    EXPECT_NE(k.spare12222, TKindMem().spare12222);
}

// What the table writes it reads back; texts that fit their fields come back
// whole, and the JSON-less fields (reserved bytes) are carried as well.
TEST(KlasseFelder, WrittenRecordsReadBackEqual) {
    KlassenDaten d;
    fuellen(KlasseFelder::kKlassenDaten, &d);
    TKindMem k;
    fuellen(KlasseFelder::kKind, &k);

    QList<char32_t> fehlend;
    QByteArray satzD(KlasseFelder::kKlassenDatenGroesse, '\0');
    Satzkodierung::schreiben(KlasseFelder::kKlassenDaten, &d, satzD, fehlend);
    QByteArray satzK(KlasseFelder::kKindGroesse, '\0');
    Satzkodierung::schreiben(KlasseFelder::kKind, &k, satzK, fehlend);
    EXPECT_TRUE(fehlend.isEmpty());

    EXPECT_EQ(Satzkodierung::gelesen<KlassenDaten>(KlasseFelder::kKlassenDaten, satzD), d);
    EXPECT_EQ(Satzkodierung::gelesen<TKindMem>(KlasseFelder::kKind, satzK), k);
    // The two path fields are plain, the template path shifted.
    EXPECT_EQ(satzD.mid(15075, 8), QByteArray("\x07"
                                              "F15075\xe4"));
    EXPECT_EQ(satzD.at(14924), char(7));
    EXPECT_NE(satzD.mid(14925, 6), QByteArray("F14924"));
}
