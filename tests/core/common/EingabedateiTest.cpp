/*
 * Checks that Eingabedatei::lesen reads only regular files, following symbolic links first.
 * Missing paths, directories, pipes, devices and names with an embedded NUL each give their own
 * Fehler and no data. A size limit either refuses the file (Abweisen) or cuts it to the limit
 * (Abschneiden). Every path case runs in both modes and is cross-checked against
 * istGewoehnlicheDatei. The last test checks that meldung and grund build the user-facing text
 * from a Fehler and the limit.
 */
#include "core/common/Eingabedatei.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Eingabedatei::Fehler;
using Eingabedatei::Ueberlaenge;

// Writes a test file in one go. A failed ASSERT here returns only from this helper, so the calling
// test goes on and fails later on the file that is not there.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

} // namespace

TEST(Eingabedatei, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("a.bin"));
    schreibe(datei, "abcdef");
    const QString verweis = dir.filePath(QStringLiteral("verweis.bin"));
    // A link to a regular file must read like the file itself, so the file type is judged after
    // the link is followed.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(datei).constData(), QFile::encodeName(verweis).constData()), 0);
    // A pipe without a writer would block a plain open() for ever.
    const QString pipe = dir.filePath(QStringLiteral("pipe.zkd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A link to the pipe shows that a link does not hide a non-regular target.
    const QString verweisAufPipe = dir.filePath(QStringLiteral("pipe-verweis"));
    ASSERT_EQ(::symlink(QFile::encodeName(pipe).constData(),
                        QFile::encodeName(verweisAufPipe).constData()),
              0);

    struct Fall {
        QString pfad;
        Fehler fehler;
    };
    // "a.bin/unter" uses a regular file as a directory and counts as Fehlt, like the empty path.
    // The NUL character cannot be passed to the system as a file name, so it gets its own Fehler.
    const Fall faelle[] = {
        {datei, Fehler::Keiner},
        {verweis, Fehler::Keiner},
        {dir.filePath(QStringLiteral("fehlt.bin")), Fehler::Fehlt},
        {dir.filePath(QStringLiteral("a.bin/unter")), Fehler::Fehlt},
        {QString(), Fehler::Fehlt},
        {dir.path(), Fehler::Ordner},
        {pipe, Fehler::KeineGewoehnlicheDatei},
        {verweisAufPipe, Fehler::KeineGewoehnlicheDatei},
        {QStringLiteral("/dev/zero"), Fehler::KeineGewoehnlicheDatei},
        {QStringLiteral("/dev/null"), Fehler::KeineGewoehnlicheDatei},
        {datei + QChar(0) + QStringLiteral("x"), Fehler::UngueltigerName},
    };
    for (const Fall& fall : faelle) {
        // The limit of 100 is above the 6 bytes, so both modes must give the same result here.
        for (Ueberlaenge art : {Ueberlaenge::Abweisen, Ueberlaenge::Abschneiden}) {
            const Eingabedatei::Gelesen g = Eingabedatei::lesen(fall.pfad, 100, art);
            EXPECT_EQ(g.fehler, fall.fehler) << fall.pfad.toStdString();
            // On every error the data stays empty; only Keiner carries the six bytes.
            EXPECT_EQ(g.daten, fall.fehler == Fehler::Keiner ? QByteArray("abcdef") : QByteArray())
                << fall.pfad.toStdString();
        }
        // istGewoehnlicheDatei must be true exactly for the cases that lesen accepts.
        EXPECT_EQ(Eingabedatei::istGewoehnlicheDatei(fall.pfad), fall.fehler == Fehler::Keiner)
            << fall.pfad.toStdString();
    }
}

// The file has 10 bytes. A limit equal to the size is accepted, 9 or 0 is refused by Abweisen, and
// Abschneiden returns the first bytes up to the limit, e.g. 4 gives "0123".
TEST(Eingabedatei, LimitRefusesOrCutsAtExactlyItsSize) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("zehn.txt"));
    schreibe(datei, "0123456789");
    struct Fall {
        qint64 grenze;
        Ueberlaenge art;
        Fehler fehler;
        QByteArray daten;
    };
    const Fall faelle[] = {
        {10, Ueberlaenge::Abweisen, Fehler::Keiner, "0123456789"},
        {9, Ueberlaenge::Abweisen, Fehler::ZuGross, ""},
        {0, Ueberlaenge::Abweisen, Fehler::ZuGross, ""},
        {10, Ueberlaenge::Abschneiden, Fehler::Keiner, "0123456789"},
        {4, Ueberlaenge::Abschneiden, Fehler::Keiner, "0123"},
        {11, Ueberlaenge::Abschneiden, Fehler::Keiner, "0123456789"},
    };
    for (const Fall& fall : faelle) {
        const Eingabedatei::Gelesen g = Eingabedatei::lesen(datei, fall.grenze, fall.art);
        EXPECT_EQ(g.fehler, fall.fehler) << fall.grenze;
        EXPECT_EQ(g.daten, fall.daten) << fall.grenze;
    }
}

TEST(Eingabedatei, HugeSparseFileIsNeitherReadWholeNorAccepted) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("gross.json"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize on a new file leaves a sparse file, so its size is large without the disk
        // filling.
        ASSERT_TRUE(f.resize(qint64(3) * 1024 * 1024 * 1024)); // 3 GB, no blocks used
    }
    // The size alone decides the refusal, far above the 1 MB limit.
    EXPECT_EQ(Eingabedatei::lesen(datei, 1024 * 1024, Ueberlaenge::Abweisen).fehler,
              Fehler::ZuGross);
    // Cutting must read only the first 26 bytes, which are zeros in a sparse file, and not load
    // the whole 3 GB.
    const Eingabedatei::Gelesen anfang = Eingabedatei::lesen(datei, 26, Ueberlaenge::Abschneiden);
    EXPECT_EQ(anfang.fehler, Fehler::Keiner);
    EXPECT_EQ(anfang.daten, QByteArray(26, '\0'));
}

TEST(Eingabedatei, MessagesNameTheFileAndTheReason) {
    Eingabedatei::Gelesen g;
    g.fehler = Fehler::ZuGross;
    // The limit is given in bytes; 1024 * 1024 shows as "1 MB". The path and the reason are joined
    // by two kCR.
    const Message gross = Eingabedatei::meldung(QStringLiteral("/a/b.txt"), g, 1024 * 1024);
    EXPECT_EQ(gross.kind, Message::Kind::Error);
    EXPECT_EQ(gross.text,
              QStringLiteral("Kann die Datei /a/b.txt nicht öffnen...") + kCR + kCR +
                  QStringLiteral("Die Datei ist zu groß: erlaubt sind höchstens 1 MB."));
    EXPECT_TRUE(Eingabedatei::grund(Fehler::KeineGewoehnlicheDatei, 0)
                    .contains(QStringLiteral("keine gewöhnliche Datei")));
    // Keiner has no reason, so grund returns an empty string.
    EXPECT_TRUE(Eingabedatei::grund(Fehler::Keiner, 0).isEmpty());
}
