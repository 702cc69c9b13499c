// Find and replace through the Suchen menu: the dialogs, the scopes, the
// walk through the class folder and the confirmation window "Ersetzen".
#include "core/classfolder/SectionPages.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ShellFixture.h"
#include "ui/texttools/TErsetzenDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

namespace {

// This is the end message for the folder scope, with "\r" as its line break. A test queues an Ok
// answer for it before the search that runs past the last match.
const QString kEndeMappe = QStringLiteral(
    "Der Suchbegriff wurde nicht gefunden.\rDie Suche in der Zeugnismappe ist abgeschlossen !");
// This is the same end message for the scope of the visible text box.
const QString kEndeBox = QStringLiteral("Der Suchbegriff wurde nicht gefunden.\rDie Suche in der "
                                        "sichtbaren Textbox ist abgeschlossen !");

} // namespace

// The helpers drive the Suchen menu through its QActions and dialogs, found by object name. They
// read results back from the form's folder record rather than from the widgets.
class FindReplaceTest : public ShellFixture {
protected:
    // The example folder; Ben says "Ist nicht freundlich." instead.
    Hauptfenster& oeffnen(SearchScope bereich) {
        // Kinder[2].Abschnitte[1] is the 0-based section index, so the changed text is what
        // text(slot, 2) later reads for Ben.
        TKlasse klasse = beispielKlasse();
        klasse.Kinder[2].Abschnitte[1].Text =
            QStringLiteral("Hilft anderen.\r\nIst nicht freundlich.");
        EXPECT_EQ(klasse.Kinder[2].Vorname, QStringLiteral("Ben"));
        // The scope is written to the settings before startForm, so the form starts with that menu
        // entry checked.
        writeSettings([bereich](SettingsRecord& s) { s.setSearchScope(bereich); });
        return startForm(writeFolder(klasse));
    }
    // The slot of the pupil with this first name (the folder is saved in
    // the order of the class list).
    int slotVon(const QString& vorname) const {
        // Slots run from 1 to kMaxSchueler, so index 0 of Kinder is never looked at. When no name
        // matches, it records a failure and returns 0.
        for (int slot = 1; slot <= kMaxSchueler; ++slot) {
            if (m_form->mappe().Klasse.Kinder[size_t(slot)].Vorname == vorname)
                return slot;
        }
        ADD_FAILURE() << vorname.toStdString();
        return 0;
    }
    QString text(int slot, int abschnitt) const {
        // abschnitt counts from 1 and is turned into the 0-based index here.
        return m_form->mappe().Klasse.Kinder[size_t(slot)].Abschnitte[size_t(abschnitt - 1)].Text;
    }
    // Enters the search in the find dialog (opened by "S&uchen...") and
    // clicks "Weitersuchen".
    void suchen(const QString& was, bool ganzesWort = false, bool grossKlein = false) {
        kontrolle<QAction>(*m_form, "Suchen2")->trigger();
        auto* dialog = kontrolle<QDialog>(*m_form, "FindDialog1");
        ASSERT_TRUE(dialog->isVisible());
        kontrolle<QLineEdit>(dialog, "FindText")->setText(was);
        // Both check boxes are set on every call, so each search states its own options.
        kontrolle<QCheckBox>(dialog, "MatchWholeWord")->setChecked(ganzesWort);
        kontrolle<QCheckBox>(dialog, "MatchCase")->setChecked(grossKlein);
        kontrolle<QPushButton>(dialog, "FindNext")->click();
        EXPECT_FALSE(dialog->isVisible());
    }
    // knopf names the dialog button to press: "Replace" by default, or "ReplaceAll" when every
    // match is to be asked about in one run.
    void ersetzen(const QString& was, const QString& durch, const char* knopf = "Replace") {
        kontrolle<QAction>(*m_form, "Ersetzen1")->trigger();
        auto* dialog = kontrolle<QDialog>(*m_form, "ReplaceDialog1");
        ASSERT_TRUE(dialog->isVisible());
        kontrolle<QLineEdit>(dialog, "FindText")->setText(was);
        kontrolle<QLineEdit>(dialog, "ReplaceText")->setText(durch);
        kontrolle<QPushButton>(dialog, knopf)->click();
        EXPECT_FALSE(dialog->isVisible());
    }
    // The shown pupil, page and selected text of the active box.
    struct Anzeige {
        int slot = 0;
        int seite = 0;
        QString markiert;
        bool operator==(const Anzeige&) const = default;
        friend void PrintTo(const Anzeige& a, std::ostream* os) {
            *os << "slot " << a.slot << ", page " << a.seite << ", \"" << a.markiert.toStdString()
                << '"';
        }
    };
    Anzeige anzeige() const {
        SectionTextBox* box = m_form->activeTextBox();
        // With no active text box the selection reads as an empty QString.
        return {m_form->shownSlot(), m_form->activePageNumber(),
                box ? box->textCursor().selectedText() : QString()};
    }
};

