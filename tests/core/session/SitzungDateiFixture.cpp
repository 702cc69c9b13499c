/*
 * Provides the shared set-up for the session tests that use files. SetUp points KLASSENPILOT_HOME
 * at a temporary folder, and TearDown removes that setting again. The helpers build a two-pupil
 * class, write it to the file folder and read it back, checking the status of each file operation.
 */
#include "core/session/SitzungDateiFixture.h"

#include "core/classfolder/KlasseFile.h"

void SitzungDateiFixture::SetUp() {
    // If either temporary folder fails to be created, the test stops here before the environment
    // is changed.
    ASSERT_TRUE(m_home.isValid());
    ASSERT_TRUE(m_dateien.isValid());
    qputenv("KLASSENPILOT_HOME", m_home.path().toUtf8());
}

void SitzungDateiFixture::TearDown() {
    qunsetenv("KLASSENPILOT_HOME");
}

TKlasse SitzungDateiFixture::beispielKlasse() {
    TKlasse k;
    // Slots 1 and 2 are filled and slot 0 is left unused. Both pupils are named Zander, and only
    // the first, Anna, is a girl.
    k.reset();
    KlassenDaten& d = k.Daten;
    d.Klasse = QStringLiteral("3a");
    d.Schuljahr = QStringLiteral("1999-00");
    d.ErstesHalbjahr = 0;
    d.SchuelerAnzahl = 2;
    d.AbschnittAktiv = {1, 1, 0, 0, 0, 0, 0, 0};
    d.Ueberschrift = {QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten")};
    const char* vornamen[] = {"Anna", "Ben"};
    for (int i = 0; i < 2; ++i) {
        TKindMem& kind = k.Kinder[size_t(i + 1)];
        kind.Belegt = 1;
        kind.Vorname = QString::fromLatin1(vornamen[i]);
        kind.Nachname = QStringLiteral("Zander");
        kind.Weiblich = i == 0;
        kind.Abschnitte[0].Text = QStringLiteral("Arbeitet gern mit.");
    }
    return k;
}

QString SitzungDateiFixture::schreibeMappe(const TKlasse& klasse, const QString& name,
                                      const QString& passwort) {
    const QString ziel = pfad(name);
    KlasseFile::SchreibOptionen optionen;
    // An empty password leaves the write options without a password.
    if (!passwort.isEmpty())
        optionen.passwort = passwort;
    EXPECT_EQ(KlasseFile::schreiben(klasse, ziel, optionen).status, KlasseFile::Status::Ok);
    return ziel;
}

TKlasse SitzungDateiFixture::liesMappe(const QString& pfad) const {
    const KlasseFile::LeseErgebnis ergebnis =
        KlasseFile::lesen(pfad, QString(), [](const QString&) { return std::optional<QString>(); });
    EXPECT_EQ(ergebnis.status, KlasseFile::Status::Ok) << pfad.toStdString();
    return ergebnis.klasse;
}
