// The program's .zkd reader and writer against an independent implementation
// of the same layout (tests/tools/zkd_independent.py): both read the same
// from each other's files, and both write the same bytes.
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/KlasseJson.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The path is joined at compile time from the KP_SOURCE_DIR macro and a literal, so the test finds
// the script wherever the build directory is.
const QString kSkript = QStringLiteral(KP_SOURCE_DIR "/tests/tools/zkd_independent.py");

// Runs the independent implementation; returns its stderr, empty on success.
QString unabhaengig(const QStringList& argumente) {
    // python3 is looked up on PATH. If it is absent, the helper returns a hint instead of failing
    // to start, so every call site's comparison against QString() fails with that hint.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return QStringLiteral("python3 fehlt (scripts/setup.sh installiert es)");
    QProcess prozess;
    prozess.start(python, QStringList{kSkript} + argumente);
    // waitForFinished also returns false when the process cannot start at all, and that case gets
    // the same message. The limit is 60 seconds.
    if (!prozess.waitForFinished(60000))
        return QStringLiteral("python3 antwortet nicht");
    const QString fehler = QString::fromUtf8(prozess.readAllStandardError());
    // On a non-zero exit the result is never empty: it is stderr, or the exit code when stderr is
    // empty. Output on stderr with exit code 0 is ignored and counts as success.
    if (prozess.exitCode() != 0)
        return fehler.isEmpty() ? QStringLiteral("Exit-Code %1").arg(prozess.exitCode()) : fehler;
    return QString();
}

// EXPECT rather than ASSERT, because gtest's fatal assertions need a void function. After a failed
// open the data comes back empty, and the comparison that follows fails as well.
QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    // The fatal assertion leaves only this helper. The caller carries on and fails later on the
    // missing or empty file.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

QJsonObject jsonDatei(const QString& pfad) {
    // Text that is not a JSON object gives an empty QJsonObject, which then differs from the
    // expected one.
    return QJsonDocument::fromJson(lies(pfad)).object();
}

// Builds an occupied pupil with fixed birth data. The birthplace holds ü, so every pupil carries a
// non-ASCII Windows-1252 character.
TKindMem kind(const QString& vorname, const QString& nachname, quint8 weiblich) {
    TKindMem k;
    k.Belegt = 1;
    k.Vorname = vorname;
    k.Nachname = nachname;
    k.Weiblich = weiblich;
    k.Geburtsdatum = QStringLiteral("01.02.2018");
    k.Geburtsort = QStringLiteral("Lüneburg");
    return k;
}

