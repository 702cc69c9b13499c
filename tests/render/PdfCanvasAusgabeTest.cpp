// The PDF file goes through the same careful save as every document: a
// full disk is named, a device or pipe is never replaced.
#include "core/common/Ausgabedatei.h"
#include "render/PdfCanvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <sys/stat.h>

namespace {

const TSchriftMem kArial12 = TSchriftMem::make(QStringLiteral("Arial"), 12);

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

// The old file is left in place and no temporary file remains when every write fails.
TEST(PdfCanvasAusgabe, AFullDiskIsNamedAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("klasse.pdf"));
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alte Datei");
    }
    // Every write now fails with ENOSPC, the error for a full disk.
    Ausgabedatei::setSchreibfunktion([](int, const char*, unsigned long) -> long {
        errno = ENOSPC;
        return -1;
    });
    PdfCanvas canvas(pfad);
    const bool begonnen = canvas.beginJob(QStringLiteral("Voll"));
    // beginJob may already fail if it writes, so the drawing steps run only after a successful
    // start.
    if (begonnen) {
        canvas.drawText(300, 1000, QStringLiteral("Zeugnis"), kArial12);
        EXPECT_FALSE(canvas.endJob());
    }
    // The normal write function is restored before the checks, so a failing check cannot leave
    // later tests with the failing writer.
    Ausgabedatei::setSchreibfunktion({});
    EXPECT_TRUE(canvas.failure().text.contains(QStringLiteral("Der Datenträger ist voll")))
        << canvas.failure().text.toStdString();
    EXPECT_EQ(inhalt(pfad), QByteArray("alte Datei"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("klasse.pdf")});
}

TEST(PdfCanvasAusgabe, APipeInPlaceOfTheFileIsNotReplaced) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("klasse.pdf"));
    // A named pipe stands where the PDF should go.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    PdfCanvas canvas(pfad);
    EXPECT_FALSE(canvas.beginJob(QStringLiteral("Pipe")));
    EXPECT_TRUE(canvas.failure().text.contains(QStringLiteral("keine gewöhnliche Datei")))
        << canvas.failure().text.toStdString();
    struct stat info {};
    // lstat confirms the pipe is still there and was not replaced by a file.
    ASSERT_EQ(::lstat(QFile::encodeName(pfad).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
