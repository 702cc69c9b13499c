/*
 * Tests Settings.bin: a 26-byte header naming the file kind, then a 2800-byte record. parse and
 * serialize keep every record byte and shift only the password characters on disk. read gives
 * defaults with an error on foreign, short or empty files. When the file is missing or spoilt,
 * read restores password and lock from the first usable of three copies in a QSettings store, with
 * a warning. write creates directories and fails without leaving a file. Each test points
 * KLASSENPILOT_HOME at its own temporary directory.
 */
#include "core/settings/SettingsFile.h"
#include "core/settings/PasswordCopies.h"
#include "core/settings/SettingsDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSetupMessage =
    QStringLiteral("Setup-Datei kann nicht gefunden werden.\rDer Klassenpilot startet mit "
                   "Standard-Setupwerten ...");
const QString kRestoredMessage =
    QStringLiteral("Kann die Datei \"Settings.bin\" nicht finden.\rDer Klassenpilot wird mit "
                   "Standardwerten gestartet...");

// The header is a length byte, then the magic from offset 1, then zeros up to 26 bytes. For
// example, the 17 characters of "KBW-Kpiloten V1.0" fill offsets 1 to 17.
QByteArray headerBytes(const QByteArray& magic) {
    QByteArray header(26, '\0');
    header[0] = char(magic.size());
    header.replace(1, magic.size(), magic);
    return header;
}

// A Settings.bin built by hand: every record byte set to a pattern, a few
// fields with real values, and the password "51481" stored shifted
// (each byte minus length 5, minus position, minus 1).
QByteArray handBuiltFile() {
    // The pattern fills every byte with a non-zero-run value, so any byte a round trip drops or
    // moves shows up.
    QByteArray record(2800, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char((i * 13 + 5) & 0xFF);
    const QByteArray path("/home/anna/Klasse 4b.zkd");
    // The folder path is length-prefixed at offset 20.
    record[20] = char(path.size());
    record.replace(21, path.size(), path);
    record.replace(680, 6, QByteArray("\x05/*,/'"));
    // Byte 701 is read back as the password lock.
    record[701] = 1;
    // The value is little-endian and comes back as blockListWidth().
    record.replace(1092, 4, QByteArray("\xC8\x00\x00\x00", 4)); // 200
    return headerBytes("KBW-Kpiloten V1.0") + record;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// m_home is declared before m_store, so the temporary directory exists before the store's ini path
// inside it is built.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("KLASSENPILOT_HOME");
        qputenv("KLASSENPILOT_HOME", m_home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("KLASSENPILOT_HOME", m_oldHome); }

    // The password copies go to a store of this test alone: test programs
    // run in parallel, and the shared store must never carry a copy into
    // another test.
    QString copy(int i) { return m_store.value(PasswordCopies::keys().at(i)).toString(); }
    void setCopy(int i, const QString& value) {
        m_store.setValue(PasswordCopies::keys().at(i), value);
    }
    SettingsReadResult read(const QString& directory) {
        return SettingsFile::read(directory, m_store);
    }
    QString dir() const { return SettingsDirectory::path(); }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QSettings m_store{m_home.filePath(QStringLiteral("store.ini")), QSettings::IniFormat};
};

} // namespace

// Comparing hex strings makes a differing byte readable in the failure output.
TEST_F(SettingsFileTest, HandBuiltFileReadsAndWritesBackByteForByte) {
    const QByteArray original = handBuiltFile();
    writeFile(SettingsFile::filePath(dir()), original);

    const SettingsReadResult result = read(dir());
    EXPECT_FALSE(result.missing);
    EXPECT_FALSE(result.usedDefaults);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.record.lastFolderFile(), QStringLiteral("/home/anna/Klasse 4b.zkd"));
    EXPECT_EQ(result.record.passwordValue(), QStringLiteral("51481"));
    EXPECT_TRUE(result.record.passwordLock());
    EXPECT_EQ(result.record.blockListWidth(), 200);

    ASSERT_TRUE(SettingsFile::write(dir(), result.record));
    EXPECT_EQ(readFile(SettingsFile::filePath(dir())).toHex().toStdString(),
              original.toHex().toStdString());
}

