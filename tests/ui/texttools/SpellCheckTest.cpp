// "Format und Rechtschreibung überprüfen" over the class folder and
// "Rechtschreibprüfung Textbausteine" over the library, answered in the
// check dialogs.
#include "core/texttools/Formatpruefung.h"
#include "core/texttools/WoerterbuchDatei.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/BausteinFixture.h"
#include "ui/support/Kontrolle.h"
#include "ui/texttools/TKPRechtDlg.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

namespace {

// This end message comes after the last unknown word, and the tests queue an Ok answer for it.
const QString kKeinWort = QStringLiteral("Es wurde kein (weiteres) unbekanntes Wort gefunden.");

} // namespace

// The fixture writes its own word list next to the folder and answers the check dialog through the
// form's pruefungBeantworten hook.
class SpellCheckTest : public BausteinFixture {
protected:
    // The example folder with an untidy text for Anna and an unknown word
    // for Ben; the word list knows every other word.
    Hauptfenster& oeffnen() {
        TKlasse klasse = beispielKlasse();
        // Kinder[1] is Anna and Abschnitte[0] is her section 1. Ben's section 4 gets "Keine
        // Fehler.", in which only "Fehler" is missing from the word list.
        klasse.Kinder[1].Abschnitte[0].Text = m_untidy;
        klasse.Kinder[2].Abschnitte[3].Text = QStringLiteral("Keine Fehler.");
        EXPECT_TRUE(klasse.Kinder[1].Vorname.startsWith(QStringLiteral("Anna")));
        EXPECT_EQ(klasse.Kinder[2].Vorname, QStringLiteral("Ben"));
        writeWortliste({"Arbeitet", "gern", "mit", "Hilft", "anderen", "Ist", "Keine"});
        writeSettings();
        return startForm(writeFolder(klasse));
    }
    void writeWortliste(const QStringList& woerter) {
        QFile datei(wortlistenPfad());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // The words are written one per line, separated by CRLF and encoded as Latin-1.
        datei.write(woerter.join(QStringLiteral("\r\n")).toLatin1());
    }
    QString wortlistenPfad() const { return WoerterbuchDatei::pfad(m_home.path()); }
    QStringList wortliste() const {
        const auto gelesen = WoerterbuchDatei::lesen(wortlistenPfad());
        EXPECT_TRUE(gelesen.ok());
        // If reading gives no document, the list is empty and the ok() check has already failed.
        return gelesen.dokument ? gelesen.dokument->woerter() : QStringList();
    }
    // The slot of the pupil whose first name begins with `vorname` (the
    // folder is saved in the order of the class list).
    int slotVon(const QString& vorname) const {
        for (int slot = 1; slot <= kMaxSchueler; ++slot) {
            if (m_form->mappe().Klasse.Kinder[size_t(slot)].Vorname.startsWith(vorname))
                return slot;
        }
        ADD_FAILURE() << vorname.toStdString();
        return 0;
    }
    QString text(int slot, int abschnitt) const {
        return m_form->mappe().Klasse.Kinder[size_t(slot)].Abschnitte[size_t(abschnitt - 1)].Text;
    }
    // What the dialog showed at one unknown word.
    struct Gezeigt {
        QString wort;
        QString ersatz;
        QString markiert; // selected in Memo1
        QString titel;    // Label4
        bool operator==(const Gezeigt&) const = default;
        friend void PrintTo(const Gezeigt& g, std::ostream* os) {
            *os << g.wort.toStdString() << " / " << g.ersatz.toStdString() << " / "
                << g.markiert.toStdString() << " / " << g.titel.toStdString();
        }
    };
    // This records the four controls the dialog shows for the word it stopped at.
    static Gezeigt gezeigt(TKPRechtDlg& dialog) {
        return {kontrolle<QLabel>(dialog, "Label2")->text(),
                kontrolle<QLineEdit>(dialog, "Edit1")->text(),
                kontrolle<QPlainTextEdit>(dialog, "Memo1")->textCursor().selectedText(),
                kontrolle<QLabel>(dialog, "Label4")->text()};
    }
    // A disabled button fails the test, but it is still clicked so the run can go on.
    static void klicken(TKPRechtDlg& dialog, const char* knopf) {
        auto* button = kontrolle<QPushButton>(dialog, knopf);
        EXPECT_TRUE(button->isEnabled()) << knopf;
        button->click();
    }