TEST_F(FindReplaceTest, CommandsAreLiveAndTheScopeEntryFollowsTheSettings) {
    Hauptfenster& form = oeffnen(SearchScope::Pupil);
    for (const char* name : {"Suchen2", "Ersetzen1", "Suchewiederholen1", "M_TextSearch",
                             "M_SchulerSearch", "M_MappeSearch"})
        EXPECT_TRUE(kontrolle<QAction>(form, name)->isEnabled()) << name;
    EXPECT_EQ(kontrolle<QAction>(form, "Suchewiederholen1")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(kontrolle<QAction>(form, "M_SchulerSearch")->isChecked());
    EXPECT_FALSE(kontrolle<QAction>(form, "M_TextSearch")->isChecked());

    // Triggering the folder entry unchecks the pupil entry and stores SearchScope::Folder in the
    // form's settings.
    kontrolle<QAction>(form, "M_MappeSearch")->trigger();
    EXPECT_TRUE(kontrolle<QAction>(form, "M_MappeSearch")->isChecked());
    EXPECT_FALSE(kontrolle<QAction>(form, "M_SchulerSearch")->isChecked());
    EXPECT_EQ(form.settings().searchScope(), SearchScope::Folder);
}

// Pupil 2 is shown, yet the first match is in slot 1, so the folder search starts at slot 1. F3
// then walks on to slots 2 and 3, and the next F3 gives the end message and shows slot 2 again.
TEST_F(FindReplaceTest, FolderSearchWalksThePupilsInSlotOrderAndReturnsToTheFirstShown) {
    Hauptfenster& form = oeffnen(SearchScope::Folder);
    form.ShowPupil(2);
    suchen(QStringLiteral("freundlich"));
    EXPECT_EQ(anzeige(), (Anzeige{1, 2, QStringLiteral("freundlich")}));
    // The text box holding the match takes the keyboard focus.
    EXPECT_TRUE(form.activeTextBox()->hasFocus());

    kontrolle<QAction>(form, "Suchewiederholen1")->trigger();
    EXPECT_EQ(anzeige(), (Anzeige{2, 2, QStringLiteral("freundlich")}));
    kontrolle<QAction>(form, "Suchewiederholen1")->trigger();
    EXPECT_EQ(anzeige(), (Anzeige{3, 2, QStringLiteral("freundlich")}));

    // The answer is queued before the F3 that finds nothing after slot 3.
    m_prompter.answer(Rueckfrager::Answer::Ok, kEndeMappe);
    kontrolle<QAction>(form, "Suchewiederholen1")->trigger();
    EXPECT_EQ(m_prompter.messageTexts(), QStringList{kEndeMappe});
    EXPECT_EQ(form.shownSlot(), 2);
    EXPECT_EQ(form.textsuche().fertig(), true);
}

TEST_F(FindReplaceTest, TextBoxSearchHonoursCaseAndWholeWordAndEndsWithItsMessage) {
    Hauptfenster& form = oeffnen(SearchScope::TextBox);
    const int ben = slotVon(QStringLiteral("Ben"));
    form.ShowPupil(ben);
    form.activatePage(2); // "Hilft anderen.\r\nIst nicht freundlich."
    // A Fall is one search with its options and the expected selection.
    struct Fall {
        const char* was;
        bool ganzesWort;
        bool grossKlein;
        const char* markiert; // nullptr: not found
    };
    // "NICHT" without case matching selects "nicht", and with case matching it is not found. Whole
    // word "nicht" selects " nicht " with both spaces. Whole word "freundlich" (followed by ".")
    // and "Hilft" (at the start of the text) are not found.
    for (const Fall& f :
         {Fall{"NICHT", false, false, "nicht"}, Fall{"NICHT", false, true, nullptr},
          Fall{"nicht", true, false, " nicht "}, Fall{"freundlich", true, false, nullptr},
          Fall{"Hilft", true, false, nullptr}}) {
        SCOPED_TRACE(f.was);
        // The message count is taken before each search, so each case checks only its own message.
        const qsizetype vorher = m_prompter.messageTexts().size();
        // Only the searches expected to fail queue the Ok answer for the end message.
        if (!f.markiert)
            m_prompter.answer(Rueckfrager::Answer::Ok, kEndeBox);
        suchen(QString::fromUtf8(f.was), f.ganzesWort, f.grossKlein);
        EXPECT_EQ(form.shownSlot(), ben);
        EXPECT_EQ(form.activePageNumber(), 2);
        if (f.markiert) {
            EXPECT_EQ(anzeige().markiert, QString::fromUtf8(f.markiert));
            EXPECT_EQ(m_prompter.messageTexts().size(), vorher);
        } else {
            EXPECT_EQ(m_prompter.messageTexts().size(), vorher + 1);
            EXPECT_EQ(m_prompter.messageTexts().last(), kEndeBox);
            // The caret after the first character, nothing selected.
            EXPECT_EQ(anzeige().markiert, QString());
            EXPECT_EQ(form.activeTextBox()->textCursor().position(), 1);
        }
    }
}

TEST_F(FindReplaceTest, EmptySearchTextIsRefusedWithAMessage) {
    Hauptfenster& form = oeffnen(SearchScope::Folder);
    const QString vorher = text(1, 2);
    // The answer is keyed by "Suchbegriff". Exactly one message appears, and the text and the
    // shown slot stay as they were.
    m_prompter.answer(Rueckfrager::Answer::Ok, QStringLiteral("Suchbegriff"));
    suchen(QString());
    EXPECT_EQ(m_prompter.messageTexts().size(), 1);
    EXPECT_EQ(text(1, 2), vorher);
    EXPECT_EQ(form.shownSlot(), 1);
}

TEST_F(FindReplaceTest, ConfirmationWindowAnswersReplaceSkipAndAll) {
    Hauptfenster& form = oeffnen(SearchScope::Folder);
    // Index 0 is left empty so that alt[slot] lines up with the slot numbers 1 to 3.
    const QString alt[] = {QString(), text(1, 2), text(2, 2), text(3, 2)};
    // For example, ersetzt(1) is slot 1's old section 2 with each "freundlich" turned into "sehr
    // freundlich".
    const auto ersetzt = [&](int slot) {
        return QString(alt[slot]).replace(QStringLiteral("freundlich"),
                                          QStringLiteral("sehr freundlich"));
    };
    QList<Anzeige> gezeigt;
    // The answers are taken in order: Ja at slot 1, Nein at slot 2 and Alle at slot 3. The window
    // appearing after Alle fails the assertion.
    QStringList antworten = {"BtnJa", "BtnNein", "BtnAlle"};
    // The form calls this hook with the confirmation window while it is visible, and the hook
    // answers by clicking one of its buttons.
    form.ersetzenBeantworten = [&](TErsetzenDlg& fenster) {
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Ersetzen"));
        EXPECT_EQ(kontrolle<QLabel>(fenster, "Label1")->text(),
                  QStringLiteral("Soll dieser Text ersetzt werden ?"));
        // BtnNein is the default button, so pressing Enter skips the match.
        EXPECT_TRUE(kontrolle<QPushButton>(fenster, "BtnNein")->isDefault());
        gezeigt.append(anzeige());
        ASSERT_FALSE(antworten.isEmpty()) << "asked after \"Alle\"";
        kontrolle<QPushButton>(fenster, antworten.takeFirst())->click();
    };
    m_prompter.answer(Rueckfrager::Answer::Ok, kEndeMappe);
    // The replacement contains the search text: it is not found again.
    ersetzen(QStringLiteral("freundlich"), QStringLiteral("sehr freundlich"));

    EXPECT_EQ(gezeigt, (QList<Anzeige>{{1, 2, QStringLiteral("freundlich")},
                                       {2, 2, QStringLiteral("freundlich")},
                                       {3, 2, QStringLiteral("freundlich")}}));
    EXPECT_EQ(text(1, 2), ersetzt(1));
    // Slot 2 was answered Nein, so its text stays unchanged.
    EXPECT_EQ(text(2, 2), alt[2]);
    EXPECT_EQ(text(3, 2), ersetzt(3));
    EXPECT_EQ(m_prompter.messageTexts(), QStringList{kEndeMappe});
    EXPECT_TRUE(form.sitzung().mappeGeaendert());
    // The pupil shown shows the replaced text.
    form.ShowPupil(3);
    form.activatePage(2);
    EXPECT_EQ(form.activeTextBox()->recordText(), text(3, 2));

    // Each pupil changed has its own undo steps: going back brings back
    // pupil 3 first while pupil 1 keeps its replacement, then pupil 1. (The
    // first undo after a recording restores the present and shows nothing.)
    for (int i = 0; i < 3 && text(3, 2) != alt[3]; ++i)
        form.SB_UndoClick();
    EXPECT_EQ(text(3, 2), alt[3]);
    EXPECT_EQ(text(1, 2), ersetzt(1));
    for (int i = 0; i < 3 && text(1, 2) != alt[1]; ++i)
        form.SB_UndoClick();
    EXPECT_EQ(text(1, 2), alt[1]);
}

// The pupil scope limits the run to slot 1. ReplaceAll still asks at each match: the first answer
// is Ja, and the second closes the window.
TEST_F(FindReplaceTest, ClosingTheConfirmationWindowStopsReplacing) {
    Hauptfenster& form = oeffnen(SearchScope::Pupil);
    form.ShowPupil(1);
    const QString alt2 = text(1, 2);
    int gefragt = 0;
    form.ersetzenBeantworten = [&](TErsetzenDlg& fenster) {
        ++gefragt;
        if (gefragt == 1)
            kontrolle<QPushButton>(fenster, "BtnJa")->click();
        else
            fenster.close();
    };
    ersetzen(QStringLiteral("e"), QStringLiteral("E"), "ReplaceAll");
    EXPECT_EQ(gefragt, 2);
    // Only the first "e" of section 1 became "E". Section 2, which comes later in the run, is
    // untouched.
    EXPECT_EQ(text(1, 1), QStringLiteral("ArbEitet gern mit."));
    EXPECT_EQ(text(1, 2), alt2);
    // No end message: the run was stopped.
    EXPECT_TRUE(m_prompter.messageTexts().isEmpty());
    // After the run the confirmation window no longer exists among the form's children.
    EXPECT_EQ(form.findChild<TErsetzenDlg*>(), nullptr);
}
