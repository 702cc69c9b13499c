#include "ui/support/ShellFixture.h"

#include "core/classfolder/KlasseFile.h"
#include "core/settings/SettingsFile.h"
#include "ui/classfolder/TEinrichtenDlg.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

void ShellFixture::SetUp() {
    ASSERT_TRUE(m_home.isValid());
    qputenv("KLASSENPILOT_HOME", m_home.path().toUtf8());
    m_store = std::make_unique<QSettings>(m_files.filePath(QStringLiteral("store.ini")),
                                          QSettings::IniFormat);
}

void ShellFixture::TearDown() {
    m_form.reset();
    qunsetenv("KLASSENPILOT_HOME");
}

TForm1::Environment ShellFixture::environment(const QSize& screen) {
    TForm1::Environment env;
    env.prompter = &m_prompter;
    env.waiter = &m_waiter;
    env.screenSize = screen;
    env.dataHome = m_dataHome.path();
    env.runDesktopTools = false;
    env.store = m_store.get();
    return env;
}

TForm1& ShellFixture::makeForm(const QSize& screen, const QString& commandLine) {
    TForm1::Environment env = environment(screen);
    env.commandLineFile = commandLine;
    m_form = std::make_unique<TForm1>(env);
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

TForm1& ShellFixture::startForm(const QString& commandLine) {
    TForm1& form = makeForm(QSize(1280, 800), commandLine);
    EXPECT_TRUE(form.start());
    QApplication::setActiveWindow(&form);
    return form;
}

QString ShellFixture::settingsPath() const {
    return SettingsFile::filePath(m_home.path());
}

void ShellFixture::writeSettings(const std::function<void(SettingsRecord&)>& change) {
    SettingsRecord record = SettingsRecord::defaults(m_home.path());
    if (change)
        change(record);
    ASSERT_TRUE(SettingsFile::write(m_home.path(), record));
}

SettingsRecord ShellFixture::readSettings() const {
    const SettingsReadResult result = SettingsFile::read(m_home.path(), *m_store);
    EXPECT_FALSE(result.missing);
    return result.record;
}

QString ShellFixture::tempPath(const QString& name) const {
    return m_files.filePath(name);
}

QString ShellFixture::writeFolder(const TKlasse& klasse, const QString& name) {
    const QString path = tempPath(name);
    const KlasseFile::SchreibErgebnis result = KlasseFile::schreiben(klasse, path, {});
    EXPECT_EQ(result.status, KlasseFile::Status::Ok);
    return path;
}

TKlasse ShellFixture::beispielKlasse() {
    TKlasse k;
    k.reset();
    KlassenDaten& d = k.Daten;
    d.Klasse = QStringLiteral("3a");
    d.Schuljahr = QStringLiteral("1999-00");
    d.ErstesHalbjahr = 0;
    d.SchuelerAnzahl = 3;
    d.AbschnittAktiv = {1, 1, 1, 1, 0, 0, 0, 0};
    d.Ueberschrift = {QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                      QStringLiteral("Zensuren"), QStringLiteral("Bemerkungen")};
    d.ZensurenAbschnitt = 1;
    d.KurseUnterstuetzen = 1;
    d.Faecher[0] = {1, QStringLiteral("Deutsch")};
    d.Faecher[1] = {1, QStringLiteral("Mathematik")};
    d.Faecher[2] = {1, QStringLiteral("var2")};
    d.Faecher[10] = {1, QStringLiteral("Sport")};
    const struct {
        const char* vor;
        const char* nach;
        quint8 weiblich;
    } kinder[] = {{"Anna (Anni)", "Zander", 1}, {"Ben", "Albers", 0}, {"Clara", "Meyer", 1}};
    for (int i = 0; i < 3; ++i) {
        TKindMem& kind = k.Kinder[size_t(i + 1)];
        kind.Belegt = 1;
        kind.Vorname = QString::fromUtf8(kinder[i].vor);
        kind.Nachname = QString::fromUtf8(kinder[i].nach);
        kind.Weiblich = kinder[i].weiblich;
        kind.Geburtsdatum = QStringLiteral("0%1.05.1991").arg(i + 1);
        kind.Abschnitte[0].Text = QStringLiteral("Arbeitet gern mit.");
        kind.Abschnitte[1].Text = QStringLiteral("Hilft anderen.\r\nIst freundlich.");
        kind.Abschnitte[3].Text = QStringLiteral("Keine.");
        kind.Zensuren[0] = QStringLiteral("2");
        kind.Zensuren[1] = QStringLiteral("gut");
        kind.Zensuren[2] = QStringLiteral("3");
        kind.Zensuren[10] = QStringLiteral("1");
        kind.Varianten[1] = QStringLiteral("Religion");
        kind.Wahlpflicht[0] = {1, QStringLiteral("Pflichtkurs 1"), QStringLiteral("2")};
    }
    return k;
}

void ShellFixture::selectPupil(const QString& name, Qt::KeyboardModifiers modifiers) {
    auto* list = widget<QListWidget>("ListBox2");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    const QRect rect = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

int ShellFixture::slotOf(const QString& name) const {
    return slotZumListeneintrag(m_form->mappe().Klasse, name, NamensFolge::NachnameVorname);
}
