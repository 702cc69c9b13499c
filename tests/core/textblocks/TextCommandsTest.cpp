#include "core/textblocks/TextCommands.h"

#include <gtest/gtest.h>

namespace {

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// A box whose selection is marked in the text with [ and ] (a caret alone
// with []); the brackets are not part of the text.
TextState box(const char16_t* marked) {
    QString text = S(marked);
    const int open = int(text.indexOf(QLatin1Char('[')));
    const int close = int(text.indexOf(QLatin1Char(']')));
    text.remove(close, 1);
    text.remove(open, 1);
    return {text, open, close - open - 1};
}

} // namespace

// Shows a box in failure messages.
void PrintTo(const TextState& state, std::ostream* out) {
    *out << "\"" << state.text.toStdString() << "\" sel " << state.selectionStart << "+"
         << state.selectionLength;
}

// -------------------------------------------------------------- insertion

TEST(RefuseEmptyBlock, RefusesFewerThanFourCharacters) {
    EXPECT_FALSE(RefuseEmptyBlock(QStringLiteral("Gut.")).has_value());
    const auto message = RefuseEmptyBlock(QStringLiteral("Gut"));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->kind, Message::Kind::Information);
    EXPECT_EQ(message->text, QStringLiteral("Der Textbausstein ist leer.") + kCR + kCR +
                                 QStringLiteral("Sie können keine leeren Textbausteine einfügen."));
    EXPECT_FALSE(message->helpTopic.isEmpty());
}

TEST(InsertIntoSection, InsertsTheBlockForThePupilAndTidiesTheWholeText) {
    struct Row {
        const char16_t* box;
        const char16_t* block;
        const char16_t* vorname;
        bool weiblich;
        bool append;
        const char16_t* expected; // with the caret marked as []
    };
    const Row rows[] = {
        {u"[]", u"# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.", u"Anna", true,
         true, u"Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber.[]"},
        // Append state: the caret goes to the end, the block is tidied onto the text.
        {u"Anna[] liest gern.", u"# rechnet gut.", u"Anna", true, true,
         u"Anna liest gern. Anna rechnet gut.[]"},
        // A single selected character is not replaced.
        {u"Anna [l]iest gern.", u"# rechnet gut.", u"Anna", true, true,
         u"Anna liest gern. Anna rechnet gut.[]"},
        // Two characters selected replace the selection even in append state.
        {u"Sie rechnet [schlecht]. Sie liest gern.", u"sehr gut", u"Anna", true, true,
         u"Sie rechnet sehr gut. Sie liest gern.[]"},
        // Without append state the block goes to the caret, the caret behind it.
        {u"[]Anna liest gern.", u"# ist fleißig. ", u"Anna", true, false,
         u"Anna ist fleißig. []Anna liest gern."},
        {u"Klaus liest gern.[] Er turnt.", u"#s Heft ist sauber.", u"Klaus", false, false,
         u"Klaus liest gern. Klaus Heft ist sauber.[] Er turnt."},
        // Pronouns and "#" typed earlier are corrected as well.
        {u"# liest gern, er rechnet gut.[]", u"Er schreibt schön.", u"Anna", true, true,
         u"Anna liest gern, sie rechnet gut. Sie schreibt schön.[]"},
        // The text after the caret changes too: the caret stays behind the block.
        {u"Gut.[] Er liest.", u"Er rechnet. ", u"Anna", true, false,
         u"Gut. Sie rechnet. []Sie liest."},
        // Separators of the script editor and of hyphenation cannot come in.
        {u"[]", u"Er <liest> gern|.", u"Anna", true, true, u"Sie liest gern.[]"},
    };
    for (const Row& row : rows) {
        const TextState result =
            InsertIntoSection(box(row.box), S(row.block), S(row.vorname), row.weiblich, row.append);
        EXPECT_EQ(result, box(row.expected)) << S(row.box).toStdString();
    }
}

TEST(InsertIntoSection, CutsTheBlockToTheRoomLeftInTheBox) {
    const QString full(1270, QLatin1Char('x'));
    const TextState result = InsertIntoSection({full, 1270, 0}, QStringLiteral("abcdefghij"),
                                               QStringLiteral("Anna"), true, true);
    EXPECT_EQ(result.text.size(), 1275);
    EXPECT_TRUE(result.text.endsWith(QStringLiteral("xabcde")));
    EXPECT_EQ(result.selectionStart, 1275);

    // A full box takes nothing; the selection counts as room.
    const QString complete(1275, QLatin1Char('x'));
    EXPECT_EQ(
        InsertIntoSection({complete, 0, 0}, QStringLiteral("abcd"), {}, true, false).text.size(),
        1275);
    EXPECT_EQ(InsertIntoSection({complete, 0, 4}, QStringLiteral("abcdefgh"), {}, true, false)
                  .text.left(5),
              QStringLiteral("Abcdx"));
}

