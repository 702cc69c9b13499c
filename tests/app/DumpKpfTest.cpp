/*
 * Runs the program with --dump on a layout file (.kpf) and checks the result. For the example
 * layout it checks the JSON on stdout: line spacing, margins, the placement of numbered fields and
 * the free fields. For a file too short to be a layout it checks the exact German message on
 * stderr and exit code 2.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Each run gets a settings directory of its own.
Lauf runProgram(const QStringList& arguments) {
    // A fresh settings directory per call, so no run sees settings left by another.
    QTemporaryDir home;
    return starte(home.path(), arguments);
}

} // namespace

TEST(DumpKpf, PrintsPlacementsSpacingMarginsAndFreeFields) {
    const Lauf run = runProgram(
        {QStringLiteral("--dump"), QStringLiteral(KP_FIXTURES "/layout/Formular-Beispiel.kpf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    // A parse error would make every value check below meaningless, so the test stops here.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(json.value("type").toString(), QStringLiteral("Formularlayout"));
    EXPECT_EQ(json.value("zeilenabstand").toInt(), 45);
    EXPECT_EQ(json.value("linkerRand").toInt(), 25);
    EXPECT_EQ(json.value("rechterRand").toInt(), 20);

    const QJsonObject felder = json.value("felder").toObject();
    // Fields are keyed by their number as a string, such as "1", "70" and "32".
    EXPECT_EQ(felder.size(), 103);
    const QJsonObject name = felder.value("1").toObject();
    EXPECT_EQ(name.value("bezeichnung").toString(), QStringLiteral("Name"));
    EXPECT_TRUE(name.value("benutzen").toBool());
    EXPECT_EQ(name.value("x").toInt(), 1050);
    EXPECT_EQ(name.value("y").toInt(), 820);
    EXPECT_TRUE(name.value("zentriert").toBool());
    EXPECT_FALSE(name.value("links").toBool());
    EXPECT_EQ(felder.value("70").toObject().value("x").toInt(), 1700);
    EXPECT_TRUE(felder.value("32").toObject().value("wieLinkerRand").toBool());

    // The third heading, index 2, carries its own y position.
    EXPECT_EQ(json.value("ueberschriften").toArray().at(2).toObject().value("y").toInt(), 1380);
    const QJsonArray frei = json.value("freieFelder").toArray();
    ASSERT_EQ(frei.size(), 8);
    // The third free field shows that the umlaut in its text and its font name come through.
    const QJsonObject stempel = frei.at(2).toObject();
    EXPECT_EQ(stempel.value("text").toString(), QStringLiteral("Schulstempel ä"));
    EXPECT_EQ(stempel.value("schrift").toObject().value("name").toString(),
              QStringLiteral("Times New Roman"));
    EXPECT_TRUE(frei.at(4).toObject().value("linie").toBool());
}

TEST(DumpKpf, DamagedLayoutFileGivesTheLayoutMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaputt.kpf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only these few bytes are written, far too short for a layout, so reading fails.
    file.write("\x13KBW-KPFormular V1.0 zu kurz");
    file.close();
    const Lauf run = runProgram({QStringLiteral("--dump"), path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // The whole stderr is compared: path, a blank line, then the format message.
    EXPECT_EQ(run.err, QStringLiteral("Kann die Datei ") + path +
                           QStringLiteral(" nicht öffnen...\n\nDie Datei hat falsches Format "
                                          "oder ist beschädigt!\n"));
}
