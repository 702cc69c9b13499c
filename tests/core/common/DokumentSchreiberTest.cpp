// Every writer of a document goes through Ausgabedatei: each one refuses to
// replace a pipe or device, names a full disk as such and keeps the old
// file, syncs the folder after the rename and clears leftovers of an
// interrupted save. The table holds one entry per writer.
#include "core/classfolder/KlasseFile.h"
#include "core/common/Ausgabedatei.h"
#include "core/common/FreeSpace.h"
#include "core/layout/KpfFile.h"
#include "core/print/ZusatztextDatei.h"
#include "core/settings/SettingsFile.h"
#include "core/textblocks/BausteinFile.h"
#include "core/texttools/LocalStrFile.h"

#include "support/MappenBauer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One row per document writer. The lambda writes a small (0) or large (1) document, so a second
// save can be told apart from the first and can fail part way through.
struct Schreiber {
    const char* name;
    QString dateiname;
    // Writes a document of `groesse` (0 small, 1 large) to `pfad`; the
    // message of a failure, nothing on success.
    std::function<std::optional<Message>(const QString& pfad, int groesse)> schreiben;
};

QString textVon(int laenge, QChar zeichen) {
    return QString(laenge, zeichen);
}

// Sizes per writer: 1 or 8 pupils, 1 or 400 slots, 1 or 999 word pairs, and 10 or 200000
// characters. The layout and Settings.bin writers ignore the size, so both of their saves are the
// same size.
const std::vector<Schreiber>& alleSchreiber() {
    static const std::vector<Schreiber> schreiber = {
        {"Zeugnismappe", QStringLiteral("Klasse.zkd"),
         [](const QString& pfad, int groesse) -> std::optional<Message> {
             MappenBauer mappe;
             for (int slot = 1; slot <= (groesse ? 8 : 1); ++slot)
                 mappe.schueler(QStringLiteral("Kind %1").arg(slot), QString());
             // The MappenBauer is passed where a folder is expected, as it converts to TKlasse.
             return KlasseFile::schreiben(mappe, pfad, {}).message;
         }},
        {"Textbausteine", QStringLiteral("Bausteine.zbs"),
         [](const QString& pfad, int groesse) {
             TBausteinFeld feld;
             for (int n = 1; n <= (groesse ? 400 : 1); ++n) {
                 feld.slot(n).Belegt = 1;
                 feld.slot(n).Name = QStringLiteral("B%1").arg(n);
                 feld.slot(n).setzeMarke(2, true);
             }
             return BausteinFile::write(feld, pfad, 0).message;
         }},
        {"Fachliste", QStringLiteral("Arbeitsverhalten.zbt"),
         [](const QString& pfad, int groesse) {
             TBausteinFeld feld;
             for (int n = 1; n <= (groesse ? 400 : 1); ++n) {
                 feld.slot(n).Belegt = 1;
                 feld.slot(n).setzeMarke(2, true);
             }
             return BausteinFile::write(feld, pfad, 2).message;
         }},
        {"Formularlayout", QStringLiteral("Formular 1.kpf"),
         [](const QString& pfad, int) {
             return KpfFile::write(pfad, TFormularLayout::neu(TSchriftMem())).message;
         }},
        {"Settings.bin", QStringLiteral("Settings.bin"),
         [](const QString& pfad, int) -> std::optional<Message> {
             // SettingsFile writes into a folder, not to a path. The tests below expect the folder
             // to hold exactly dateiname afterwards, so the file it writes must be named
             // Settings.bin.
             const QString ordner = QFileInfo(pfad).absolutePath();
             Message fehler;
             if (SettingsFile::write(ordner, SettingsRecord::defaults(ordner), &fehler))
                 return std::nullopt;
             return fehler;
         }},
        {"LocalStr.bin", QStringLiteral("LocalStr.bin"),
         [](const QString& pfad, int groesse) {
             TTrennliste liste;
             for (int n = 1; n <= (groesse ? 999 : 1); ++n)
                 liste.setze(n, QStringLiteral("Wort%1").arg(n), QStringLiteral("Wort-%1").arg(n));
             return LocalStrFile::write(liste, pfad).message;
         }},
        {"Zusatztext", QStringLiteral("Zusatztext 1.txt"),
         [](const QString& pfad, int groesse) {
             return ZusatztextDatei::schreiben(textVon(groesse ? 200000 : 10, u'z'), pfad).meldung;
         }},
    };
    return schreiber;
}

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    // A missing or unreadable file reads as empty, so "no file" compares as empty content.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QStringList eintraege(const QString& ordner) {
    // Hidden and system entries are listed too, so a leftover temporary file cannot go unseen.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class DokumentSchreiber : public ::testing::Test {