TEST(InsertIntoSection, DurchschlagenGivesEveryPupilHisOwnNameAndPronouns) {
    // "Durchschlagen" runs the same insertion for each selected pupil.
    const QString block = QStringLiteral("# hilft gern, und seine Hefte sind sauber.");
    struct Pupil {
        const char16_t* vorname;
        bool weiblich;
        const char16_t* expected;
    };
    const Pupil pupils[] = {
        {u"Anna", true, u"Gut. Anna hilft gern, und ihre Hefte sind sauber."},
        {u"Klaus", false, u"Gut. Klaus hilft gern, und seine Hefte sind sauber."},
        {u"Lena (Leni)", true, u"Gut. Lena hilft gern, und ihre Hefte sind sauber."},
    };
    for (const Pupil& pupil : pupils) {
        const TextState result = InsertIntoSection({QStringLiteral("Gut."), 0, 0}, block,
                                                   S(pupil.vorname), pupil.weiblich, true);
        EXPECT_EQ(result.text, S(pupil.expected));
    }
}

// -------------------------------------------------------------- clipboard

TEST(Clipboard, CopyTurnsThePupilsNameIntoThePlaceholder) {
    struct Row {
        const char16_t* box;
        const char16_t* vorname;
        const char16_t* clipboard;
    };
    const Row rows[] = {
        {u"[Anna hilft gern.]", u"Anna", u"# hilft gern."},
        {u"Gut. [Annas Heft ist sauber, Anna ist ordentlich.]", u"Anna",
         u"#s Heft ist sauber, # ist ordentlich."},
        {u"[Johannes hilft.]", u"Johannes (Hannes)", u"# hilft."},
        {u"[Anna Lena hilft.]", u"Anna  Lena", u"# hilft."},
        // Nothing to replace for an empty name or one containing "#".
        {u"[Anna hilft.]", u"", u"Anna hilft."},
        {u"[A#b hilft.]", u"A#b", u"A#b hilft."},
        // Pronouns stay: they are turned when the text is pasted.
        {u"[Sie hilft ihrer Freundin.]", u"Anna", u"Sie hilft ihrer Freundin."},
    };
    for (const Row& row : rows) {
        const auto clipboard = CopyAsTextbaustein(box(row.box), S(row.vorname));
        ASSERT_TRUE(clipboard.has_value());
        EXPECT_EQ(*clipboard, S(row.clipboard)) << S(row.box).toStdString();
    }
    EXPECT_FALSE(CopyAsTextbaustein(box(u"Anna[] hilft."), QStringLiteral("Anna")).has_value());
}

TEST(Clipboard, CutRemovesTheSelectionAndLeavesTheCaretInItsPlace) {
    const CutResult cut =
        CutAsTextbaustein(box(u"Gut. [Anna hilft gern.] Sie liest."), QStringLiteral("Anna"));
    ASSERT_TRUE(cut.clipboard.has_value());
    EXPECT_EQ(*cut.clipboard, QStringLiteral("# hilft gern."));
    EXPECT_EQ(cut.box, box(u"Gut. [] Sie liest."));

    const CutResult nothing = CutAsTextbaustein(box(u"Gut.[]"), QStringLiteral("Anna"));
    EXPECT_FALSE(nothing.clipboard.has_value());
    EXPECT_EQ(nothing.box, box(u"Gut.[]"));
}

TEST(Clipboard, PasteIntoTheMiddleBoxOnlyTidies) {
    EXPECT_EQ(PasteIntoMemoX(box(u"[]"), QStringLiteral("# liest.er rechnet")).box,
              box(u"# liest. Er rechnet[]"));
    EXPECT_EQ(PasteIntoMemoX(box(u"# liest [gut]."), QStringLiteral("sehr gern")).box,
              box(u"# liest sehr gern[]."));
    // The middle box holds 255 characters.
    const PasteResult longPaste = PasteIntoMemoX(box(u"[]"), QString(300, QLatin1Char('a')));
    EXPECT_EQ(longPaste.box.text.size(), 255);
    EXPECT_EQ(longPaste.pasted, 255);
    EXPECT_TRUE(longPaste.cut);
}