// A folder that uses every kind of field, pupils out of list order.
TKlasse reicheKlasse() {
    TKlasse klasse;
    klasse.reset();
    KlassenDaten& d = klasse.Daten;
    d.Klasse = QStringLiteral("3a");
    d.Schuljahr = QStringLiteral("2026-27");
    d.ErstesHalbjahr = 0;
    d.SchuelerAnzahl = 6;
    d.Ort = QStringLiteral("Musterstadt");
    d.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 1};
    d.Ueberschrift[1] = QStringLiteral("Zensuren");
    // 255 copies of ß, which Windows-1252 stores as 0xDF, one byte each. 255 is the most that a
    // one-byte length prefix can count.
    d.Ueberschrift[7] = QString(255, QChar(0xDF));
    d.ZensurenAbschnitt = 1;
    d.Faecher[0] = {1, QStringLiteral("Deutsch")};
    // A backslash and a € sign (0x80 in Windows-1252) inside names check that both implementations
    // carry them through unchanged.
    d.Faecher[19] = {1, QStringLiteral("Sport\\Bewegung")};
    d.VariableFaecher[3][15] = {9, QStringLiteral("Latein €")};
    d.Wahlpflichtkurse[34] = QStringLiteral("Informatik");
    d.NeuAngelegt = 1;
    d.SchuljahrZahl = 2026;
    d.VorlageDatei = QStringLiteral("/home/frau_müller/Klasse 3a 2026-27-1.zkd");
    d.FormularDatei = QStringLiteral("/home/frau_müller/Formular Grundschule.kpf");
    d.ZusatztextDatei = QStringLiteral("/home/frau_müller/Zusatz.txt");

    // Slots 1 to 5 are occupied, with surnames in no alphabetical order, and some start with an
    // umlaut.
    klasse.Kinder[1] = kind(QStringLiteral("Anna"), QStringLiteral("Zander"), 1);
    klasse.Kinder[2] = kind(QStringLiteral("Max"), QStringLiteral("Äbisch"), 0);
    klasse.Kinder[3] = kind(QStringLiteral("Ole"), QStringLiteral("Berg"), 0);
    klasse.Kinder[4] = kind(QStringLiteral("Can"), QStringLiteral("Öztürk"), 0);
    klasse.Kinder[5] = kind(QStringLiteral("Ida"), QStringLiteral("Müller"), 1);
    klasse.Kinder[6] = kind(QStringLiteral("Nicht"), QStringLiteral("Belegt"), 0);
    // Slot 6 keeps its names but is marked unoccupied, while SchuelerAnzahl still says 6. The size
    // check below counts only 5 pupil records.
    klasse.Kinder[6].Belegt = 0;
    QString lang;
    // The 13-character cycle "abcdefgäöüß €" repeats 100 times. This mixes ASCII, umlauts, ß, a
    // space and € over 1300 characters.
    for (int i = 0; i < 1300; ++i)
        lang += QChar(u"abcdefgäöüß €"[i % 13]);
    klasse.Kinder[1].Abschnitte[0] = {1, lang};
    // 256 characters, one more than a single length byte can count, in a section whose first value
    // is 0.
    klasse.Kinder[1].Abschnitte[7] = {0, lang.left(256)};
    klasse.Kinder[1].Zensuren[0] = QStringLiteral("2");
    klasse.Kinder[1].Zensuren[19] = QStringLiteral("nicht teilgenommen");
    // U+0081 has no printable Windows-1252 character and maps to byte 0x81. The quotation marks
    // must survive the JSON escaping of both sides.
    klasse.Kinder[2].Abschnitte[2].Text = QStringLiteral("Mit \x81 und \"Zitat\".");
    klasse.Kinder[3].Varianten[1] = QStringLiteral("Religion");
    klasse.Kinder[3].Wahlpflicht[0] = {1, QStringLiteral("Informatik"), QStringLiteral("1")};
    klasse.Kinder[4].Wahlfrei[3] = {1, QStringLiteral("Theater"), QStringLiteral("sehr gut")};
    klasse.Kinder[5].DruckAnzahl = 3;
    return klasse;
}

} // namespace

