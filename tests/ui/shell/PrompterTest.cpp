// The Qt side of the Prompter: German boxes, filters, the password dialog.
#include "core/print/Expose.h"
#include "render/SchriftConversion.h"
#include "render/WindowsColor.h"
#include "ui/shell/FarbWahlDlg.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/QtPrompter.h"
#include "ui/shell/SchriftDlg.h"
#include "ui/shell/TPassInDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// qtFilter splits the text at "|" into description and pattern pairs and joins the groups with
// ";;", with "*.*" shortened to "*": "Zeugnismappe|*.zkd|Alle|*.*" gives two groups.
TEST(QtPrompter, FiltersInTheFormOfTheFileDialogs) {
    EXPECT_EQ(QtPrompter::qtFilter(QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*")),
              QStringLiteral("Zeugnismappe (*.zkd);;Alle (*)"));
    // Patterns separated by ";" in one pair end up separated by spaces inside one pair of
    // parentheses, and an empty filter stays empty.
    EXPECT_EQ(QtPrompter::qtFilter(QStringLiteral("Texte|*.txt;*.text")),
              QStringLiteral("Texte (*.txt *.text)"));
    EXPECT_EQ(QtPrompter::qtFilter(QString()), QString());
}

// A lone carriage return and a CR LF pair each become one "\n", so "eins" CR CR gives "eins\n\n"
// and "zwei\r\ndrei" gives "zwei\ndrei"; the label shows the converted text.
TEST(MessageDialog, CarriageReturnsBreakLines) {
    const QString text =
        QStringLiteral("eins") + QChar(13) + QChar(13) + QStringLiteral("zwei\r\ndrei");
    EXPECT_EQ(MessageDialog::displayText(text), QStringLiteral("eins\n\nzwei\ndrei"));
    MessageDialog dialog(Message::Kind::Warning, text, Prompter::Button::Yes | Prompter::Button::No,
                         {});
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("MessageText"))->text(),
              QStringLiteral("eins\n\nzwei\ndrei"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Warnung"));
}

TEST(MessageDialog, GermanButtonsInTheirOrder) {
    MessageDialog dialog(Message::Kind::Confirmation, QStringLiteral("Frage"),
                         Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel |
                             Prompter::Button::Help,
                         QStringLiteral("inhalt"));
    QStringList captions;
    // findChildren lists buttons in creation order, so "Hilfe" must come first whatever the flag
    // order, and the "&" accelerator markers are stripped before comparing.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        captions << b->text().remove(QLatin1Char('&'));
    EXPECT_EQ(captions, (QStringList{"Hilfe", "Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(MessageDialog::buttonText(Prompter::Button::Ignore).remove('&'),
              QStringLiteral("Ignorieren"));
    EXPECT_EQ(MessageDialog::buttonText(Prompter::Button::All).remove('&'), QStringLiteral("Alle"));
    // OK is compared without removing "&", so its caption carries no accelerator.
    EXPECT_EQ(MessageDialog::buttonText(Prompter::Button::Ok), QStringLiteral("OK"));
}

TEST(MessageDialog, ButtonsAnswerAndEscapeCancels) {
    {
        MessageDialog dialog(Message::Kind::Confirmation, QStringLiteral("Frage"),
                             Prompter::Button::Yes | Prompter::Button::No, {});
        // The zero-delay timer fires only once exec() has started its event loop; a click made
        // before exec would be lost, and without one exec would block the test.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QPushButton*>(QStringLiteral("Button_Nein"))->click();
        });
        dialog.exec();
        EXPECT_EQ(dialog.answer(), Prompter::Answer::No);
    }
    struct Case {
        Prompter::Buttons buttons;
        Prompter::Answer onEscape;
    };
    // Escape picks the answer from the buttons present: Cancel when offered, otherwise No,
    // otherwise Ok, as the three cases show.
    for (const Case& c :
         {Case{Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel,
               Prompter::Answer::Cancel},
          Case{Prompter::Button::Yes | Prompter::Button::No, Prompter::Answer::No},
          Case{Prompter::Buttons(Prompter::Button::Ok), Prompter::Answer::Ok}}) {
        MessageDialog dialog(Message::Kind::Warning, QStringLiteral("x"), c.buttons, {});
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        dialog.exec();
        EXPECT_EQ(dialog.answer(), c.onEscape);
    }
}

TEST(TPassInDlg, MasksTheEntryAndShowsTheLine) {
    TPassInDlg dialog(QStringLiteral("Dieses Programm ist durch ein Passwort geschützt! "));
    QLineEdit* entry = dialog.entry();
    EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Dieses Programm ist durch ein Passwort geschützt! "));
    // The keys go through QTest, so the masked entry and the Return path are both exercised;
    // Return accepts, and enteredText still gives the plain text.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(entry, QStringLiteral("geheim"));
        QTest::keyClick(entry, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.enteredText(), QStringLiteral("geheim"));
}

// The colour dialog offers the sixteen solid colours the exposé names and
// nothing else; whatever is chosen has its name there.
TEST(QtPrompter, ColourDialogOffersOnlyTheNamedSolidColours) {
    QtPrompter prompter;
    QStringList offered;
    // The timer has no context object and fires inside the modal loop that prompter.colour opens;
    // any other modal widget is closed so the test records a failure instead of hanging.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FarbWahlDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no FarbWahlDlg";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // Only buttons whose object names start with "Farbe_" are colour swatches, and their
        // tooltips carry the colour names in creation order.
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->objectName().startsWith(QStringLiteral("Farbe_")))
                offered << b->toolTip();
        }
        // The initial colour (blue) is selected; then "ocker" is chosen.
        EXPECT_EQ(WindowsColor::fromQColor(dialog->farbe()), 0xFF0000);
        dialog->findChild<QPushButton*>(QStringLiteral("Farbe_ocker"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
    });
    const std::optional<QColor> chosen =
        prompter.colour(WindowsColor::toQColor(0xFF0000), QStringLiteral("Farbe der Linie"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(Expose::farbname(WindowsColor::fromQColor(*chosen)), QStringLiteral("ocker"));
    QStringList named;
    for (const Expose::BenannteFarbe& farbe : Expose::benannteFarben())
        named << farbe.name;
    // The offered list must equal the exposé list element by element, order included, so a colour
    // added to only one side fails here.
    EXPECT_EQ(offered, named);
    EXPECT_EQ(named.size(), 16);
    // Each named value must be recognised by farbname, so none of the sixteen falls back to
    // "Unbekannt".
    for (const Expose::BenannteFarbe& farbe : Expose::benannteFarben())
        EXPECT_NE(Expose::farbname(farbe.wert), QStringLiteral("Unbekannt"));
}

TEST(FarbWahlDlg, AColourWithoutANameIsNotSelectedAndCannotBeConfirmed) {
    // QColor(1, 2, 3) is not a named colour, so the dialog starts with no selection and OK
    // disabled.
    FarbWahlDlg dialog(QColor(1, 2, 3), QStringLiteral("Schriftfarbe"));
    EXPECT_FALSE(dialog.farbe().isValid());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("B_OK"))->isEnabled());
    dialog.waehlen(QColor(Qt::red));
    // Pure red is 255 because red sits in the low byte; choosing it enables OK, and choosing an
    // unnamed colour afterwards clears the selection again.
    EXPECT_EQ(WindowsColor::fromQColor(dialog.farbe()), 255);
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("B_OK"))->isEnabled());
    dialog.waehlen(QColor(10, 20, 30));
    EXPECT_FALSE(dialog.farbe().isValid());
    // Cancelling answers nothing.
    QtPrompter prompter;
    // If no B_Abbrechen button is found, the modal widget is closed instead so the test cannot
    // hang; either way colour() must return an empty optional.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* b = modal->findChild<QPushButton*>(QStringLiteral("B_Abbrechen")))
                b->click();
            else
                modal->close();
        }
    });
    EXPECT_FALSE(prompter.colour(QColor(Qt::black), QStringLiteral("Farbe")).has_value());
}