TEST(Clipboard, PasteIntoASectionWritesNameAndPronounsOfThePupil) {
    // A text copied from a boy's report arrives as a girl's.
    const auto copied = CopyAsTextbaustein(box(u"[Klaus hilft seiner Freundin. Er liest.]"),
                                           QStringLiteral("Klaus"));
    ASSERT_TRUE(copied.has_value());
    const PasteResult pasted =
        PasteIntoSection(box(u"Gut.[]"), *copied, QStringLiteral("Anna"), true);
    EXPECT_EQ(pasted.box, box(u"Gut. Anna hilft ihrer Freundin. Sie liest.[]"));
    EXPECT_FALSE(pasted.cut);
    EXPECT_FALSE(pasted.note().has_value());
    EXPECT_EQ(PasteIntoSection(box(u"[]Er liest."), QStringLiteral("#s Heft ist gut. "),
                               QStringLiteral("Anna"), true)
                  .box,
              box(u"Annas Heft ist gut. []Sie liest."));
}

// Near the limit the pasted part is cut, never the text that was there, also
// where the tidying lengthens the text (a blank after a mark, a name for "#").
TEST(Clipboard, PasteNearTheLimitCutsOnlyThePastedPart) {
    const QString ende = QStringLiteral(" Ende des Textes.");
    struct Row {
        const char* what;
        int room; // characters left in the box before the paste
        QString clipboard;
        QString vorname;
        QString expectedPiece; // what of the clipboard arrives, as tidied
    };
    const Row rows[] = {
        {"plain", 5, QStringLiteral("abcdefgh"), QStringLiteral("Anna"), QStringLiteral("abcde")},
        // "a,b" becomes "a, b": one character of the room goes to the blank.
        {"blank after a mark", 5, QStringLiteral("a,bcdef"), QStringLiteral("Anna"),
         QStringLiteral("a, bc")},
        // "#" becomes "Anna": the name needs three more characters.
        {"name for the placeholder", 6, QStringLiteral("# xyz"), QStringLiteral("Anna"),
         QStringLiteral("Anna x")},
    };
    for (const Row& row : rows) {
        const QString vorher =
            QString(kSectionTextLength - row.room - int(ende.size()), QLatin1Char('x')) + ende;
        const int caret = kSectionTextLength - row.room - int(ende.size());
        const PasteResult result =
            PasteIntoSection({vorher, caret, 0}, row.clipboard, row.vorname, true);
        EXPECT_LE(result.box.text.size(), kSectionTextLength) << row.what;
        EXPECT_TRUE(result.box.text.endsWith(ende)) << row.what << ": the end was cut";
        EXPECT_TRUE(result.cut) << row.what;
        EXPECT_FALSE(result.refused) << row.what;
        EXPECT_EQ(result.box.text.mid(caret, row.expectedPiece.size()), row.expectedPiece)
            << row.what;
        ASSERT_TRUE(result.note().has_value()) << row.what;
        EXPECT_TRUE(result.note()->contains(QString::number(result.pasted))) << row.what;
    }
}

TEST(Clipboard, APasteIntoAFullBoxIsRefusedAndChangesNothing) {
    const QString voll = QStringLiteral("Gut.") + QString(kSectionTextLength - 4, QLatin1Char('x'));
    const TextState vorher{voll, 4, 0};
    const PasteResult result =
        PasteIntoSection(vorher, QStringLiteral("mehr"), QStringLiteral("Anna"), true);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.pasted, 0);
    EXPECT_EQ(result.box, vorher);
    ASSERT_TRUE(result.note().has_value());
    EXPECT_EQ(*result.note(),
              QStringLiteral("Der Text passt nicht mehr in das Textfeld und wurde nicht "
                             "eingefügt."));
    // An insertion too: the text that was there stays whole.
    EXPECT_EQ(
        InsertIntoSection(vorher, QStringLiteral("# liest."), QStringLiteral("Anna"), true, false),
        vorher);
}

// ----------------------------------------------------------------- toggle