protected:
    // Resets all three hooks even when an ASSERT left a loop early. Otherwise a fake write or
    // probe would stay in force for the following tests.
    void TearDown() override {
        Ausgabedatei::setSchreibfunktion({});
        Ausgabedatei::setOrdnersync({});
        FreeSpace::setProbe({});
    }
};

} // namespace

TEST_F(DokumentSchreiber, FullDiskDuringTheWriteIsNamedAndTheOldFileStays) {
    for (const Schreiber& s : alleSchreiber()) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(s.dateiname);
        // The first save must succeed, so that the failing save has an existing file to keep.
        ASSERT_FALSE(s.schreiben(pfad, 0)) << s.name;
        const QByteArray alt = inhalt(pfad);

        // The free-space check passes; the device fails the write itself.
        Ausgabedatei::setSchreibfunktion([](int, const char*, unsigned long) -> long {
            errno = ENOSPC;
            return -1;
        });
        const std::optional<Message> fehler = s.schreiben(pfad, 1);
        // Reset right away, so the next writer's first save in the loop uses the real write again.
        Ausgabedatei::setSchreibfunktion({});
        ASSERT_TRUE(fehler) << s.name;
        EXPECT_EQ(fehler->kind, Message::Kind::Error) << s.name;
        EXPECT_TRUE(fehler->text.contains(QStringLiteral("Der Datenträger ist voll")))
            << s.name << ": " << fehler->text.toStdString();
        // The message must not show error number 0, as it would if errno were read only after it
        // had been overwritten.
        EXPECT_FALSE(fehler->text.contains(QStringLiteral("Fehler 0"))) << s.name;
        EXPECT_EQ(inhalt(pfad), alt) << s.name;
        // Only the original file is left: no temporary file remains from the failed save.
        EXPECT_EQ(eintraege(dir.path()), QStringList{s.dateiname}) << s.name;
    }
}

TEST_F(DokumentSchreiber, FullTmpfsDuringTheWriteIsNamedAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString mount = dir.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(mount));
    // Mounting a 256 KiB tmpfs needs privileges. Without them the test is skipped, not failed.
    if (::mount("tmpfs", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root): " << std::strerror(errno);
    struct Aushaengen {
        QByteArray pfad;
        // The destructor lazily detaches the mount even when an ASSERT leaves the test early.
        ~Aushaengen() { ::umount2(pfad.constData(), MNT_DETACH); }
    } aushaengen{QFile::encodeName(mount)};
    // Every writer finds the disk big enough before it starts.
    FreeSpace::setProbe([](const QString&) { return qint64(1) << 40; });

    for (const Schreiber& s : alleSchreiber()) {
        const QString pfad = QDir(mount).filePath(s.dateiname);
        ASSERT_FALSE(s.schreiben(pfad, 0)) << s.name;
        const QByteArray alt = inhalt(pfad);
        // A filler takes every block that is left.
        const QString fueller = QDir(mount).filePath(QStringLiteral("fueller"));
        {
            QFile f(fueller);
            // Unbuffered, so each 4096-byte block goes straight to the file system. The loop stops
            // at the first short or failed write, when the tmpfs is full.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (f.write(block) == block.size()) {
            }
        }
        const std::optional<Message> fehler = s.schreiben(pfad, 1);
        ASSERT_TRUE(fehler) << s.name;
        EXPECT_TRUE(fehler->text.contains(QStringLiteral("Der Datenträger ist voll")))
            << s.name << ": " << fehler->text.toStdString();
        EXPECT_EQ(inhalt(pfad), alt) << s.name;
        // The filler is removed before the entries are checked, and the document afterwards, so
        // the next writer starts on an empty mount.
        ASSERT_TRUE(QFile::remove(fueller));
        EXPECT_EQ(eintraege(mount), QStringList{s.dateiname}) << s.name;
        ASSERT_TRUE(QFile::remove(pfad));
    }
}

