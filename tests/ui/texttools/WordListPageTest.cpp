// The dictionary dialog, page "Rechtschreibung": the spelling word list.
#include "core/texttools/WoerterbuchDatei.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ScriptedPrompter.h"
#include "ui/support/ShellFixture.h"
#include "ui/texttools/TTrennDlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Collects the rows' texts in display order, so the tests compare the shown sort order.
QStringList entries(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

// Clicks the centre of the row on the viewport, so Ctrl can add to the selection. The dialog must
// be shown first.
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

// The dialog starts with an empty hyphenation list. The first test expects page index 1 to be
// current, which it gets from the 1 passed here.
class WordListPage : public ::testing::Test {
protected:
    WordListPage()
        : m_dialog(TTrennliste(), m_prompter, 1) {
        // The words are given unsorted. They are shown as "Äpfel", "arbeitet", "Berg", "Zeugnis",
        // so the order ignores case and sorts "Ä" with "a".
        m_dialog.setWoerterbuch(Woerterbuch({"Zeugnis", "Äpfel", "arbeitet", "Berg"}));
    }
    QListWidget* liste() { return kontrolle<QListWidget>(m_dialog, "ListBox2"); }
    QLineEdit* feld() { return kontrolle<QLineEdit>(m_dialog, "Edit1"); }
    QString zahl() { return kontrolle<QLabel>(m_dialog, "Label5")->text(); }
    void klicken(const char* name) { kontrolle<QPushButton>(m_dialog, name)->click(); }

    // The prompter is declared before the dialog, and members are built in declaration order, so
    // it exists when the dialog's constructor receives it.
    ScriptedPrompter m_prompter;
    TTrennDlg m_dialog;
};

} // namespace

TEST_F(WordListPage, ShowsTheSortedListAndTheSelectedWord) {
    auto* seiten = kontrolle<QTabWidget>(m_dialog, "PageControl1");
    EXPECT_EQ(seiten->tabText(1), QStringLiteral("Rechtschreibung"));
    EXPECT_EQ(seiten->currentIndex(), 1);
    EXPECT_EQ(entries(liste()), (QStringList{"Äpfel", "arbeitet", "Berg", "Zeugnis"}));
    EXPECT_EQ(zahl(), QStringLiteral("Wörterbuch (4 Einträge)"));
    m_dialog.show();
    clickRow(liste(), 2);
    EXPECT_EQ(feld()->text(), QStringLiteral("Berg"));
}

// Each case gives the input, the expected message text (or none), and the word count afterwards.
// Blanks are refused with a message. " Mathe " is added without its blanks. "Berg" is a duplicate
// that adds nothing. "Ωmega" raises a message and is not stored.
TEST_F(WordListPage, InsertRefusesEmptyDuplicateAndUnstorableWords) {
    struct Fall {
        const char* eingabe;
        const char* meldung; // nullptr: no message
        int anzahl;
    };
    for (const Fall& f :
         {Fall{"  ", "Sie können keinen leeren Eintrag in die Liste einfügen.", 4},
          Fall{" Mathe ", nullptr, 5}, Fall{"Berg", nullptr, 5}, Fall{"Ωmega", "", 5}}) {
        SCOPED_TRACE(f.eingabe);
        const qsizetype vorher = m_prompter.messageTexts().size();
        if (f.meldung)
            m_prompter.answer(Rueckfrager::Answer::Ok, QString::fromUtf8(f.meldung));
        feld()->setText(QString::fromUtf8(f.eingabe));
        klicken("B_NeuRecht");
        // The number of messages grows by one exactly when the case expects a message.
        EXPECT_EQ(m_prompter.messageTexts().size(), vorher + (f.meldung ? 1 : 0));
        EXPECT_EQ(m_dialog.woerterbuch().anzahl(), f.anzahl);
        EXPECT_EQ(zahl(), QStringLiteral("Wörterbuch (%1 Einträge)").arg(f.anzahl));
    }
    EXPECT_EQ(entries(liste()), (QStringList{"Äpfel", "arbeitet", "Berg", "Mathe", "Zeugnis"}));
    // After the duplicate "Berg" and the refused "Ωmega", the current item must be "Berg".
    EXPECT_EQ(liste()->currentItem()->text(), QStringLiteral("Berg"));
}

// Change replaces the selected word, so the old spelling is gone from the dictionary and not
// merely hidden.
TEST_F(WordListPage, ChangeRenamesTheSelectedEntry) {
    m_dialog.show();
    clickRow(liste(), 3); // "Zeugnis"
    feld()->setText(QStringLiteral("Zeugnisse"));
    klicken("B_AndernRecht");
    EXPECT_EQ(entries(liste()), (QStringList{"Äpfel", "arbeitet", "Berg", "Zeugnisse"}));
    EXPECT_FALSE(m_dialog.woerterbuch().enthaelt(QStringLiteral("Zeugnis")));
}

