// The print window and the command line (--export-pdf) print the extra text
// of the same file: both ask the print job which file applies. A class
// folder that names a text file which went missing takes the file of the
// settings in both (the command line used to refuse the folder).

#include "ui/printing/PrintWindowFixture.h"

#include "core/classfolder/KlasseFile.h"
#include "core/print/ZusatztextDatei.h"
#include "core/settings/SettingsFile.h"
#include "render/PdfTools.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

class ZusatztextDateiWahlTest : public PrintWindowFixture {};

TEST_F(ZusatztextDateiWahlTest, WindowAndCommandLineTakeTheSameFile) {
    const QString text = QStringLiteral("Gesehen und besprochen.");
    const QString einstellung = path(QStringLiteral("Zusatz der Einstellungen.txt"));
    ASSERT_TRUE(ZusatztextDatei::schreiben(text, einstellung).ok);
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::CompletePrint, true);
    s.setPrintOption(PrintOption::ExtraText, true);
    s.setExtraTextFile(einstellung);
    ASSERT_TRUE(SettingsFile::write(m_dir.path(), s));
    TKlasse k = klasse();
    k.Daten.ZusatztextDatei = path(QStringLiteral("weg/Zusatz der Klasse.txt"));
    const QString mappe = path(QStringLiteral("Klasse 3b.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(k, mappe, {}).status, KlasseFile::Status::Ok);

    // The window: the text of the settings' file, printed under every report.
    TFormularPrinter& w = open(k, s);
    EXPECT_EQ(kontrolle<QPlainTextEdit>(w, "MemoZusatz")->toPlainText(), text);
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelZusatzDatei")->text(), einstellung);
    m_prompter.saveFileAnswer(path(QStringLiteral("Fenster.pdf")));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Pdf"), Qt::LeftButton);
    EXPECT_TRUE(m_prompter.messageTexts().isEmpty())
        << m_prompter.messageTexts().join(' ').toStdString();
    EXPECT_EQ(m_drucker.pdfFile.pageCount(), 3);
    EXPECT_EQ(m_drucker.pdfFile.textStrings().count(text), 3);

    // The command line on the same folder and settings.
    const QString pdf = path(QStringLiteral("Kommandozeile.pdf"));
    QProcess programm;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KLASSENPILOT_HOME"), m_dir.path());
    programm.setProcessEnvironment(env);
    programm.start(QStringLiteral(KP_PROGRAM), {QStringLiteral("--export-pdf"), pdf, mappe});
    ASSERT_TRUE(programm.waitForFinished(30000));
    EXPECT_EQ(programm.exitCode(), 0) << programm.readAllStandardError().toStdString();
    int aufDerKommandozeile = 0;
    for (const PdfTools::Word& word : PdfTools::words(pdf))
        aufDerKommandozeile += word.text == QLatin1String("besprochen.") ? 1 : 0;
    EXPECT_EQ(aufDerKommandozeile, 3);
}