// The font dialog offers the four styles a stored font can keep and only
// scalable faces; what is chosen survives being stored.
TEST(QtPrompter, FontDialogOffersOnlyWhatAStoredFontKeeps) {
    // A light weight is one of none of the four offered styles, so the dialog has to map it; it is
    // expected to show as "Standard".
    QFont light(QStringLiteral("Liberation Sans"), 11);
    light.setWeight(QFont::Light);
    QtPrompter prompter;
    QStringList styles;
    QStringList faces;
    QString initialStyle;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SchriftDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no SchriftDlg";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // The lists are read before anything is changed, so initialStyle is the style the dialog
        // derived from the light font.
        auto* schnitt = dialog->findChild<QListWidget*>(QStringLiteral("ListeSchnitt"));
        for (int i = 0; i < schnitt->count(); ++i)
            styles << schnitt->item(i)->text();
        initialStyle = schnitt->currentItem()->text();
        auto* arten = dialog->findChild<QListWidget*>(QStringLiteral("ListeSchriftart"));
        for (int i = 0; i < arten->count(); ++i)
            faces << arten->item(i)->text();
        // Row 3 is "Fett Kursiv" in the style list checked below; with underline and size 14 this
        // sets every attribute the round trip later checks.
        schnitt->setCurrentRow(3); // Fett Kursiv
        dialog->findChild<QCheckBox*>(QStringLiteral("CB_Unterstrichen"))->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("SpinGrad"))->setValue(14);
        dialog->findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
    });
    const std::optional<QFont> chosen = prompter.font(light, QStringLiteral("Schrift für Text"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(styles, (QStringList{"Standard", "Kursiv", "Fett", "Fett Kursiv"}));
    EXPECT_EQ(initialStyle, QStringLiteral("Standard")); // a light face is stored plain
    EXPECT_TRUE(faces.contains(QStringLiteral("Liberation Sans")));
    // Every listed face must be scalable, and "Liberation Sans" must be among them for the checks
    // above and below to pass.
    for (const QString& face : faces)
        EXPECT_TRUE(QFontDatabase::isScalable(face)) << face.toStdString();
    EXPECT_EQ(chosen->family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(chosen->pointSize(), 14);
    // What the stored font keeps is exactly what was chosen.
    const QFont stored =
        SchriftConversion::toQFont(SchriftConversion::fromQFont(*chosen, QColor(Qt::black)));
    // After fromQFont and back through toQFont, bold and weight must both equal the dialog's
    // result, so the dialog returns nothing that storing would change.
    EXPECT_EQ(stored.bold(), chosen->bold());
    EXPECT_EQ(stored.weight(), chosen->weight());
    EXPECT_TRUE(stored.bold());
    EXPECT_TRUE(stored.italic());
    EXPECT_TRUE(stored.underline());
    EXPECT_FALSE(stored.strikeOut());
    EXPECT_EQ(stored.pointSize(), 14);
}