// "Button5" removes the selection. Cancel keeps all four words.
TEST_F(WordListPage, RemoveAsksForOneOrSeveralAndClearAsksForAll) {
    m_dialog.show();
    clickRow(liste(), 0);
    m_prompter.answer(Rueckfrager::Answer::Cancel,
                      QStringLiteral("Möchten Sie den markierten Eintrag wirklich löschen?"));
    klicken("Button5");
    EXPECT_EQ(m_dialog.woerterbuch().anzahl(), 4);

    auto* mehrere = kontrolle<QCheckBox>(m_dialog, "CB_Multi2");
    mehrere->click();
    EXPECT_FALSE(kontrolle<QPushButton>(m_dialog, "B_NeuRecht")->isEnabled());
    EXPECT_FALSE(kontrolle<QPushButton>(m_dialog, "B_AndernRecht")->isEnabled());
    // Row 0 is still selected from before, and Ctrl adds row 1. Yes removes "Äpfel" and
    // "arbeitet".
    clickRow(liste(), 1, Qt::ControlModifier);
    EXPECT_EQ(liste()->selectedItems().size(), 2);
    m_prompter.answer(Rueckfrager::Answer::Yes,
                      QStringLiteral("Möchten Sie die markierten Einträge wirklich löschen?"));
    klicken("Button5");
    EXPECT_EQ(entries(liste()), (QStringList{"Berg", "Zeugnis"}));
    // A click into the entry field ends the multiple selection.
    QTest::mouseClick(feld(), Qt::LeftButton);
    EXPECT_FALSE(mehrere->isChecked());
    EXPECT_TRUE(kontrolle<QPushButton>(m_dialog, "B_NeuRecht")->isEnabled());

    m_prompter.answer(Rueckfrager::Answer::Cancel, QStringLiteral("ALLE Einträge"));
    // "Button6" clears the whole dictionary. Cancel keeps both remaining words, and Yes empties it
    // and sets the count label to 0.
    klicken("Button6");
    EXPECT_EQ(m_dialog.woerterbuch().anzahl(), 2);
    m_prompter.answer(Rueckfrager::Answer::Yes, QStringLiteral("ALLE Einträge"));
    klicken("Button6");
    EXPECT_TRUE(m_dialog.woerterbuch().leer());
    EXPECT_EQ(zahl(), QStringLiteral("Wörterbuch (0 Einträge)"));
}

// The window reads "Wörterbuch.txt" when the dialog opens and writes it only
// when the dialog is accepted.
class WordListFileTest : public ShellFixture {
protected:
    // The dictionary file's path inside the fixture's home directory.
    QString pfad() const { return WoerterbuchDatei::pfad(m_home.path()); }
    // Returns the file's raw bytes, or an empty array when it cannot be opened.
    QByteArray inhalt() const {
        QFile datei(pfad());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    // Opens the dictionary dialog and lets `handeln` work in it.
    void imDialog(const std::function<void(TTrennDlg&)>& handeln) {
        // The action opens a modal dialog, and trigger() returns only after it closes. The
        // zero-delay timer runs inside the dialog's event loop and finds it as the active modal
        // widget. The "gesehen" flag fails the test if the callback never ran.
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TTrennDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            gesehen = true;
            handeln(*dialog);
        });
        kontrolle<QAction>(*m_form, "Silbentrennungbearbeiten1")->trigger();
        EXPECT_TRUE(gesehen);
    }
};

// The file starts unsorted, with "\n" separators and no final line break.
TEST_F(WordListFileTest, AcceptWritesTheListAndCancelLeavesTheFile) {
    QFile datei(pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Berg\nApfel");
    datei.close();
    writeSettings();
    startForm();

    // The dialog shows the words sorted. The word added before cancelling must leave the file's
    // bytes untouched.
    imDialog([](TTrennDlg& dialog) {
        EXPECT_EQ(entries(kontrolle<QListWidget>(dialog, "ListBox2")),
                  (QStringList{"Apfel", "Berg"}));
        kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("Zebra"));
        kontrolle<QPushButton>(dialog, "B_NeuRecht")->click();
        kontrolle<QPushButton>(dialog, "B_Abbrechen")->click();
    });
    EXPECT_EQ(inhalt(), QByteArray("Berg\nApfel"));

    // Accepting writes all words sorted, each ending in "\r\n", including the last.
    imDialog([](TTrennDlg& dialog) {
        kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("Zebra"));
        kontrolle<QPushButton>(dialog, "B_NeuRecht")->click();
        kontrolle<QPushButton>(dialog, "B_Uebernehmen")->click();
    });
    EXPECT_EQ(inhalt(), QByteArray("Apfel\r\nBerg\r\nZebra\r\n"));
}
