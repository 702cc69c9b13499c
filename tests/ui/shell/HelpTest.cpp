// The manual: every topic the program names is an anchor on a page.
#include "ui/shell/HelpTopics.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/TLogoForm4.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextBrowser>

// Each topic must be known to HelpTopics and resolve to a page in the Qt resource system whose
// fragment is the topic's keyword, so a help request lands on an anchor rather than at the top of
// a page.
TEST(HelpTopics, EveryTopicOfTheProgramHasAnAnchor) {
    const QStringList topics = {
        // main window, dialogs, print window, options, tip of the day
        "inhalt", "hilfeverwenden", "zeugnismappe", "fachereingeben", "klassenlisteeingeben",
        "wahlkurse", "variablefacher", "reihenfolge", "scripteditor", "silbenedit", "drucken",
        "druckdlggrund", "druckdlglayout", "druckdlgformular", "druckdlglinie", "zusatztext",
        "freiefelder", "klassenlistedruck", "dokumentation", "optionenarbeitsbereich",
        "optionendaten", "optionenpass", "optionentextbau", "exportimport", "makeicon",
        "textvorname", "tags", "zeugnismappeneu", "platzhalter", "textmarkieren",
        "textbauerstellen", "textcopybeispiel", "fachliste", "textbauedit", "textbaurecht",
        "listemarkieren", "kbbewertungstexte", "textersiename", "mappeblattern", "silben",
        "silbeninsert", "durchschlagen", "wortsatzcheck", "kbzensuren", "kbentwerten", "backupsave",
        "komplettformular", "clearalleschuler", "suchenersetzen", "leerefeldersuchen",
        "letzteszeugnis", "funktionstasten", "datenschutz", "undo",
        // numeric contexts of message boxes
        "86", "310", "311", "312", "313", "316", "318", "326"};
    for (const QString& topic : topics) {
        EXPECT_TRUE(HelpTopics::exists(topic)) << topic.toStdString();
        const QUrl url = HelpTopics::urlFor(topic);
        EXPECT_EQ(url.scheme(), QStringLiteral("qrc")) << topic.toStdString();
        // The fragment is compared with keywordFor rather than with the topic itself, so a topic
        // may map to an anchor under another name.
        EXPECT_EQ(url.fragment(), HelpTopics::keywordFor(topic)) << topic.toStdString();
    }
    // An unknown topic is not an error: exists says no, and urlFor falls back to the index page.
    EXPECT_FALSE(HelpTopics::exists(QStringLiteral("gibtesnicht")));
    EXPECT_EQ(HelpTopics::urlFor(QStringLiteral("gibtesnicht")).path(),
              QStringLiteral("/help/index.html"));
}

TEST(HelpWindow, ShowsThePageOfTheTopic) {
    HelpWindow window;
    window.showTopic(QStringLiteral("kbzensuren"));
    // The topic "kbzensuren" lives on bearbeiten.html, so the file name shows that showTopic
    // navigated and the text check shows the page was loaded.
    EXPECT_EQ(window.currentUrl().fileName(), QStringLiteral("bearbeiten.html"));
    EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("Zensuren eingeben")));
    window.showTopic(QStringLiteral("hilfeverwenden"));
    EXPECT_TRUE(
        window.browser()->toPlainText().contains(QStringLiteral("Wie die Hilfe verwenden?")));
    // The browser goes back to the earlier page.
    window.browser()->backward();
    // Going backward to bearbeiten.html works because each showTopic adds to the browser's
    // history.
    EXPECT_EQ(window.currentUrl().fileName(), QStringLiteral("bearbeiten.html"));
}

TEST(TLogoForm4, NamesProgramVersionAndLicence) {
    TLogoForm4 info;
    // Both labels are found by object name, so renaming those widgets breaks this test.
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("ProgramName"))->text(),
              QStringLiteral("Klassenpilot 1.0"));
    const QString text = info.findChild<QLabel*>(QStringLiteral("InfoText"))->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Lizenz")));
    EXPECT_TRUE(text.contains(QStringLiteral("Version 1.0")));
}
