/*
 * Tests for ensureExampleClass, which writes the example class file into a settings directory only
 * when it is missing. The written file is read back through KlasseFile::lesen and checked in
 * detail: class data, 24 pupils, dates, grades and section texts whose pronouns must follow each
 * pupil's sex.
 */
#include "core/classfolder/ExampleClass.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

TEST(ExampleClass, CreatedWhenMissingAndNeverReplaced) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(kExampleClassFileName);
    ASSERT_EQ(ensureExampleClass(dir.path()).status, KlasseFile::Status::Ok);
    // The new file has the size KlasseFile::dateiGroesse gives for 24, which matches the 24 pupils
    // counted in the next test.
    EXPECT_EQ(QFileInfo(pfad).size(), KlasseFile::dateiGroesse(24));

    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // A 14-byte file of the teacher's own replaces the example. The next call must report
        // Cancelled and leave those 14 bytes alone.
        datei.write("eigene Fassung");
    }
    EXPECT_EQ(ensureExampleClass(dir.path()).status, KlasseFile::Status::Cancelled);
    EXPECT_EQ(QFileInfo(pfad).size(), 14);

    // A settings directory that cannot exist gives a message, not a crash.
    const KlasseFile::SchreibErgebnis fehler = ensureExampleClass(pfad + QStringLiteral("/unter"));
    EXPECT_EQ(fehler.status, KlasseFile::Status::Failed);
    EXPECT_TRUE(fehler.message.has_value());
}

TEST(ExampleClass, IsARealisticThirdGrade) {
    QTemporaryDir dir;
    ASSERT_EQ(ensureExampleClass(dir.path()).status, KlasseFile::Status::Ok);
    const KlasseFile::LeseErgebnis e =
        KlasseFile::lesen(dir.filePath(kExampleClassFileName), QString(), {});
    ASSERT_EQ(e.status, KlasseFile::Status::Ok);
    const KlassenDaten& d = e.klasse.Daten;
    EXPECT_EQ(d.Klasse, QStringLiteral("3a"));
    EXPECT_EQ(d.SchuljahrZahl, 2026);
    EXPECT_EQ(d.Ort, QStringLiteral("Musterstadt"));
    EXPECT_EQ(d.ZensurenAlsText, 1);
    EXPECT_EQ(d.KurseUnterstuetzen, 0);
    EXPECT_EQ(d.ZensurenAbschnitt, 1);
    const QStringList ueberschriften = {"Arbeitsverhalten", "Sozialverhalten", "Zensuren",
                                        "Lernentwicklung"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.Ueberschrift[k], ueberschriften[k]);
        EXPECT_EQ(d.AbschnittAktiv[k], 1);
    }
    const QStringList faecher = {"Deutsch", "Mathematik", "Sachunterricht", "Englisch",
                                 "Musik",   "Kunst",      "Sport",          "Religion"};
    for (int f = 0; f < faecher.size(); ++f)
        EXPECT_EQ(d.Faecher[f], (TFach{1, faecher[f]}));

    const QList<int> belegte = e.klasse.schuelerSlots();
    ASSERT_EQ(belegte.size(), 24);
    QSet<QString> vornamen;
    int maedchen = 0;
    for (int slot : belegte) {
        const TKindMem& kind = e.klasse.Kinder[slot];
        vornamen << kind.Vorname;
        maedchen += kind.Weiblich;
        // Every date of birth must be dd.mm.yyyy with the year 2017 or 2018.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.20(17|18)$"))
                        .match(kind.Geburtsdatum)
                        .hasMatch())
            << kind.Geburtsdatum.toStdString();
        EXPECT_FALSE(kind.Geburtsort.isEmpty());
        for (int f = 0; f < 8; ++f)
            EXPECT_TRUE(QStringLiteral("123456").contains(kind.Zensuren[f]) &&
                        kind.Zensuren[f].size() == 1);
        // The texts name the pupil (the short name where there is one).
        const QString rufname =
            kind.Vorname.contains(u'(') ? kind.Vorname.section(u'(', 1).chopped(1) : kind.Vorname;
        for (int k : {0, 1, 3}) {
            const QString& text = kind.Abschnitte[k].Text;
            EXPECT_TRUE(text.startsWith(rufname)) << text.toStdString();
            // Counting ". " plus one requires at least three sentences.
            EXPECT_GE(text.count(QStringLiteral(". ")) + 1, 3);
            EXPECT_TRUE(text.endsWith(u'.'));
            // Pronouns follow the pupil's sex.
            const QStringList fremd =
                kind.Weiblich ? QStringList{". Er ", " ihm ", " seine ", " seinen ", " seiner "}
                              : QStringList{". Sie ", " ihr ", " ihre ", " ihren ", " ihrer "};
            for (const QString& wort : fremd)
                EXPECT_FALSE(text.contains(wort))
                    << wort.toStdString() << ": " << text.toStdString();
        }
        // Section 2, the grade section, carries no text.
        EXPECT_TRUE(kind.Abschnitte[2].Text.isEmpty());
    }
    EXPECT_EQ(maedchen, 12);
    EXPECT_TRUE(vornamen.contains(QStringLiteral("Alexander (Alex)")));
    EXPECT_TRUE(vornamen.contains(QStringLiteral("Anna Lena")));
}
