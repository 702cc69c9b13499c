// The start steps of the documents on the session: settings, the access
// password and the documents of the last run.
#include "core/session/Programmstart.h"

#include "core/session/SitzungDateiFixture.h"
#include "core/settings/PasswordHash.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/StartMessages.h"

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

namespace {

class ProgrammstartTest : public SitzungDateiFixture {
protected:
    void SetUp() override {
        SitzungDateiFixture::SetUp();
        m_store =
            std::make_unique<QSettings>(pfad(QStringLiteral("store.ini")), QSettings::IniFormat);
    }
    Programmstart start() { return Programmstart(sitzung, *m_store); }
    std::unique_ptr<QSettings> m_store;
};

// Two attempts: the first cancelled ends the program without a word; a
// wrong first entry is told and a second one allowed; two wrong entries
// end it with the refusal.
TEST_F(ProgrammstartTest, AccessPassword) {
    const QString richtig = QStringLiteral("geheim");
    const QString warnung = StartMessages::wrongPassword().text;
    const QString verweigert = StartMessages::accessDenied().text;
    const struct {
        const char* fall;
        QList<std::optional<QString>> eingaben;
        bool startet;
        QStringList texte;
    } faelle[] = {
        {"richtig", {richtig}, true, {}},
        {"abgebrochen", {std::nullopt}, false, {}},
        {"falsch, dann richtig", {QStringLiteral("x"), richtig}, true, {warnung}},
        {"zweimal falsch",
         {QStringLiteral("x"), QStringLiteral("y")},
         false,
         {warnung, verweigert}},
        {"falsch, dann abgebrochen",
         {QStringLiteral("x"), std::nullopt},
         false,
         {warnung, verweigert}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fragen.gezeigt.clear();
        sitzung.settings().setPasswordLock(true);
        sitzung.settings().setPasswordValue(PasswordHash::of(richtig));
        for (const std::optional<QString>& eingabe : fall.eingaben)
            fragen.passwoerter.enqueue(eingabe);

        EXPECT_EQ(start().passwortPruefen(), fall.startet);

        EXPECT_TRUE(fragen.passwoerter.isEmpty());
        EXPECT_EQ(fragen.texte(), fall.texte);
        EXPECT_EQ(sitzung.startPassword(), fall.startet ? PasswordHash::of(richtig) : QString());
    }
}

TEST_F(ProgrammstartTest, WithoutLockNoPasswordIsAsked) {
    sitzung.setStartPassword(QStringLiteral("alt"));
    EXPECT_TRUE(start().passwortPruefen());
    EXPECT_TRUE(sitzung.startPassword().isEmpty());
}

// Reading the settings starts a new, empty folder in the last folder's
// directory; a first start says so.
TEST_F(ProgrammstartTest, ReadingTheSettingsStartsAnEmptyFolder) {
    sitzung.mappe().Klasse = beispielKlasse();
    sitzung.mappe().DateiName = QStringLiteral("/alt.zkd");
    EXPECT_TRUE(start().einstellungenLesen(m_home.path()));
    EXPECT_TRUE(sitzung.mappe().DateiName.isEmpty());
    EXPECT_TRUE(sitzung.mappe().Klasse.Daten.Klasse.isEmpty());

    SettingsRecord record = SettingsRecord::defaults(m_home.path());
    record.setLastFolderDir(m_dateien.path());
    ASSERT_TRUE(SettingsFile::write(m_home.path(), record));
    fragen.gezeigt.clear();
    EXPECT_FALSE(start().einstellungenLesen(m_home.path()));
    EXPECT_EQ(sitzung.mappe().Verzeichnis, m_dateien.path());
    EXPECT_EQ(sitzung.settings().lastFolderDir(), m_dateien.path());
}

// The folder named on the command line wins over the last one of the
// settings; a missing one falls back to it.
TEST_F(ProgrammstartTest, LastDocumentsPreferTheCommandLine) {
    TKlasse letzte = beispielKlasse();
    letzte.Daten.Klasse = QStringLiteral("letzte");
    const QString letzteDatei = schreibeMappe(letzte, QStringLiteral("Letzte.zkd"));
    const QString aufruf = schreibeMappe(beispielKlasse(), QStringLiteral("Aufruf.zkd"));
    sitzung.settings().setLastFolderFile(letzteDatei);

    start().letzteDokumenteOeffnen(aufruf);
    EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse, QStringLiteral("3a"));

    // Reading it made it the last folder; the settings of the next run name the other.
    EXPECT_EQ(sitzung.settings().lastFolderFile(), QFileInfo(aufruf).absoluteFilePath());
    sitzung.settings().setLastFolderFile(letzteDatei);
    start().letzteDokumenteOeffnen(pfad(QStringLiteral("fehlt.zkd")));
    EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse, QStringLiteral("letzte"));
    EXPECT_FALSE(sitzung.mappeGeaendert());

    // Nothing to open: the window shows the empty folder.
    sitzung.settings().setLastFolderFile(QString());
    QSignalSpy zeigen(&sitzung, &Sitzung::mappeNeuZeigen);
    start().letzteDokumenteOeffnen(QString());
    EXPECT_EQ(zeigen.count(), 1);
    EXPECT_TRUE(sitzung.mappe().Klasse.Daten.Klasse.isEmpty());
}

} // namespace