TEST(ToggleNameAndPronoun, WithoutSelectionExplainsWhatToSelect) {
    const ToggleResult result =
        ToggleNameAndPronoun(box(u"Anna[] liest."), QStringLiteral("Anna"), true);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.box, box(u"Anna[] liest."));
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->kind, Message::Kind::Information);
    EXPECT_EQ(result.message->text,
              QStringLiteral("Wenn Sie diese Funktion ausführen möchten, markieren Sie ") + kCR +
                  QStringLiteral("bitte erst mit einem Doppelklick einen Vornamen") + kCR +
                  QStringLiteral("oder ein \"er\" oder ein \"sie\"..."));
}

TEST(ToggleNameAndPronoun, ExchangesNameAndNominativePronoun) {
    struct Row {
        const char16_t* box;
        const char16_t* vorname;
        bool weiblich;
        const char16_t* expected; // the exchanged word selected; same as box when unchanged
    };
    const Row rows[] = {
        {u"Heute hilft [Anna] gern.", u"Anna", true, u"Heute hilft [sie] gern."},
        {u"Heute hilft [sie] gern.", u"Anna", true, u"Heute hilft [Anna] gern."},
        {u"[Anna] hilft.", u"Anna", true, u"[Sie] hilft."},
        {u"[Sie] hilft.", u"Anna", true, u"[Anna] hilft."},
        {u"[Klaus] rechnet.", u"Klaus", false, u"[Er] rechnet."},
        {u"Dann rechnet [Klaus].", u"Klaus", false, u"Dann rechnet [er]."},
        {u"Dann rechnet [er.]", u"Klaus", false, u"Dann rechnet [Klaus]."},
        {u"[Er] rechnet.", u"Klaus", false, u"[Klaus] rechnet."},
        // Sentence starts: after ". ", ": ", "! ", "? ", "(", a quote, a line break.
        {u"Gut. [Anna] hilft.", u"Anna", true, u"Gut. [Sie] hilft."},
        {u"Also: [Anna] hilft.", u"Anna", true, u"Also: [Sie] hilft."},
        {u"Toll! [Anna] hilft.", u"Anna", true, u"Toll! [Sie] hilft."},
        {u"Wer? [Klaus] hilft.", u"Klaus", false, u"Wer? [Er] hilft."},
        {u"Alle ([Anna] auch)", u"Anna", true, u"Alle ([Sie] auch)"},
        {u"Alle [(Anna] auch)", u"Anna", true, u"Alle ([Sie] auch)"},
        {u"Er rief [\"Klaus\"] laut", u"Klaus", false, u"Er rief \"[Er]\" laut"},
        {u"Gut\r\n[Anna] hilft.", u"Anna", true, u"Gut\r\n[Sie] hilft."},
        {u"Gut\n[Anna] hilft.", u"Anna", true, u"Gut\n[Sie] hilft."},
        // A double click takes a blank and marks along.
        {u"Das kann [Anna. ]Gut.", u"Anna", true, u"Das kann [sie]. Gut."},
        {u"Das kann [Anna!)  ]", u"Anna", true, u"Das kann [sie]!)  "},
        {u"x [Sie )))] y", u"Anna", true, u"x [Anna ]))) y"},
        // The nickname is not part of the name in the text.
        {u"[Johannes] liest.", u"Johannes (Hannes)", false, u"[Er] liest."},
        // Genitive: no nominative pronoun for "Annas".
        {u"Heute hilft [Anna]s Bruder.", u"Anna", true, u"Heute hilft [Anna]s Bruder."},
        // Only the nominative is exchanged.
        {u"Wir helfen [ihr].", u"Anna", true, u"Wir helfen [ihr]."},
        {u"Wir helfen [ihm].", u"Klaus", false, u"Wir helfen [ihm]."},
        {u"Heute hilft [Anna] gern.", u"Klaus", false, u"Heute hilft [Anna] gern."},
        // A boy's pronoun in a girl's text is not hers.
        {u"Heute hilft [er] gern.", u"Anna", true, u"Heute hilft [er] gern."},
        // Without a first name nothing can be exchanged.
        {u"Heute hilft [sie] gern.", u"", true, u"Heute hilft [sie] gern."},
        {u"Heute [.] gern.", u"Anna", true, u"Heute [.] gern."},
    };
    for (const Row& row : rows) {
        const ToggleResult result =
            ToggleNameAndPronoun(box(row.box), S(row.vorname), row.weiblich);
        EXPECT_EQ(result.box, box(row.expected)) << S(row.box).toStdString();
        EXPECT_EQ(result.changed, S(row.box) != S(row.expected)) << S(row.box).toStdString();
        EXPECT_FALSE(result.message.has_value());
    }
}