TEST_F(SettingsFileTest, PasswordIsPlainInMemoryAndShiftedOnDisk) {
    SettingsRecord record = SettingsRecord::defaults(dir());
    ASSERT_TRUE(record.setPasswordValue(QStringLiteral("51481")));
    // The literal is split because "\x0551481" would take the following hex digits into the
    // escape.
    EXPECT_EQ(record.bytes().mid(680, 6), QByteArray("\x05"
                                                     "51481"));
    const QByteArray file = SettingsFile::serialize(record);
    ASSERT_EQ(file.size(), 2826);
    EXPECT_EQ(file.left(26), headerBytes("KBW-Kpiloten V1.0"));
    EXPECT_EQ(file.mid(26 + 680, 6), QByteArray("\x05/*,/'"));
    // Everything else is the record as held in memory.
    QByteArray rest = file.mid(26);
    // Only the 5 password characters differ between file and memory. Copying them back must make
    // the rest equal the record.
    rest.replace(681, 5, record.bytes().mid(681, 5));
    EXPECT_EQ(rest, record.bytes());
}

// Length bytes 0, 3, 20, 21 and 255 must neither be rejected nor truncated, so the whole file must
// come back unchanged.
TEST_F(SettingsFileTest, UnknownBytesAndOddPasswordFieldsSurviveARoundTrip) {
    // Arbitrary record bytes, including a password length byte above its
    // width, come back exactly.
    for (const char lengthByte : {'\0', '\x03', '\x14', '\x15', '\xFF'}) {
        QByteArray file = handBuiltFile();
        file[26 + 680] = lengthByte;
        const std::optional<SettingsRecord> record = SettingsFile::parse(file);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(SettingsFile::serialize(*record), file) << int(quint8(lengthByte));
    }
}

// Only the backup counter at record offset 676 to 679 may change, to 3 in little-endian. Every
// other byte must stay as written.
TEST_F(SettingsFileTest, ChangingOneFieldKeepsTheUnknownBytes) {
    const QByteArray original = handBuiltFile();
    std::optional<SettingsRecord> record = SettingsFile::parse(original);
    ASSERT_TRUE(record.has_value());
    record->setBackupCounter(3);
    const QByteArray written = SettingsFile::serialize(*record);
    for (int i = 0; i < written.size(); ++i) {
        if (i >= 26 + 676 && i < 26 + 680)
            continue;
        ASSERT_EQ(written[i], original[i]) << "at offset " << i;
    }
    EXPECT_EQ(written.mid(26 + 676, 4), QByteArray("\x03\x00\x00\x00", 4));
}

// The file exists in every case, so missing stays false while the record equals the defaults. The
// magic must match exactly, with no trailing blank and no case change, and the file must be at
// least 2826 bytes long.
TEST_F(SettingsFileTest, ForeignOrDamagedFilesGiveTheMessageAndTheDefaults) {
    const QByteArray good = handBuiltFile();
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"class-folder header", headerBytes("KBW-Zeugnis V1.0") + good.mid(26)},
        {"library header", headerBytes("KBW-Baust V1.0") + good.mid(26)},
        {"header with trailing blank", headerBytes("KBW-Kpiloten V1.0 ") + good.mid(26)},
        {"lower case", headerBytes("kbw-kpiloten v1.0") + good.mid(26)},
        {"one byte short", good.left(2825)},
        {"header only", good.left(26)},
        {"empty file", QByteArray()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeFile(SettingsFile::filePath(dir()), bytes);
        const SettingsReadResult result = read(dir());
        EXPECT_FALSE(result.missing);
        EXPECT_TRUE(result.usedDefaults);
        ASSERT_EQ(result.messages.size(), 1);
        EXPECT_EQ(result.messages[0].kind, Message::Kind::Error);
        EXPECT_EQ(result.messages[0].text, kSetupMessage);
        EXPECT_EQ(result.record, SettingsRecord::defaults(dir()));
    }
}

// The 5000 trailing bytes are ignored, so serializing gives the hand-built file alone.
TEST_F(SettingsFileTest, LongerFileIsReadUpToTheRecord) {
    writeFile(SettingsFile::filePath(dir()), handBuiltFile() + QByteArray(5000, 'x'));
    const SettingsReadResult result = read(dir());
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(SettingsFile::serialize(result.record), handBuiltFile());
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsWithoutMessage) {
    const SettingsReadResult result = read(dir());
    EXPECT_TRUE(result.missing);
    EXPECT_TRUE(result.usedDefaults);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.record, SettingsRecord::defaults(dir()));
    EXPECT_FALSE(result.record.passwordLock());
    EXPECT_EQ(result.record.passwordValue(), QString());
    // Reading writes nothing.
    EXPECT_FALSE(QFile::exists(SettingsFile::filePath(dir())));
}

