#pragma once
// A main window under test: its settings directory (KLASSENPILOT_HOME), data
// home and key-value store in temporary folders, a scripted Prompter and a
// waiter that returns at once. Also builds small class folders on disk.

#include "core/classfolder/TKlasse.h"
#include "core/common/Waiter.h"
#include "core/settings/SettingsRecord.h"
#include "ui/shell/Hauptfenster.h"
#include "ui/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window's environment (screen 1280 x 800 unless given).
    Hauptfenster::Environment environment(const QSize& screen = QSize(1280, 800));
    // A new window on the fixture's environment.
    Hauptfenster& makeForm(const QSize& screen = QSize(1280, 800), const QString& commandLine = {});
    // Creates the window and starts it; fails the test when it does not start.
    Hauptfenster& startForm(const QString& commandLine = {});

    // Writes Settings.bin in the settings directory: the defaults changed by `change`.
    void writeSettings(const std::function<void(SettingsRecord&)>& change = {});
    SettingsRecord readSettings() const;
    QString settingsPath() const;

    // A folder of three pupils with texts, grades and courses; headings
    // "Arbeitsverhalten", "Sozialverhalten", "Zensuren" (slot 3), "Bemerkungen".
    static TKlasse beispielKlasse();
    // Writes `klasse` to `name` in the temporary folder and returns the path.
    QString writeFolder(const TKlasse& klasse, const QString& name = QStringLiteral("Klasse.zkd"));
    QString tempPath(const QString& name) const;

    // Widgets of the window by object name.
    template <typename T> T* widget(const char* name) const {
        T* found = m_form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The slot of the pupil listed as `name` in the open folder.
    int slotOf(const QString& name) const;
    // Clicks the list entry `name` in the class list (with Ctrl or Shift
    // held when given).
    void selectPupil(const QString& name, Qt::KeyboardModifiers modifiers = {});

    QTemporaryDir m_home;
    QTemporaryDir m_dataHome;
    QTemporaryDir m_files;
    std::unique_ptr<QSettings> m_store;
    ImmediateWaiter m_waiter;
    ScriptedPrompter m_prompter;
    std::unique_ptr<Hauptfenster> m_form;
};
