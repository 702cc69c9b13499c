// The command-line tools facing hostile input: pipes, devices and huge
// files as documents, devices and pipes as outputs, inconsistent JSON, a
// settings directory they must not touch.
#include "core/classfolder/KlasseFile.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsRecord.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QString kBeispielJson =
    QStringLiteral(KP_SOURCE_DIR "/resources/example/Beispiel Klasse 3.json");

// Creates a named pipe that only the owner may read and write. ASSERT_EQ inside a void helper
// returns only from this helper on failure, so the calling test keeps running and fails at its
// later checks instead.
void pipeAnlegen(const QString& pfad) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0) << pfad.toStdString();
}

// Uses lstat rather than stat so that a symlink is judged itself, not its target. Any lstat
// failure, such as a missing path, counts as not a pipe.
bool istPipe(const QString& pfad) {
    struct stat info {};
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A small class folder made by the import tool.
QString mappe(const QString& home) {
    const QString zkd = QDir(home).filePath(QStringLiteral("Klasse.zkd"));
    // Each test gets its own class folder next to its pipes and outputs. EXPECT rather than ASSERT
    // lets the calling test go on and fail at its own checks if the import broke.
    const Lauf lauf = starte(home, {QStringLiteral("--import-json"), kBeispielJson, zkd});
    EXPECT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    return zkd;
}

} // namespace

// Every call hands a pipe or /dev/zero where a tool expects a document. Opening a pipe with no
// writer blocks and /dev/zero never ends, so the tool must refuse the path by its type and exit
// with code 2.
TEST(HardeningCli, PipesAndDevicesAreRefusedAsInputs) {
    QTemporaryDir home;
    const QString zkd = mappe(home.path());
    const QString pdf = home.filePath(QStringLiteral("aus.pdf"));
    const QString out = home.filePath(QStringLiteral("aus.zkd"));
    const QStringList pipes = {
        home.filePath(QStringLiteral("p.zkd")), home.filePath(QStringLiteral("p.kpf")),
        home.filePath(QStringLiteral("p.json")), home.filePath(QStringLiteral("p.txt"))};
    // One pipe for each kind of document the tools read: class folder, layout, JSON and extra
    // text. p.zkd is used both as the --dump input and as the class folder of an export.
    for (const QString& pipe : pipes)
        pipeAnlegen(pipe);
    const QList<QStringList> aufrufe = {
        {QStringLiteral("--dump"), pipes[0]},
        {QStringLiteral("--dump"), QStringLiteral("/dev/zero")},
        {QStringLiteral("--import-json"), pipes[2], out},
        {QStringLiteral("--import-json"), QStringLiteral("/dev/zero"), out},
        {QStringLiteral("--export-pdf"), pdf, pipes[0]},
        {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--mode"), QStringLiteral("formular"),
         QStringLiteral("--layout"), pipes[1], zkd},
        {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--zusatztext"), pipes[3], zkd},
        {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--zusatztext"),
         QStringLiteral("/dev/zero"), zkd},
    };
    // pdf and out are checked after every single call, so a refused call must not leave even an
    // empty or partial output behind.
    for (const QStringList& aufruf : aufrufe) {
        const Lauf lauf = starte(home.path(), aufruf);
        EXPECT_EQ(lauf.exitCode, 2) << aufruf.join(' ').toStdString();
        EXPECT_TRUE(lauf.err.contains(QStringLiteral("keine gewöhnliche Datei")))
            << aufruf.join(' ').toStdString() << ": " << lauf.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// Settings.bin and LocalStr.bin in the settings directory are pipes here. The export must not hang
// on them: it warns on stderr, still exits 0 and writes the PDF.
TEST(HardeningCli, SettingsFilesThatArePipesDoNotBlockTheExport) {
    QTemporaryDir home;
    const QString zkd = mappe(home.path());
    pipeAnlegen(home.filePath(QStringLiteral("Settings.bin")));
    pipeAnlegen(home.filePath(QStringLiteral("LocalStr.bin")));
    const QString pdf = home.filePath(QStringLiteral("aus.pdf"));
    const Lauf lauf = starte(home.path(), {QStringLiteral("--export-pdf"), pdf, zkd});
    EXPECT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    // Both pipes must be reported: one is matched by the word Setup-Datei, the other by its file
    // name.
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("Setup-Datei"))) << lauf.err.toStdString();
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("LocalStr.bin"))) << lauf.err.toStdString();
    EXPECT_TRUE(QFileInfo(pdf).isFile());
    // The pipe is still a pipe, so the tool did not replace it with a regular settings file.
    EXPECT_TRUE(istPipe(home.filePath(QStringLiteral("Settings.bin"))));
}

