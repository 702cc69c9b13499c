/*
 * Tests for the rule functions behind the setup dialog, each fed fixed inputs and checked against
 * fixed outputs. They cover the class name taken from the typed text, the school-year label and
 * spinner range, the grade-section test, and the keys typed into the class list. They also cover
 * the letter choice behind the hash key and the notice when there are no headings.
 */
#include "core/classfolder/EinrichtenRegeln.h"

#include <gtest/gtest.h>

using namespace Einrichten;

// "Klasse" and "Kl." are removed wherever they occur and the rest is trimmed. Matching is
// case-sensitive. In "KlKlasse." removing "Klasse" leaves "Kl.", which is then removed as well,
// giving an empty name.
TEST(EinrichtenRegeln, ClassNameLosesTheWordsKlasseAndKl) {
    const struct {
        const char* eingabe;
        const char* name;
    } faelle[] = {
        {"3a", "3a"},
        {"Klasse 3a", "3a"},
        {"Kl. 4b", "4b"},
        {"  Klasse  10c ", "10c"},
        {"Klasse", ""},
        {"Kl.", ""},
        {"klasse 3a", "klasse 3a"}, // case-sensitive, as written
        {"KlKlasse.", ""},          // "Kl" + "." join again once "Klasse" is gone
    };
    for (const auto& f : faelle)
        EXPECT_EQ(klassenname(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.name))
            << f.eingabe;
}

// The label adds the next year's last two digits, so 1999 gives "/00" and 2099 gives "/00" as
// well. The spinner position is kept between 1998 and 2100: 0 gives 1998 and 5000 gives 2100.
TEST(EinrichtenRegeln, SchoolYearLabelAndSpinnerPosition) {
    EXPECT_EQ(schuljahrText(1998), QStringLiteral("1998/99"));
    EXPECT_EQ(schuljahrText(1999), QStringLiteral("1999/00"));
    EXPECT_EQ(schuljahrText(2024), QStringLiteral("2024/25"));
    EXPECT_EQ(schuljahrText(2099), QStringLiteral("2099/00"));
    EXPECT_EQ(schuljahrText(2100), QStringLiteral("2100/01"));
    EXPECT_EQ(schuljahrPosition(0), 1998); // a folder that never had a year
    EXPECT_EQ(schuljahrPosition(2030), 2030);
    EXPECT_EQ(schuljahrPosition(5000), 2100);
    EXPECT_EQ(schuljahrAnzeige(QStringLiteral("1999-00")), QStringLiteral("1999/00"));
    EXPECT_EQ(schuljahrGespeichert(QStringLiteral("1999/00")), QStringLiteral("1999-00"));
    // The stored form uses a hyphen and is cut to 11 characters, so the 15-character input comes
    // back 11 long.
    EXPECT_EQ(schuljahrGespeichert(QStringLiteral("2024/25 zu lang")).size(), 11);
}

// A section counts only if it is checked and its heading equals "zensuren" ignoring case.
// "Zensuren:" fails because of the colon.
TEST(EinrichtenRegeln, GradeBlockNeedsACheckedSectionHeadedZensuren) {
    std::array<bool, kAbschnitte> aktiv{};
    std::array<QString, kAbschnitte> ueberschriften{};
    ueberschriften[1] = QStringLiteral("zensuren");
    EXPECT_FALSE(zensurenAbschnitt(aktiv, ueberschriften));
    aktiv[1] = true;
    EXPECT_TRUE(zensurenAbschnitt(aktiv, ueberschriften));
    ueberschriften[1] = QStringLiteral("Zensuren:");
    EXPECT_FALSE(zensurenAbschnitt(aktiv, ueberschriften));
    aktiv[7] = true; // section 8 counts as well
    ueberschriften[7] = QStringLiteral("ZENSUREN");
    EXPECT_TRUE(zensurenAbschnitt(aktiv, ueberschriften));
}

