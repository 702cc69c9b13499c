// Every reader of a document refuses what is not a regular file (a pipe
// would block it for ever, a device never ends) with a message, and reads
// no more than its format can hold.
#include "core/classfolder/KlasseFile.h"
#include "core/layout/KpfFile.h"
#include "core/print/ZusatztextDatei.h"
#include "core/settings/SettingsFile.h"
#include "core/textblocks/BausteinFile.h"
#include "core/texttools/LocalStrFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace {

// One row per document reader: a display name for failure output, the file name the test creates
// in a temporary folder, and a call to the reader that keeps only its refusal message.
struct Leser {
    const char* name;
    QString dateiname;
    // Reads the file at `pfad`; the message when it was refused, else nothing.
    std::function<std::optional<Message>(const QString& pfad)> lesen;
};

// Built once as a static. Each lambda turns its reader's own result type into "message or
// nothing", so the tests can loop over all readers alike.
const std::vector<Leser>& alleLeser() {
    static const std::vector<Leser> leser = {
        {"Zeugnismappe", QStringLiteral("Klasse.zkd"),
         [](const QString& pfad) -> std::optional<Message> {
             // The folder is read with an empty password. A pipe or device must be refused before
             // any password check.
             const auto r = KlasseFile::lesen(pfad, QString(), {});
             return r.status == KlasseFile::Status::Ok ? std::nullopt : r.message;
         }},
        {"Vorlagemappe", QStringLiteral("Vorlage.zkd"),
         [](const QString& pfad) -> std::optional<Message> {
             const auto r = KlasseFile::lesenAlsVorlage(pfad, {});
             return r.status == KlasseFile::Status::Ok ? std::nullopt : r.message;
         }},
        {"Textbausteine", QStringLiteral("Bausteine.zbs"),
         [](const QString& pfad) -> std::optional<Message> {
             const auto r = BausteinFile::read(pfad);
             return r.ok ? std::nullopt : r.message;
         }},
        {"Formularlayout", QStringLiteral("Formular.kpf"),
         [](const QString& pfad) -> std::optional<Message> {
             const auto r = KpfFile::read(pfad);
             return r.layout ? std::nullopt : r.message;
         }},
        {"LocalStr.bin", QStringLiteral("LocalStr.bin"),
         [](const QString& pfad) -> std::optional<Message> {
             const auto r = LocalStrFile::read(pfad);
             return r.ok ? std::nullopt : r.message;
         }},
        {"Zusatztext", QStringLiteral("Zusatztext.txt"),
         [](const QString& pfad) -> std::optional<Message> {
             // ZusatztextDatei already returns an optional message, so it is passed on as it is.
             return ZusatztextDatei::lesen(pfad).meldung;
         }},
    };
    return leser;
}

} // namespace

TEST(DokumentLeser, APipeIsRefusedWithAMessageInsteadOfBlocking) {
    // A fresh temporary folder for each reader keeps one reader's FIFO from being seen by the
    // next.
    for (const Leser& l : alleLeser()) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(l.dateiname);
        // The FIFO has no writer, so a reader that opened it for reading would block. The test can
        // only finish if the path is refused beforehand.
        ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        const std::optional<Message> meldung = l.lesen(pfad);
        ASSERT_TRUE(meldung) << l.name;
        EXPECT_TRUE(meldung->text.contains(QStringLiteral("keine gewöhnliche Datei")))
            << l.name << ": " << meldung->text.toStdString();
        // The message must name the refused path so the user can find it.
        EXPECT_TRUE(meldung->text.contains(pfad)) << l.name;
    }
}

TEST(DokumentLeser, AnEndlessDeviceIsRefused) {
    for (const Leser& l : alleLeser()) {
        // /dev/zero never reaches end of file, so a reader that did not refuse it would keep
        // reading without end.
        const std::optional<Message> meldung = l.lesen(QStringLiteral("/dev/zero"));
        ASSERT_TRUE(meldung) << l.name;
        EXPECT_TRUE(meldung->text.contains(QStringLiteral("keine gewöhnliche Datei")))
            << l.name << ": " << meldung->text.toStdString();
    }
}

TEST(DokumentLeser, SettingsBinThatIsAPipeGivesTheDefaultsAndAMessage) {
    QTemporaryDir dir;
    // Settings.bin itself is made a FIFO, at the path SettingsFile computes for the folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFile::filePath(dir.path())).constData(), 0600), 0);
    QSettings store(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    const SettingsReadResult r = SettingsFile::read(dir.path(), store);
    EXPECT_TRUE(r.usedDefaults);
    // The path exists, so it is not "missing". The reader falls back to the defaults and reports
    // exactly one message, the one notAFileMessage gives for that path.
    EXPECT_FALSE(r.missing);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages.first(),
              SettingsFile::notAFileMessage(SettingsFile::filePath(dir.path())));
    EXPECT_EQ(r.record.bytes(), SettingsRecord::defaults(dir.path()).bytes());
}

TEST(DokumentLeser, AnExtraTextBeyondOneMegabyteIsRefused) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zusatztext.txt"));
    // Exactly kHoechstens bytes are accepted, and one byte more is refused.
    for (const qint64 groesse : {ZusatztextDatei::kHoechstens, ZusatztextDatei::kHoechstens + 1}) {
        {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The inner block closes the QFile, so all bytes are on disk before lesen opens the
            // path.
            f.write(QByteArray(groesse, 'a'));
        }
        const ZusatztextDatei::Gelesen g = ZusatztextDatei::lesen(pfad);
        EXPECT_EQ(bool(g.dokument), groesse == ZusatztextDatei::kHoechstens) << groesse;
        // At the limit there is no message, so the "zu groß" text is checked only when one is
        // present.
        if (g.meldung)
            EXPECT_TRUE(g.meldung->text.contains(QStringLiteral("zu groß")));
    }
}