    // The untidy text has a lowercase start, a double space and a space before the full stop. The
    // test checks that the format pass really changes it.
    const QString m_untidy = QStringLiteral("arbeitet  gern mit .");
};

TEST_F(SpellCheckTest, CommandsAreLiveWithAFolder) {
    Hauptfenster& form = oeffnen();
    for (const char* name :
         {"M_CheckWortSatz", "PU_CheckWortSatz", "RechtschreibprfungTextbausteien1"})
        EXPECT_TRUE(kontrolle<QAction>(form, name)->isEnabled()) << name;
    EXPECT_TRUE(kontrolle<QToolButton>(form, "SB_CheckWortsatz")->isEnabled());
    EXPECT_EQ(kontrolle<QAction>(form, "M_CheckWortSatz")->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(SpellCheckTest, FormatPassThenReplaceEverywhereAndIgnoreForThisRunOnly) {
    Hauptfenster& form = oeffnen();
    const QString tidy = Formatpruefung::formatiert(m_untidy);
    ASSERT_NE(tidy, m_untidy);
    QList<Gezeigt> gesehen;
    form.pruefungBeantworten = [&](TKPRechtDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Prüfung"));
        EXPECT_EQ(kontrolle<QTabWidget>(dialog, "PageControl1")->tabText(0),
                  QStringLiteral("Rechtschreibung"));
        gesehen.append(gezeigt(dialog));
        if (gesehen.last().wort == QStringLiteral("freundlich")) {
            // The replacement is typed with spaces around it. The expected texts show that only
            // "nett" reaches the sections.
            kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral(" nett "));
            klicken(dialog, "B_Ersetzen");
        } else if (gesehen.last().wort == QStringLiteral("Fehler")) {
            klicken(dialog, "B_Ignorieren");
        } else {
            klicken(dialog, "B_Aufnehmen");
        }
    };
    m_prompter.answer(Rueckfrager::Answer::Ok, kKeinWort);
    kontrolle<QAction>(form, "M_CheckWortSatz")->trigger();

    // "freundlich" occurs in three pupils but is shown once, because one replacement covers the
    // whole folder. In the folder check Label4 stays empty.
    EXPECT_EQ(gesehen, (QList<Gezeigt>{{"freundlich", "freundlich", "freundlich", ""},
                                       {"Fehler", "Fehler", "Fehler", ""}}));
    EXPECT_EQ(m_prompter.messageTexts(), QStringList{kKeinWort});
    EXPECT_EQ(text(slotVon("Anna"), 1), tidy);
    // Section 2 of slots 1 to 3 is expected in its formatted form, with the word replaced.
    const QString nett =
        Formatpruefung::formatiert(QStringLiteral("Hilft anderen.\r\nIst freundlich."))
            .replace(QStringLiteral("freundlich"), QStringLiteral("nett"));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(text(slot, 2), nett) << slot;
    EXPECT_EQ(text(slotVon("Ben"), 4), QStringLiteral("Keine Fehler."));
    EXPECT_TRUE(form.sitzung().mappeGeaendert());
    // The replacement was taken in; the ignored word only for that run.
    EXPECT_TRUE(wortliste().contains(QStringLiteral("nett")));
    // "Fehler" was ignored for this run only, so it never reaches the word list.
    EXPECT_FALSE(wortliste().contains(QStringLiteral("Fehler")));
    // The shown pupil's controls show the checked folder.
    form.ShowPupil(1);
    form.activatePage(2);
    EXPECT_EQ(form.activeTextBox()->recordText(), nett);
}

TEST_F(SpellCheckTest, CancelKeepsWhatWasDoneAndWritesTheWordList) {
    Hauptfenster& form = oeffnen();
    QStringList woerter;
    form.pruefungBeantworten = [&](TKPRechtDlg& dialog) {
        woerter.append(gezeigt(dialog).wort);
        if (woerter.size() == 1)
            klicken(dialog, "B_Aufnehmen");
        else
            dialog.close(); // closing answers "&Abbrechen"
    };
    kontrolle<QToolButton>(form, "SB_CheckWortsatz")->click();
    EXPECT_EQ(woerter, (QStringList{"freundlich", "Fehler"}));
    // No end message after cancelling.
    EXPECT_TRUE(m_prompter.messageTexts().isEmpty());
    // Aufnehmen wrote "freundlich" to the word list before the cancel, and Anna's formatted text
    // is kept.
    EXPECT_TRUE(wortliste().contains(QStringLiteral("freundlich")));
    EXPECT_EQ(text(slotVon("Anna"), 1), Formatpruefung::formatiert(m_untidy));
}

// Once Edit1 is cleared, B_Ersetzen is disabled. Abbrechen then ends the run at the first unknown
// word.
TEST_F(SpellCheckTest, ReplaceNeedsAReplacementText) {
    Hauptfenster& form = oeffnen();
    int gefragt = 0;
    form.pruefungBeantworten = [&](TKPRechtDlg& dialog) {
        ++gefragt;
        auto* ersetzen = kontrolle<QPushButton>(dialog, "B_Ersetzen");
        kontrolle<QLineEdit>(dialog, "Edit1")->clear();
        EXPECT_FALSE(ersetzen->isEnabled());
        klicken(dialog, "B_Abbrechen");
    };
    kontrolle<QAction>(form, "M_CheckWortSatz")->trigger();
    EXPECT_EQ(gefragt, 1);
}

TEST_F(SpellCheckTest, LibraryCheckShowsTheBlockTitleAndReplacesInTheLibrary) {
    Hauptfenster& form = startWithLibrary();
    // With an empty word list every library word is unknown. All of them are taken in except
    // "vorbildlich", which is replaced.
    writeWortliste({});
    QList<Gezeigt> gesehen;
    form.pruefungBeantworten = [&](TKPRechtDlg& dialog) {
        // In the library check the dialog carries a different object name from the folder check.
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TKPTBRechtDlg"));
        gesehen.append(gezeigt(dialog));
        if (gesehen.last().wort == QStringLiteral("vorbildlich")) {
            kontrolle<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("beispielhaft"));
            klicken(dialog, "B_Ersetzen");
        } else {
            klicken(dialog, "B_Aufnehmen");
        }
    };
    m_prompter.answer(Rueckfrager::Answer::Ok, kKeinWort);
    kontrolle<QAction>(form, "RechtschreibprfungTextbausteien1")->trigger();

    // Label4 shows the title of the block being checked: "Ordnung" for the block with
    // "vorbildlich", and "Fleiß" for the first word seen.
    EXPECT_TRUE(gesehen.contains(Gezeigt{"vorbildlich", "vorbildlich", "vorbildlich", "Ordnung"}));
    EXPECT_FALSE(gesehen.isEmpty());
    EXPECT_EQ(gesehen.first().titel, QStringLiteral("Fleiß"));
    // The replacement was written into slot 3 of the library field, and it marks the library as
    // changed.
    EXPECT_TRUE(form.bibliothek().Feld.slot(3).Text.contains(QStringLiteral("beispielhaft")));
    EXPECT_FALSE(form.bibliothek().Feld.slot(3).Text.contains(QStringLiteral("vorbildlich")));
    EXPECT_TRUE(form.sitzung().bibliothekGeaendert());
    EXPECT_EQ(m_prompter.messageTexts(), QStringList{kKeinWort});
    EXPECT_TRUE(wortliste().contains(QStringLiteral("beispielhaft")));
}
