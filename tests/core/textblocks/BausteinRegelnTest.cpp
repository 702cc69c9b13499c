/*
 * Fixes the checks and wording behind storing and changing text blocks: minimum text length, name
 * clashes, missing names, the closing full stop, and turning a pupil's first name into the #
 * placeholder. Each BausteinRegeln function is called directly with literal input. Each question
 * or hint is compared in full, together with its kind and help topic. Lines in the messages are
 * split by lone carriage returns.
 */
#include "core/textblocks/BausteinRegeln.h"

#include <gtest/gtest.h>

namespace {

using namespace BausteinRegeln;

TEST(BausteinRegeln, ABlockNeedsFourCharacters) {
    struct Fall {
        QString text;
        bool ablegen; // accepted by "In Liste" (trimmed)
        bool aendern; // accepted by "Ändern" (as it stands)
    };
    const Fall faelle[] = {
        {QString(), false, false},
        {QStringLiteral("abc"), false, false},
        {QStringLiteral("abcd"), true, true},
        {QStringLiteral("  abc  "), false, true},
        {QStringLiteral("ab\r\n"), false, true},
        {QStringLiteral("Gut."), true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        // Storing trims first, so "  abc  " has three characters and fails; changing counts the
        // text as it stands, so the same text has seven and passes.
        EXPECT_EQ(!zuKurzZumAblegen(fall.text).has_value(), fall.ablegen);
        EXPECT_EQ(!zuKurzZumAendern(fall.text).has_value(), fall.aendern);
    }
    // The two checks differ in help topic: 312 for storing, 313 for changing.
    const Message ablegen = *zuKurzZumAblegen(QStringLiteral("ab"));
    EXPECT_EQ(ablegen.kind, Message::Kind::Information);
    EXPECT_EQ(ablegen.helpTopic, QStringLiteral("312"));
    EXPECT_EQ(ablegen.text, QStringLiteral("Sie können keine leeren Textbausteine ablegen.\r"
                                           "Bitte geben Sie in der mittleren Textbox einen Text "
                                           "ein."));
    const Message aendern = *zuKurzZumAendern(QStringLiteral("ab"));
    EXPECT_EQ(aendern.helpTopic, QStringLiteral("313"));
    EXPECT_EQ(aendern.text, QStringLiteral("Der geänderte Textbausstein ist leer.\r\rSie können "
                                           "keine leeren Textbausteine in die rechte Liste "
                                           "einfügen."));
}

TEST(BausteinRegeln, NamesAreComparedExactlyAndTheLastHolderIsNamed) {
    TBausteinFeld feld;
    auto setze = [&](int slot, const QString& name, const QString& text) {
        feld.slot(slot).Belegt = 1;
        feld.slot(slot).Name = name;
        feld.slot(slot).Text = text;
    };
    setze(2, QStringLiteral("Fleiß"), QStringLiteral("erster"));
    setze(5, QStringLiteral("Fleiß"), QStringLiteral("zweiter")); // from a foreign file
    setze(7, QStringLiteral("Ordnung"), QStringLiteral("sauber"));
    feld.slot(9).Name = QStringLiteral("Ordnung2"); // a free slot keeps no name

    // With the name held twice, the later slot, 5, is reported.
    EXPECT_EQ(namensTraeger(feld, QStringLiteral("Fleiß")), 5);
    EXPECT_EQ(namensTraeger(feld, QStringLiteral("fleiß")), 0);
    // Case and a trailing blank both count, so neither variant finds Fleiß.
    EXPECT_EQ(namensTraeger(feld, QStringLiteral("Fleiß ")), 0);
    // Slot 9 is free, so its leftover name is not found.
    EXPECT_EQ(namensTraeger(feld, QStringLiteral("Ordnung2")), 0);
    // Renaming a block to its own name is no conflict; to another's is.
    EXPECT_EQ(namensTraeger(feld, QStringLiteral("Ordnung"), 7), 0);
    EXPECT_EQ(namensTraeger(feld, QStringLiteral("Fleiß"), 5), 2);

    // The message quotes the text of the block that already holds the name.
    const Message ablegen = nameVergebenMeldung(QStringLiteral("zweiter"), Vorgang::Ablegen);
    EXPECT_EQ(ablegen.text, QStringLiteral("Dieser Name wurde schon für den Bausteintext "
                                           "\"zweiter\" verwendet.\r\rBitte wählen Sie einen "
                                           "anderen Namen."));
    EXPECT_EQ(ablegen.helpTopic, QStringLiteral("313"));
    // Changing uses help topic 310, storing 313.
    EXPECT_EQ(nameVergebenMeldung(QString(), Vorgang::Aendern).helpTopic, QStringLiteral("310"));
}

TEST(BausteinRegeln, MissingNameQuestions) {
    // Trimming a name made only of blanks leaves it empty.
    EXPECT_EQ(bereinigterName(QStringLiteral(" ")), QString());
    EXPECT_EQ(bereinigterName(QStringLiteral("  Lesen gut ")), QStringLiteral("Lesen gut"));

    // It is a confirmation: the text ends by asking whether to go on without a name.
    const Message neu = keinNameFrage(Vorgang::Ablegen);
    EXPECT_EQ(neu.kind, Message::Kind::Confirmation);
    EXPECT_EQ(neu.helpTopic, QStringLiteral("313"));
    EXPECT_EQ(neu.text, QStringLiteral("Sie haben keinen Namen eingegeben.\r\rWenn Sie den "
                                       "Textbaustein in die Liste einfügen möchten,\rmüssen Sie "
                                       "einen Namen eingeben.\r\rMöchten Sie den Textbaustein in "
                                       "die Liste einfügen ?"));
    // For changing, the question also accepts the old name.
    const Message aendern = keinNameFrage(Vorgang::Aendern);
    EXPECT_EQ(aendern.helpTopic, QStringLiteral("310"));
    EXPECT_EQ(aendern.text, QStringLiteral("Sie haben keinen Namen eingegeben.\r\rWenn Sie den "
                                           "Textbaustein in der Liste ändern möchten,\rmüssen Sie "
                                           "den alten Namen oder einen neuen Namen "
                                           "eingeben.\r\rMöchten Sie den Textbaustein in der "
                                           "Liste ändern ?"));
}

TEST(BausteinRegeln, ClosingFullStopOption) {
    struct Fall {
        QString text;
        QString an;
    };
    // Every case is run both ways, so each also checks that the switched-off form returns its
    // input.
    const Fall faelle[] = {
        {QStringLiteral("# liest gern"), QStringLiteral("# liest gern.")},
        {QStringLiteral("  # liest gern  "), QStringLiteral("# liest gern.")},
        {QStringLiteral("Toll!"), QStringLiteral("Toll!")},
        {QStringLiteral("Warum?"), QStringLiteral("Warum?")},
        {QStringLiteral("(siehe oben)"), QStringLiteral("(siehe oben)")},
        {QStringLiteral("Note 1 -"), QStringLiteral("Note 1 -")},
        {QStringLiteral("/feld in formular entwerten/"),
         QStringLiteral("/feld in formular entwerten/")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        // Switched on, the text is trimmed and gets a full stop unless it ends in !, ?, ), - or /.
        EXPECT_EQ(mitSatzende(fall.text, true), fall.an);
        // Switched off, even surrounding blanks stay.
        EXPECT_EQ(mitSatzende(fall.text, false), fall.text);
    }
}

TEST(BausteinRegeln, TheShownPupilsNameBecomesThePlaceholder) {
    struct Fall {
        QString vorname;
        QString text;
        QString baustein;
    };
    // Only the whole shown first name turns into #: in "Anna Lena hilft Anna." the lone Anna
    // stays, and "Annas" becomes "#s"; from "Anna (Annie)" only Anna, the part before the bracket,
    // is replaced, and every time.
    const Fall faelle[] = {
        {QStringLiteral("Anna (Annie)"), QStringLiteral("Anna liest gern. Anna rechnet."),
         QStringLiteral("# liest gern. # rechnet.")},
        {QStringLiteral("Anna"), QStringLiteral("Annas Heft"), QStringLiteral("#s Heft")},
        {QStringLiteral("Anna Lena"), QStringLiteral("Anna Lena hilft Anna."),
         QStringLiteral("# hilft Anna.")},
        {QString(), QStringLiteral("Anna liest."), QStringLiteral("Anna liest.")},
        {QStringLiteral("An#na"), QStringLiteral("An#na liest."), QStringLiteral("An#na liest.")},
        {QStringLiteral("(Annie)"), QStringLiteral("Annie liest."), QStringLiteral("Annie liest.")},
        {QStringLiteral("  "), QStringLiteral("Anna liest gern."),
         QStringLiteral("Anna liest gern.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.vorname.toStdString());
        // An empty or blank name, a name containing #, and a name that is only a bracket leave the
        // text unchanged.
        EXPECT_EQ(mitPlatzhalter(fall.text, fall.vorname), fall.baustein);
    }
}

TEST(BausteinRegeln, QuestionsOfTheListCommands) {
    // With true, the question names saving in brackets; without it, that part is missing.
    const Message links = ungespeicherterBausteinFrage(true);
    EXPECT_EQ(links.text, QStringLiteral("Sie haben einen neuen Textbaustein erstellt und Text "
                                         "eingegeben.\r\rMöchten Sie den neu angelegten "
                                         "Textbaustein in die rechte Liste aufnehmen (speichern) "
                                         "?"));
    EXPECT_EQ(ungespeicherterBausteinFrage(false).text,
              QStringLiteral("Sie haben einen neuen Textbaustein erstellt und Text "
                             "eingegeben.\r\rMöchten Sie den neu angelegten Textbaustein in die "
                             "rechte Liste aufnehmen ?"));
    EXPECT_EQ(links.helpTopic, QStringLiteral("313"));
    EXPECT_EQ(loeschenFrage().text, QStringLiteral("Möchten Sie den oder die markierten "
                                                   "Textbausteine wirklich löschen ?"));
    EXPECT_EQ(loeschenFrage().helpTopic, QStringLiteral("311"));
}

} // namespace