// Copy 0, "0", is not usable, so copy 1 gives the password and sets the lock.
TEST_F(SettingsFileTest, MissingFileRestoresThePasswordFromTheFirstUsableCopy) {
    setCopy(0, QStringLiteral("0"));
    setCopy(1, QStringLiteral("51481"));
    setCopy(2, QStringLiteral("99999"));
    const SettingsReadResult result = read(dir());
    EXPECT_TRUE(result.missing);
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_EQ(result.messages[0], Message::warning(kRestoredMessage));
    EXPECT_EQ(result.record.passwordValue(), QStringLiteral("51481"));
    EXPECT_TRUE(result.record.passwordLock());
    // The copies are written again, all three alike.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(copy(i), QStringLiteral("51481")) << i;
    // Apart from the password the defaults are used.
    SettingsRecord expected = SettingsRecord::defaults(dir());
    expected.setPasswordValue(QStringLiteral("51481"));
    expected.setPasswordLock(true);
    EXPECT_EQ(result.record, expected);
}

// An empty value, "0" and a 21-character value all fail, so no lock is set and no warning is
// shown.
TEST_F(SettingsFileTest, EmptyOrZeroOrUnstorableCopiesRestoreNothing) {
    setCopy(0, QString());
    setCopy(1, QStringLiteral("0"));
    setCopy(2, QStringLiteral("123456789012345678901")); // longer than the field
    const SettingsReadResult result = read(dir());
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_FALSE(result.record.passwordLock());
    EXPECT_EQ(result.record.passwordValue(), QString());
}

// A file holding only a foreign header gives the setup error first and the restore warning second,
// with the lock from copy 2.
TEST_F(SettingsFileTest, SpoiltFileDoesNotLiftThePasswordLock) {
    setCopy(2, QStringLiteral("51481"));
    writeFile(SettingsFile::filePath(dir()), headerBytes("KBW-Zeugnis V1.0"));
    const SettingsReadResult result = read(dir());
    ASSERT_EQ(result.messages.size(), 2);
    EXPECT_EQ(result.messages[0].text, kSetupMessage);
    EXPECT_EQ(result.messages[1], Message::warning(kRestoredMessage));
    EXPECT_TRUE(result.record.passwordLock());
    EXPECT_EQ(result.record.passwordValue(), QStringLiteral("51481"));
}

// When the file reads fine, copy 0 ("777") is never consulted.
TEST_F(SettingsFileTest, PresentFileIgnoresTheCopies) {
    setCopy(0, QStringLiteral("777"));
    ASSERT_TRUE(SettingsFile::write(dir(), SettingsRecord::defaults(dir())));
    const SettingsReadResult result = read(dir());
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_FALSE(result.record.passwordLock());
    EXPECT_EQ(result.record.passwordValue(), QString());
}

// restore is empty before write and after clear.
TEST_F(SettingsFileTest, PasswordCopiesWriteClearRestore) {
    EXPECT_EQ(PasswordCopies::restore(m_store), QString());
    ASSERT_TRUE(PasswordCopies::write(QStringLiteral("4711"), m_store));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(copy(i), QStringLiteral("4711"));
    EXPECT_EQ(PasswordCopies::restore(m_store), QStringLiteral("4711"));
    ASSERT_TRUE(PasswordCopies::clear(m_store));
    EXPECT_EQ(PasswordCopies::restore(m_store), QString());
    // Three different keys, so losing one keeps the lock.
    const QStringList keys = PasswordCopies::keys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 3);
}

// The school name with "ä" must survive the round trip, and the file must be exactly 26 + 2800
// bytes.
TEST_F(SettingsFileTest, WriteCreatesTheDirectoryAndReadsBackTheSameRecord) {
    const QString nested = dir() + QStringLiteral("/neu/tiefer");
    SettingsRecord record = SettingsRecord::defaults(nested);
    record.setHeaderText(HeaderItem::SchoolName, QStringLiteral("Grundschule Am Bärenbach"));
    record.setPasswordValue(QStringLiteral("12345"));
    ASSERT_TRUE(SettingsFile::write(nested, record));
    EXPECT_EQ(QFileInfo(SettingsFile::filePath(nested)).size(), 2826);
    const SettingsReadResult result = read(nested);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.record, record);
}

TEST_F(SettingsFileTest, FailedWriteIsReportedAndLeavesNothingBehind) {
    // The settings "directory" is a plain file: nothing can be created.
    const QString blocked = dir() + QStringLiteral("/blockiert");
    writeFile(blocked, "kein Ordner");
    EXPECT_FALSE(SettingsFile::write(blocked, SettingsRecord::defaults(blocked)));
    EXPECT_EQ(readFile(blocked), QByteArray("kein Ordner"));

    // Settings.bin is a folder: the write fails and the folder stays.
    const QString other = dir() + QStringLiteral("/anders");
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/Settings.bin")));
    EXPECT_FALSE(SettingsFile::write(other, SettingsRecord::defaults(other)));
    EXPECT_TRUE(QFileInfo(other + QStringLiteral("/Settings.bin")).isDir());
    EXPECT_EQ(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Settings.bin")});
}
