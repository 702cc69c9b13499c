/*
 * Gives each test its own main window on throwaway folders. SetUp points KLASSENPILOT_HOME at a
 * temporary directory and opens an INI key-value store. environment() hands the scripted prompter,
 * the immediate waiter, the data home and that store to the window. makeForm builds the window and
 * replaces its two basic-settings hooks, and startForm also starts and activates it. The other
 * helpers write and read the settings file, build a sample class folder through MappenBauer, and
 * click pupils in the class list.
 */
#include "ui/support/ShellFixture.h"

#include "core/classfolder/KlasseFile.h"
#include "core/settings/SettingsFile.h"
#include "support/MappenBauer.h"
#include "ui/classfolder/TEinrichtenDlg.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

void ShellFixture::SetUp() {
    // ASSERT here ends the test before anything uses an invalid temporary directory.
    ASSERT_TRUE(m_home.isValid());
    // Set before any window exists, so the window built later reads and writes its settings in
    // m_home.
    qputenv("KLASSENPILOT_HOME", m_home.path().toUtf8());
    // The store lives in m_files next to the test's other temporary files, so it starts empty for
    // each test.
    m_store = std::make_unique<QSettings>(m_files.filePath(QStringLiteral("store.ini")),
                                          QSettings::IniFormat);
}

void ShellFixture::TearDown() {
    // The window is destroyed first, while KLASSENPILOT_HOME still names its settings directory.
    m_form.reset();
    qunsetenv("KLASSENPILOT_HOME");
}

Hauptfenster::Environment ShellFixture::environment(const QSize& screen) {
    Hauptfenster::Environment env;
    env.prompter = &m_prompter;
    env.waiter = &m_waiter;
    env.screenSize = screen;
    env.dataHome = m_dataHome.path();
    env.runDesktopTools = false;
    env.store = m_store.get();
    return env;
}

Hauptfenster& ShellFixture::makeForm(const QSize& screen, const QString& commandLine) {
    Hauptfenster::Environment env = environment(screen);
    env.commandLineFile = commandLine;
    // Assigning a new window destroys any previous one held by m_form.
    m_form = std::make_unique<Hauptfenster>(env);
    // A new folder is taken as it was reset unless a test sets up its dialog;
    // a basic-settings dialog no test expected fails the test.
    m_form->runGrundeinstellungen = [](TKlasse&, bool) {
        return true;
    };
    m_form->einrichtenAusfuehren = [](TEinrichtenDlg&) {
        ADD_FAILURE() << "unexpected basic-settings dialog";
        return 0;
    };
    return *m_form;
}

Hauptfenster& ShellFixture::startForm(const QString& commandLine) {
    // EXPECT rather than ASSERT, so a window that fails to start is still returned and the test
    // can look at it.
    Hauptfenster& form = makeForm(QSize(1280, 800), commandLine);
    EXPECT_TRUE(form.start());
    // Makes the window active so that simulated key and mouse input reaches it.
    QApplication::setActiveWindow(&form);
    return form;
}

QString ShellFixture::settingsPath() const {
    return SettingsFile::filePath(m_home.path());
}

void ShellFixture::writeSettings(const std::function<void(SettingsRecord&)>& change) {
    // Each call starts again from the defaults, so changes from an earlier call are not kept; an
    // ASSERT failure only returns from this helper.
    SettingsRecord record = SettingsRecord::defaults(m_home.path());
    if (change)
        change(record);
    ASSERT_TRUE(SettingsFile::write(m_home.path(), record));
}

SettingsRecord ShellFixture::readSettings() const {
    // A missing file is reported as a failure, but the record read is returned either way.
    const SettingsReadResult result = SettingsFile::read(m_home.path(), *m_store);
    EXPECT_FALSE(result.missing);
    return result.record;
}

QString ShellFixture::tempPath(const QString& name) const {
    return m_files.filePath(name);
}

QString ShellFixture::writeFolder(const TKlasse& klasse, const QString& name) {
    return MappenBauer::speichern(klasse, tempPath(name));
}

TKlasse ShellFixture::beispielKlasse() {
    MappenBauer mappe;
    // Sections are given in order; the texts below use indices 0, 1 and 3, leaving index 2, the
    // grades section, to the grade entries.
    mappe.klasse(QStringLiteral("3a"))
        .schuljahr(QStringLiteral("1999-00"), false)
        .abschnitte({QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                     QStringLiteral("Zensuren"), QStringLiteral("Bemerkungen")})
        .zensurenAbschnitt()
        .kurseUnterstuetzen()
        .faecher({QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("var2")})
        .fach(10, QStringLiteral("Sport"));
    // Last names are not in alphabetical order, so a list sorted by last name differs from the
    // insertion order.
    const struct {
        const char* vor;
        const char* nach;
        Geschlecht geschlecht;
    } kinder[] = {{"Anna (Anni)", "Zander", Geschlecht::w},
                  {"Ben", "Albers", Geschlecht::m},
                  {"Clara", "Meyer", Geschlecht::w}};
    // The bound 3 matches the three entries of `kinder`. Birth dates come from i + 1, so the
    // pupils get "01.05.1991", "02.05.1991" and "03.05.1991".
    for (int i = 0; i < 3; ++i) {
        mappe
            .schueler(QString::fromUtf8(kinder[i].vor), QString::fromUtf8(kinder[i].nach),
                      kinder[i].geschlecht)
            .geboren(QStringLiteral("0%1.05.1991").arg(i + 1))
            .text(0, QStringLiteral("Arbeitet gern mit."))
            .text(1, QStringLiteral("Hilft anderen.\r\nIst freundlich."))
            .text(3, QStringLiteral("Keine."))
            .zensuren({QStringLiteral("2"), QStringLiteral("gut"), QStringLiteral("3")})
            .zensur(10, QStringLiteral("1"))
            .variante(1, QStringLiteral("Religion"))
            .wahlpflicht(0, QStringLiteral("Pflichtkurs 1"), QStringLiteral("2"));
    }
    // The builder is returned as a TKlasse through its conversion.
    return mappe;
}

void ShellFixture::selectPupil(const QString& name, Qt::KeyboardModifiers modifiers) {
    auto* list = widget<QListWidget>("ListBox2");
    // Matches the whole entry text exactly, so "Zander" alone would find nothing; an ASSERT
    // failure returns from this helper.
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    const QRect rect = list->visualItemRect(items.first());
    // Clicks the centre of the item's rectangle in the viewport, so the list handles a real mouse
    // click with the given modifiers.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

int ShellFixture::slotOf(const QString& name) const {
    // The name is looked up in the last-name-first order in which the class list shows pupils.
    return slotZumListeneintrag(m_form->mappe().Klasse, name, NamensFolge::NachnameVorname);
}
