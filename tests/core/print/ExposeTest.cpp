/*
 * Tests the exposé printout. Expose::farbname maps a stored colour value to a German colour name.
 * Expose::schriftZeilen turns a font into five labelled lines. Expose::drucken writes one page of
 * settings and folder data onto a RecordingCanvas and returns a Message only when the print job
 * cannot start.
 */
#include "PrintFixture.h"

#include "core/print/Expose.h"
#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

TEST(Expose, ColourNamesAndFontLines) {
    EXPECT_EQ(Expose::farbname(0), QStringLiteral("schwarz"));
    EXPECT_EQ(Expose::farbname(16711680), QStringLiteral("blau"));
    EXPECT_EQ(Expose::farbname(32896), QStringLiteral("ocker"));
    EXPECT_EQ(Expose::farbname(16777215), QStringLiteral("weiß"));
    // A value with no entry in the colour table falls back to "Unbekannt" instead of failing.
    EXPECT_EQ(Expose::farbname(1), QStringLiteral("Unbekannt"));
    TSchriftMem font = TSchriftMem::make(QStringLiteral("Arial"), 12, false, true, 255);
    font.underline = 1;
    font.strikeOut = 1;
    // The expected list is compared exactly, so it pins the padding too: the two trailing spaces
    // after "Kursiv" and the wide gap between the two effects.
    EXPECT_EQ(Expose::schriftZeilen(font),
              (QStringList{"Schriftart: Arial", "Schriftschnitt: Kursiv  ", "Grad: 12",
                           "Darstellung: Durchgestrichen   Unterstrichen", "Farbe: rot"}));
    // A font with neither underline nor strike-out says "Nichts aktiv" in its fourth line.
    EXPECT_EQ(Expose::schriftZeilen(TSchriftMem::make(QStringLiteral("Arial"), 10, true)).at(3),
              QStringLiteral("Darstellung: Nichts aktiv"));
}

TEST(Expose, OnePageWithTheSettings) {
    TKlasse klasse = PrintFixture::klasse();
    SettingsRecord settings = PrintFixture::settings();
    // With the grades heading switched off, the grades-font block is left out, which the check for
    // "Schrift für Zensuren:" below relies on.
    settings.setGradesHeadingOn(false);
    RecordingCanvas canvas;
    // An empty optional means the job began and the page was drawn; the fixed date makes the date
    // line comparable.
    ASSERT_FALSE(Expose::drucken(canvas, settings, klasse.Daten, false, QDate(2027, 1, 29)));
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(canvas.callsOf(CanvasCall::Kind::BeginJob).first().text,
              QStringLiteral("Druck-Expose drucken..."));
    const std::optional<CanvasCall> title = canvas.findText(QStringLiteral("Druck-Exposé"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 150);
    EXPECT_EQ(title->font.hoehe, 70);
    const QStringList texts = canvas.textStrings();
    EXPECT_TRUE(texts.contains(QStringLiteral("Datum: 29.01.2027 | Das Druck-Exposé für immer "
                                              "gleiches Layout | Klassenpilot 99")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Für Zeugnisse der Klasse 3a im  Schuljahr 2026/27  1. Halbjahr")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Linker Rand: 27 mm")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Zeilenabstand: 44  1/10 mm")));
    EXPECT_TRUE(texts.contains(QStringLiteral("max.Absatzabstand: 12 mm")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Schrift für Text:")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Schrift für Zensuren:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Text (ein): Leistungen")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Text (aus): Benotete Leistungen")));

    RecordingCanvas refused;
    // The refused begin's own message is handed back unchanged by drucken.
    refused.failNextBegin(Message::error(QStringLiteral("Kein Drucker.")));
    const std::optional<Message> failure =
        Expose::drucken(refused, settings, klasse.Daten, true, QDate(2027, 1, 29));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, QStringLiteral("Kein Drucker."));
}