// A pipe blocks a writer, and a symlink to /dev/null would swallow the output. Both must be
// refused with code 2 and left exactly as they were.
TEST(HardeningCli, OutputsThatAreNoRegularFilesAreNeverReplaced) {
    QTemporaryDir home;
    const QString zkd = mappe(home.path());
    const QString pipe = home.filePath(QStringLiteral("ziel"));
    pipeAnlegen(pipe);
    const QString aufNull = home.filePath(QStringLiteral("null.pdf"));
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(aufNull).constData()), 0);
    const QList<QStringList> aufrufe = {
        {QStringLiteral("--export-pdf"), pipe, zkd},
        {QStringLiteral("--export-pdf"), aufNull, zkd},
        {QStringLiteral("--import-json"), kBeispielJson, pipe},
        {QStringLiteral("--import-json"), kBeispielJson, aufNull},
    };
    for (const QStringList& aufruf : aufrufe) {
        const Lauf lauf = starte(home.path(), aufruf);
        EXPECT_EQ(lauf.exitCode, 2) << aufruf.join(' ').toStdString();
        EXPECT_TRUE(lauf.err.contains(QStringLiteral("keine gewöhnliche Datei")))
            << lauf.err.toStdString();
    }
    // After all four calls the pipe, the symlink and /dev/null itself must be unchanged. The last
    // check makes sure that /dev/null was not replaced through the link.
    EXPECT_TRUE(istPipe(pipe));
    EXPECT_TRUE(QFileInfo(aufNull).isSymLink());
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(HardeningCli, HugeInputsAreRefusedNotReadWhole) {
    QTemporaryDir home;
    const QString zkd = mappe(home.path());
    // Makes a file of the given size without writing any data. The tools must refuse it by its
    // size before reading, because otherwise the whole content would be loaded.
    const auto duenn = [&](const QString& name, qint64 groesse) {
        const QString pfad = home.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(groesse)); // sparse: no blocks are used
        return pfad;
    };
    // qint64(3) keeps the product in 64 bits: 3 * 1024 * 1024 * 1024 = 3,221,225,472, which
    // exceeds the int maximum of 2,147,483,647.
    const QString json = duenn(QStringLiteral("gross.json"), qint64(3) * 1024 * 1024 * 1024);
    // 1024 * 1024 + 1 = 1,048,577 bytes, which the export must refuse as too large (zu groß) when
    // it is given as the extra text.
    const QString text = duenn(QStringLiteral("gross.txt"), 1024 * 1024 + 1);
    const QString out = home.filePath(QStringLiteral("aus.zkd"));
    const QString pdf = home.filePath(QStringLiteral("aus.pdf"));
    const QList<QStringList> aufrufe = {
        {QStringLiteral("--import-json"), json, out},
        {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--zusatztext"), text, zkd},
    };
    for (const QStringList& aufruf : aufrufe) {
        const Lauf lauf = starte(home.path(), aufruf);
        EXPECT_EQ(lauf.exitCode, 2) << aufruf.join(' ').toStdString();
        EXPECT_TRUE(lauf.err.contains(QStringLiteral("zu groß"))) << lauf.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The first two inputs must be refused with the JSON path of the bad value in the message.
// Over-long strings are instead cut, reported with their path and original length, and the import
// succeeds.
TEST(HardeningCli, ImportRefusesInconsistentValuesAndReportsEveryCut) {
    QTemporaryDir home;
    const QString out = home.filePath(QStringLiteral("aus.zkd"));
    const QString json = home.filePath(QStringLiteral("ein.json"));
    // SchuelerAnzahl claims 1000 pupils while the array holds only 2.
    schreibe(json, R"({"KlassenDaten": {"SchuelerAnzahl": 1000}, "Schueler": [{}, {}]})");
    Lauf lauf = starte(home.path(), {QStringLiteral("--import-json"), json, out});
    EXPECT_EQ(lauf.exitCode, 2);
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("KlassenDaten.SchuelerAnzahl")))
        << lauf.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));

    schreibe(json, R"({"Schueler": [{"Vorname": "A\u0000B"}]})");
    lauf = starte(home.path(), {QStringLiteral("--import-json"), json, out});
    EXPECT_EQ(lauf.exitCode, 2);
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("Schueler[0].Vorname"))) << lauf.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));

    // A first name of 81 'a' and a section text of 1300 't', both long enough to be cut.
    schreibe(json,
             QStringLiteral(R"({"Schueler": [{"Vorname": "%1", "Abschnitte": [{"Text": "%2"}]}]})")
                 .arg(QString(81, u'a'), QString(1300, u't'))
                 .toUtf8());
    lauf = starte(home.path(), {QStringLiteral("--import-json"), json, out});
    EXPECT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("Gekürzt: Schueler[0].Vorname: 81 Zeichen")))
        << lauf.err.toStdString();
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("Gekürzt: Schueler[0].Abschnitte[0].Text: 1300 "
                                                 "Zeichen")))
        << lauf.err.toStdString();
    // Reads the output with the program's own reader and an empty password, so the cut value is
    // checked as it is stored, not only as it is reported.
    const KlasseFile::LeseErgebnis gelesen = KlasseFile::lesen(out, QString(), {});
    ASSERT_EQ(gelesen.status, KlasseFile::Status::Ok);
    // The single pupil, Schueler[0] in the JSON, is found at Kinder[1]. The stored name keeps 80
    // of the 81 characters.
    EXPECT_EQ(gelesen.klasse.Kinder[1].Vorname, QString(80, u'a'));
}