TEST(ZkdIndependent, BothImplementationsReadAndWriteTheSame) {
    QTemporaryDir dir;
    KlasseFile::SchreibOptionen optionen;
    optionen.passwort = QStringLiteral("66113");
    const QString unsere = dir.filePath(QStringLiteral("unsere.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(reicheKlasse(), unsere, optionen).status,
              KlasseFile::Status::Ok);
    // 16000 = 26 head + 22 password + 15952 class data. Each pupil adds 22 for the password copy
    // plus 12328 for the record, which is 12350. That makes 16000 + 5 × 12350 = 77750 bytes.
    EXPECT_EQ(lies(unsere).size(), 16000 + 5 * 12350);

    // Our file, read by both.
    const KlasseFile::LeseErgebnis wir = KlasseFile::lesen(unsere, QStringLiteral("66113"), {});
    ASSERT_EQ(wir.status, KlasseFile::Status::Ok);
    // The JSON of our own read-back is the reference that every later read is compared with.
    const QJsonObject unserJson = KlasseJson::toJson(wir.klasse, wir.passwort);
    const QString sieLesen = dir.filePath(QStringLiteral("sie.json"));
    ASSERT_EQ(unabhaengig({"read", unsere, sieLesen}), QString());
    EXPECT_EQ(jsonDatei(sieLesen), unserJson);

    // Their files (filler zero, then random), read by both.
    const QString eingabe = dir.filePath(QStringLiteral("eingabe.json"));
    // Their writer gets our JSON as input, so both writers encode the same content.
    schreibe(eingabe, QJsonDocument(unserJson).toJson());
    for (const QString& filler : {QStringLiteral("zero"), QStringLiteral("random")}) {
        const QString ihre = dir.filePath(filler + QStringLiteral(".zkd"));
        ASSERT_EQ(unabhaengig({"write", eingabe, ihre, "--filler", filler}), QString());
        const QByteArray bytes = lies(ihre);
        // With zero filler their bytes must equal ours exactly, so our writer also leaves unused
        // bytes zero. Random filler can only match in size, and the reads below then show that the
        // filler is ignored.
        if (filler == QStringLiteral("zero"))
            EXPECT_EQ(bytes, lies(unsere)); // the same bytes, filler included
        else
            EXPECT_EQ(bytes.size(), lies(unsere).size());
        const KlasseFile::LeseErgebnis ihrErgebnis =
            KlasseFile::lesen(ihre, QStringLiteral("66113"), {});
        ASSERT_EQ(ihrErgebnis.status, KlasseFile::Status::Ok) << filler.toStdString();
        // Both readers must agree on their file too, not only on ours.
        EXPECT_EQ(ihrErgebnis.klasse, wir.klasse) << filler.toStdString();
        const QString nochmal = dir.filePath(filler + QStringLiteral(".json"));
        ASSERT_EQ(unabhaengig({"read", ihre, nochmal}), QString());
        EXPECT_EQ(jsonDatei(nochmal), unserJson);
    }
}

// The bundled example class goes through both writers with default options. Its 24 pupils give
// 16000 + 24 × 12350 = 312400 bytes.
TEST(ZkdIndependent, TheExampleClassIsWrittenAlikeByBoth) {
    QTemporaryDir dir;
    const QString quelle =
        QStringLiteral(KP_SOURCE_DIR "/resources/example/Beispiel Klasse 3.json");
    const KlasseJson::Import beispiel = KlasseJson::fromText(lies(quelle));
    ASSERT_TRUE(beispiel.ok) << beispiel.fehler.toStdString();
    const QString unsere = dir.filePath(QStringLiteral("unsere.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(beispiel.klasse, unsere, {}).status, KlasseFile::Status::Ok);
    const QString ihre = dir.filePath(QStringLiteral("ihre.zkd"));
    ASSERT_EQ(unabhaengig({"write", quelle, ihre}), QString());
    EXPECT_EQ(lies(ihre), lies(unsere));
    EXPECT_EQ(lies(ihre).size(), 16000 + 24 * 12350);
}

TEST(ZkdIndependent, IndependentReaderRefusesAChangedPasswordCopy) {
    // The independent reader applies the same integrity rule, so a file that
    // passes it has its password copies where the layout says.
    QTemporaryDir dir;
    KlasseFile::SchreibOptionen optionen;
    optionen.passwort = QStringLiteral("4711");
    // kodieren yields the file bytes in memory, so one byte can be changed before the file is
    // written.
    QByteArray daten = KlasseFile::kodieren(reicheKlasse(), optionen).daten;
    // 16000 + 3 × 12350 is the start of the fourth pupil block, that is, its password copy. The +1
    // skips the length byte onto the first password character. The expected message counts from 1
    // and names pupil 4.
    daten[16000 + 3 * 12350 + 1] = char(daten[16000 + 3 * 12350 + 1] + 1);
    const QString datei = dir.filePath(QStringLiteral("x.zkd"));
    schreibe(datei, daten);
    EXPECT_TRUE(unabhaengig({"read", datei, dir.filePath("x.json")})
                    .contains("Passwortkopie vor Schüler 4"));
}
