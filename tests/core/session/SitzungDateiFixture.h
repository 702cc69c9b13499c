#pragma once
// A session under test without widgets: a scripted Rueckfrager, the
// settings directory (KLASSENPILOT_HOME) and the files in temporary
// folders, and a small class folder to write and read.

#include "core/classfolder/TKlasse.h"
#include "core/session/Sitzung.h"
#include "core/session/SkriptRueckfrager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class SitzungDateiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A folder of two pupils with two active sections "Arbeitsverhalten"
    // and "Sozialverhalten"; class "3a", school year "1999-00", second half.
    static TKlasse beispielKlasse();
    // Writes `klasse` to `name` in the file folder and returns its full path.
    QString schreibeMappe(const TKlasse& klasse, const QString& name = QStringLiteral("Klasse.zkd"),
                          const QString& passwort = {});
    QString pfad(const QString& name) const { return m_dateien.filePath(name); }
    // The folder `name` as it is on disk now.
    TKlasse liesMappe(const QString& pfad) const;

    QTemporaryDir m_home;
    QTemporaryDir m_dateien;
    SkriptRueckfrager fragen;
    Sitzung sitzung{fragen};
};