// Tools that only read must neither create nor change anything in the settings directory they are
// given.
TEST(HardeningCli, ToolsLeaveTheSettingsDirectoryAlone) {
    QTemporaryDir arbeit;
    const QString zkd = mappe(arbeit.path());
    const QString pdf = arbeit.filePath(QStringLiteral("aus.pdf"));

    // A fresh settings directory stays empty.
    QTemporaryDir home;
    for (const QStringList& aufruf : {QStringList{QStringLiteral("--dump"), zkd},
                                      QStringList{QStringLiteral("--export-pdf"), pdf, zkd}}) {
        const Lauf lauf = starte(home.path(), aufruf);
        EXPECT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
        // On failure, entryList shows whatever the run created.
        EXPECT_TRUE(QDir(home.path()).isEmpty())
            << QDir(home.path()).entryList().join(' ').toStdString();
    }

    // One that cannot be written (below a file: even root cannot create
    // anything there) is no error for a tool that only reads.
    const QString gesperrt = arbeit.filePath(QStringLiteral("Klasse.zkd/Einstellungen"));
    // gesperrt lies below Klasse.zkd, which is a file. --dump must still exit 0 with an empty
    // stderr, so it must not even warn.
    const Lauf lauf = starte(gesperrt, {QStringLiteral("--dump"), zkd});
    EXPECT_EQ(lauf.exitCode, 0);
    EXPECT_TRUE(lauf.err.isEmpty()) << lauf.err.toStdString();
}

// A damaged extra-text path stored in the settings must end the export with code 2 and a German
// message rather than the raw Broken filename text.
TEST(HardeningCli, ABrokenExtraTextPathInSettingsGetsAGermanMessage) {
    QTemporaryDir home;
    const QString zkd = mappe(home.path());
    // The path field of the extra text with its length byte at 255: the
    // whole field with its zero filler is read, NUL characters included.
    SettingsRecord record = SettingsRecord::defaults(home.path());
    // Switching the extra text on makes the export use the stored path, so the damaged field is
    // actually read.
    record.setPrintOption(PrintOption::ExtraText, true);
    ASSERT_TRUE(record.setExtraTextFile(QStringLiteral("/tmp/Zusatztext 1.txt")));
    QByteArray bytes = record.bytes();
    // Overwrites one byte of the serialized record with 255. The record is then rebuilt from these
    // bytes, so write stores a value that setExtraTextFile itself would not produce.
    bytes[2544] = char(255);
    ASSERT_TRUE(SettingsFile::write(home.path(), SettingsRecord::fromBytes(bytes)));
    const QString pdf = home.filePath(QStringLiteral("aus.pdf"));
    const Lauf lauf =
        starte(home.path(), {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--mode"),
                             QStringLiteral("komplett"), zkd});
    EXPECT_EQ(lauf.exitCode, 2);
    EXPECT_FALSE(lauf.err.contains(QStringLiteral("Broken filename"))) << lauf.err.toStdString();
    EXPECT_TRUE(lauf.err.contains(QStringLiteral("Zusatztext-Datei ist ungültig")))
        << lauf.err.toStdString();
}