TEST(ToggleNameAndPronoun, APartOfADoubleFirstNameStandsForTheWholeName) {
    const QString vorname = QStringLiteral("Anna Lena");
    const ToggleResult first = ToggleNameAndPronoun(box(u"Anna [Lena] arbeitet"), vorname, true);
    EXPECT_EQ(first.box, box(u"[Sie] arbeitet"));
    const ToggleResult back = ToggleNameAndPronoun(first.box, vorname, true);
    EXPECT_EQ(back.box, box(u"[Anna Lena] arbeitet"));

    EXPECT_EQ(ToggleNameAndPronoun(box(u"Gut. [Anna] Lena arbeitet"), vorname, true).box,
              box(u"Gut. [Sie] arbeitet"));
    EXPECT_EQ(ToggleNameAndPronoun(box(u"Heute hilft Anna [Lena] gern"), vorname, true).box,
              box(u"Heute hilft [sie] gern"));
    // Three first names: the last part finds the start of the whole name.
    EXPECT_EQ(ToggleNameAndPronoun(box(u"Dann kam Anna Lena [Marie]."),
                                   QStringLiteral("Anna Lena Marie"), true)
                  .box,
              box(u"Dann kam [sie]."));
}

TEST(ToggleNameAndPronoun, AFirstPartStandingAloneDoesNotReachForAnEarlierName) {
    // Only "Anna" is written in the second sentence; the full name further
    // back must not be exchanged instead.
    const TextState text = box(u"Anna Lena liest. [Anna] arbeitet.");
    const ToggleResult result = ToggleNameAndPronoun(text, QStringLiteral("Anna Lena"), true);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.box, text);
}

// Typing and dropping into a box take the same refusal and the same room
// rule as a paste, without any conversion of the text.
TEST(InsertFitting, LeavesOutWhatCannotBeTypedAndCutsToTheRoom) {
    struct Fall {
        TextState box;
        QString stueck;
        int max;
        QString text;
        QString abgelehnt;
        bool cut;
    };
    const QList<Fall> faelle = {
        {{QStringLiteral("ab"), 1, 0},
         QStringLiteral("x<y|z"),
         10,
         QStringLiteral("axyzb"),
         QStringLiteral("<|"),
         false},
        // No tidying: "#" and marks stay as they are.
        {{QString(), 0, 0}, QStringLiteral("#.er"), 10, QStringLiteral("#.er"), QString(), false},
        {{QStringLiteral("abcd"), 4, 0},
         QStringLiteral("12345"),
         6,
         QStringLiteral("abcd12"),
         QString(),
         true},
        // The selection is replaced, so its room counts.
        {{QStringLiteral("abcd"), 1, 2},
         QStringLiteral("12345"),
         6,
         QStringLiteral("a1234d"),
         QString(),
         true},
        // Never half a line break.
        {{QStringLiteral("abcd"), 4, 0},
         QStringLiteral("1\r\n2"),
         6,
         QStringLiteral("abcd1"),
         QString(),
         true},
    };
    for (const Fall& fall : faelle) {
        QString abgelehnt;
        const PasteResult result = InsertFitting(fall.box, fall.stueck, fall.max, &abgelehnt);
        EXPECT_EQ(result.box.text, fall.text) << fall.stueck.toStdString();
        EXPECT_EQ(abgelehnt, fall.abgelehnt) << fall.stueck.toStdString();
        EXPECT_EQ(result.cut, fall.cut) << fall.stueck.toStdString();
    }
    // A full box takes nothing and stays as it was.
    const PasteResult voll = InsertFitting({QStringLiteral("abcd"), 2, 0}, QStringLiteral("x"), 4);
    EXPECT_TRUE(voll.refused);
    EXPECT_EQ(voll.box, (TextState{QStringLiteral("abcd"), 2, 0}));
}

// A first name of blanks alone (or only a nickname in parentheses) names
// nobody: copying must not turn every blank into "#", or the block pasted for
// another pupil would run its words together with that pupil's name.
TEST(Clipboard, ABlankFirstNameLeavesTheTextAsItIs) {
    const TextState box{QStringLiteral("Er hilft gern."), 0, 14};
    for (const QString& vorname :
         {QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("(Nick)"), QString()}) {
        EXPECT_EQ(CopyAsTextbaustein(box, vorname), box.text) << vorname.toStdString();
        EXPECT_EQ(CutAsTextbaustein(box, vorname).clipboard, box.text) << vorname.toStdString();
    }
}