// Keys on the left half of the keyboard give "w" and keys on the right half give "m". Any other
// key is returned unchanged.
TEST(EinrichtenRegeln, SexKeysOfTheTwoKeyboardHalves) {
    for (QChar c : QStringLiteral("1234!\"§$qwerQWERasdASD"))
        EXPECT_EQ(geschlechtsTaste(c), QLatin1Char('w')) << QString(c).toStdString();
    for (QChar c : QStringLiteral("bnm,.BNM;:hjklHJKL "))
        EXPECT_EQ(geschlechtsTaste(c), QLatin1Char('m')) << QString(c).toStdString();
    for (QChar c : QStringLiteral("xXzy5ü#-"))
        EXPECT_EQ(geschlechtsTaste(c), c) << QString(c).toStdString();
}

// The hash-key choice holds exactly 54 letters, starting with À and à. Ä, ä, the other umlauts, ß,
// × and ÷ are left out.
TEST(EinrichtenRegeln, FiftyFourLettersForTheHashKey) {
    const QStringList z = zeichenAuswahl();
    ASSERT_EQ(z.size(), 54);
    EXPECT_EQ(z.first(), QStringLiteral("À"));
    EXPECT_EQ(z[1], QStringLiteral("à"));
    EXPECT_EQ(z.mid(44).join(QString()), QStringLiteral("ÙùÚúÛûÝýÞþ"));
    EXPECT_EQ(z.mid(8, 6).join(QString()), QStringLiteral("ÅåÆæÇç")); // Ä ä left out
    for (const char* fehlt : {"Ä", "ä", "Ö", "ö", "Ü", "ü", "ß", "×", "÷"})
        EXPECT_FALSE(z.contains(QString::fromUtf8(fehlt))) << fehlt;
}

// Column 1 maps keys to a sex letter. In column 4 a comma becomes a dot, while column 2 keeps it.
// "<" and "|" give an empty text. "#" gives the chosen letter in any column.
TEST(EinrichtenRegeln, KeysOfTheClassList) {
    const QString e = QStringLiteral("é");
    const struct {
        int spalte;
        char taste;
        const char* text;
    } faelle[] = {
        {1, 'a', "w"}, {1, 'k', "m"}, {1, 'x', "x"}, {1, ' ', "m"}, {2, 'a', "a"}, {4, ',', "."},
        {2, ',', ","}, {1, ',', "m"}, {3, '<', ""},  {4, '|', ""},  {2, '#', "é"}, {1, '#', "é"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(klassenlistenTaste(f.spalte, QLatin1Char(f.taste), e), QString::fromUtf8(f.text))
            << f.spalte << f.taste;
    // With no letter chosen, "#" gives an empty text.
    EXPECT_EQ(klassenlistenTaste(2, QLatin1Char('#'), QString()), QString());
}

TEST(EinrichtenRegeln, AFolderNeedsOneCheckedSection) {
    KlassenDaten daten;
    daten.AbschnittAktiv = {0, 0, 0, 0, 0, 0, 0, 0};
    // A single checked section, even the last one, is enough.
    EXPECT_FALSE(einAbschnittAktiv(daten));
    daten.AbschnittAktiv[7] = 1;
    EXPECT_TRUE(einAbschnittAktiv(daten));
}

TEST(EinrichtenRegeln, NoHeadingNoticeNamesTheMenuCommand) {
    const Message notice = keineUeberschriften();
    EXPECT_EQ(notice.kind, Message::Kind::Information);
    // Lines in the notice are separated by kCR, with a doubled kCR after the first sentence.
    const QString cr(kCR);
    EXPECT_EQ(notice.text,
              QStringLiteral("Es wurden keine Überschriften vergeben.") + cr + cr +
                  QStringLiteral("Bitte wählen Sie \"Bearbeiten|Zeugnismappe "
                                 "Grundeinstellungen\" und ") +
                  cr +
                  QStringLiteral("tragen Sie bei den Bewertungsabschnitten mindestens eine "
                                 "Überschrift ein."));
}