TEST_F(DokumentSchreiber, APipeOrDeviceInPlaceOfTheFileIsNeverReplaced) {
    for (const Schreiber& s : alleSchreiber()) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(s.dateiname);
        ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        const std::optional<Message> fehler = s.schreiben(pfad, 0);
        ASSERT_TRUE(fehler) << s.name;
        EXPECT_TRUE(fehler->text.contains(QStringLiteral("keine gewöhnliche Datei")))
            << s.name << ": " << fehler->text.toStdString();
        struct stat info {};
        // lstat does not follow links, so this checks that the FIFO itself is still in place and
        // was not replaced by a regular file.
        ASSERT_EQ(::lstat(QFile::encodeName(pfad).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << s.name;

        // A link to a device: the device stays (a link to /dev/null that a
        // save replaced would leave a regular file behind the link's name).
        const QString verweis = dir.filePath(QStringLiteral("verweis-") + s.dateiname);
        ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(verweis).constData()), 0);
        // The save through a link to /dev/null must also be refused with a message, and the link
        // must stay a link.
        EXPECT_TRUE(s.schreiben(verweis, 0)) << s.name;
        EXPECT_TRUE(QFileInfo(verweis).isSymLink()) << s.name;
    }
}

TEST_F(DokumentSchreiber, TheFolderIsSyncedOnceTheNewFileIsInPlace) {
    for (const Schreiber& s : alleSchreiber()) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(s.dateiname);
        ASSERT_FALSE(s.schreiben(pfad, 0)) << s.name;
        QStringList ordner;
        QByteArray beimSync;
        // The hook records each synced folder and the file's content at that moment.
        Ausgabedatei::setOrdnersync([&](const QString& o) {
            ordner << o;
            beimSync = inhalt(pfad);
        });
        ASSERT_FALSE(s.schreiben(pfad, 1)) << s.name;
        Ausgabedatei::setOrdnersync({});
        // Exactly one sync, of the file's absolute folder, and the content seen then is the final
        // one. So the rename has already happened when the folder is synced.
        EXPECT_EQ(ordner, QStringList{QFileInfo(pfad).absolutePath()}) << s.name;
        EXPECT_EQ(beimSync, inhalt(pfad)) << s.name;
    }
}

TEST_F(DokumentSchreiber, LeftoversOfAnInterruptedSaveGoWithTheNextSave) {
    for (const Schreiber& s : alleSchreiber()) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(s.dateiname);
        ASSERT_FALSE(s.schreiben(pfad, 0)) << s.name;
        // What a save killed before its rename leaves behind, and names of
        // the teacher's own that look alike but are kept.
        const QStringList uebrig = {s.dateiname + QStringLiteral(".AbCdEf"),
                                    s.dateiname + QStringLiteral(".qWeRtZ")};
        // The lookalikes that must stay differ by being all lowercase, having a digit, having five
        // letters, carrying a prefix, or being a symlink.
        const QStringList bleiben = {s.dateiname + QStringLiteral(".backup"),
                                     s.dateiname + QStringLiteral(".KOPIE1"),
                                     s.dateiname + QStringLiteral(".AbCdE"),
                                     QStringLiteral("x") + s.dateiname + QStringLiteral(".AbCdEf"),
                                     s.dateiname + QStringLiteral(".LiNkXy")};
        // Only the first four names to keep are created as empty regular files. The fifth is made
        // below as a symlink to the document.
        for (const QString& name : uebrig + bleiben.mid(0, 4))
            QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        ASSERT_EQ(::symlink(QFile::encodeName(pfad).constData(),
                            QFile::encodeName(dir.filePath(bleiben.at(4))).constData()),
                  0);
        ASSERT_FALSE(s.schreiben(pfad, 1)) << s.name;
        for (const QString& name : uebrig)
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
        for (const QString& name : bleiben)
            EXPECT_TRUE(QFileInfo(dir.filePath(name)).isSymLink() ||
                        QFileInfo::exists(dir.filePath(name)))
                << name.toStdString();
    }
}
