#pragma once
// Runs the real program binary for the command-line tests. Every run gets its
// own settings directory, so no test touches the teacher's real one.

#include "core/classfolder/ExampleClass.h"
#include "core/textblocks/ExampleLibrary.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Lauf {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs the program with its settings directory in `home`.
inline Lauf starte(const QString& home, const QStringList& argumente) {
    QProcess prozess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KLASSENPILOT_HOME"), home);
    prozess.setProcessEnvironment(env);
    prozess.start(QStringLiteral(KP_PROGRAM), argumente);
    EXPECT_TRUE(prozess.waitForFinished(30000));
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    return {prozess.exitCode(), prozess.readAllStandardOutput(),
            QString::fromUtf8(prozess.readAllStandardError())};
}

inline QJsonObject alsJson(const QByteArray& text) {
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    return doc.object();
}

inline QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

inline void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// Lays out the example class and library in the settings directory `home`,
// as the window's first start does (the tools themselves never do).
inline void legeBeispieleAn(const QString& home) {
    EXPECT_FALSE(ensureExampleLibrary(home));
    EXPECT_EQ(ensureExampleClass(home).status, KlasseFile::Status::Ok);
}
