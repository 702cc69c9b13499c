/*
 * Tests KpfFile, which reads and writes form layout files of exactly kFileSize (4298) bytes. Each
 * file is a 26-byte head, a length-prefixed magic text and six reserved bytes, followed by the
 * layout record. read and write wrap parse and serialize with file handling and return a layout or
 * a written flag plus an optional Message. The message text follows fixed German wording with kCR
 * line breaks. The tests cover field values from a fixture, byte-exact round trips, refused,
 * missing and empty paths, a failed write, and the name proposed for a new file.
 */
#include "core/layout/KpfFile.h"
#include "core/layout/FeldCode.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// EXPECT rather than ASSERT: gtest's ASSERT macros return from the function and so only work in
// functions returning void.
QByteArray fixtureBytes() {
    QFile file(QStringLiteral(KP_FIXTURES "/layout/Formular-Beispiel.kpf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Writes raw bytes for the refusal cases; ASSERT is allowed here since the helper returns void.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// n copies of kCR, the line break used inside message texts; refusals use two, the write failure
// one.
QString cr(int n = 1) {
    return QString(n, kCR);
}

} // namespace

TEST(KpfFile, ReadsTheFieldsOfAHandBuiltFile) {
    const KpfFile::ReadResult result =
        KpfFile::read(QStringLiteral(KP_FIXTURES "/layout/Formular-Beispiel.kpf"));
    // The streamed message is only evaluated when the assertion fails, which is the only case in
    // which message is set.
    ASSERT_TRUE(result.layout) << result.message->text.toStdString();
    EXPECT_FALSE(result.message);
    const TFormularLayout& layout = *result.layout;

    const TFeldPos name = layout.feld(FeldCode::Name);
    EXPECT_TRUE(name.Benutzen);
    EXPECT_EQ(name.X, 1050);
    EXPECT_EQ(name.Y, 820);
    EXPECT_FALSE(name.Links);
    EXPECT_TRUE(name.Zentriert);
    EXPECT_TRUE(name.Kurzform);

    // Klasse lies before Geburtsdatum in the record although its code is 4.
    EXPECT_EQ(layout.feld(FeldCode::Klasse).X, 300);
    // Flag bytes holding 2 still read as true.
    EXPECT_TRUE(layout.feld(FeldCode::Klasse).Kurzform); // stored as 2
    EXPECT_EQ(layout.feld(FeldCode::Geburtsdatum).Y, 900);
    EXPECT_FALSE(layout.feld(FeldCode::Geburtsdatum).Kurzform);
    EXPECT_TRUE(layout.feld(FeldCode::SchuljahrTeil1).Rechts);
    EXPECT_FALSE(layout.feld(FeldCode::Geburtsort).Benutzen);

    EXPECT_EQ(layout.ueberschrift(3).Y, 1380);
    // ersteZeile(2) keeps both its stored flag and its own Y on reading; nothing is derived here.
    EXPECT_TRUE(layout.feld(FeldCode::ersteZeile(2)).WieLinkerRand);
    EXPECT_EQ(layout.feld(FeldCode::ersteZeile(2)).Y, 1500);
    EXPECT_EQ(layout.feld(FeldCode::fachzensur(20)).X, 1700);
    const TFeldPos wahlfrei4 = layout.feld(FeldCode::wahlfreiZensur(4));
    EXPECT_EQ(wahlfrei4.Y, 2500);
    EXPECT_TRUE(wahlfrei4.Markiert);
    EXPECT_TRUE(layout.feld(FeldCode::freieLinieEnde(8)).Benutzen);
    EXPECT_EQ(layout.feld(FeldCode::freieLinieEnde(8)).Y, 2800);

    EXPECT_EQ(layout.zeilenabstand(), 45);
    EXPECT_EQ(layout.linkerRand(), 25);
    EXPECT_EQ(layout.rechterRand(), 20);

    const TFreiesFeld stempel = layout.freiesFeld(3);
    EXPECT_TRUE(stempel.Benutzen);
    EXPECT_EQ(stempel.Text, QStringLiteral("Schulstempel ä"));
    EXPECT_EQ(stempel.Schrift.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(stempel.Schrift.size, 11);
    EXPECT_EQ(stempel.Schrift.bold, 1);
    EXPECT_EQ(stempel.Schrift.color, 0x0000FF);
    EXPECT_FALSE(stempel.istLinie());
    // The placement of a free field is also reachable by its field code.
    EXPECT_EQ(layout.feld(FeldCode::freiesFeld(3)), stempel.Pos);
    EXPECT_EQ(stempel.Pos.X, 1500);
    EXPECT_TRUE(stempel.Pos.Rechts);

    const TFreiesFeld linie = layout.freiesFeld(5);
    // The stored text has spaces and another case, yet istLinie is true.
    EXPECT_TRUE(linie.istLinie()); // " /linie/ ": trimmed, any case
    EXPECT_TRUE(linie.WieSonstigeSchrift);
}

// Parsing and serializing the unchanged fixture must reproduce all 4298 bytes.
TEST(KpfFile, ReadAndWriteGiveTheSameBytes) {
    const QByteArray original = fixtureBytes();
    ASSERT_EQ(original.size(), KpfFile::kFileSize);
    const KpfFile::ReadResult result = KpfFile::parse(original, QStringLiteral("x.kpf"));
    ASSERT_TRUE(result.layout);
    EXPECT_EQ(KpfFile::serialize(*result.layout), original);

    // Setting every placement and free field to what it holds changes no byte:
    // reserved bytes inside the records survive the typed accessors.
    TFormularLayout layout = *result.layout;
    // Sets each placement to its own value; setFreiesFeld returns an empty string when it accepts
    // the field.
    for (int code : FeldCode::all())
        layout.setFeld(code, layout.feld(code));
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(layout.setFreiesFeld(n, layout.freiesFeld(n)).isEmpty());
    // ... except flag bytes that held 2, which are stored as 1 again.
    QByteArray expected = original;
    // Offsets are head plus record: Klasse's record starts at 28, and its byte 15 is the
    // short-form flag that held 2.
    expected[KpfFile::kHeadSize + 28 + 15] = 1;       // Klasse, short form
    expected[KpfFile::kHeadSize + 4048 + 28 * 7] = 1; // free line 8 end, use flag
    EXPECT_EQ(KpfFile::serialize(layout), expected);

    // write creates the missing folders "neu/unter" before the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu/unter/Formular.kpf"));
    const KpfFile::WriteResult written = KpfFile::write(path, *result.layout);
    EXPECT_TRUE(written.written);
    EXPECT_FALSE(written.message);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)); // the folders were created
    EXPECT_EQ(file.readAll(), original);
}

// Bytes 20 to 25 of the head are reserved; filled with 0x7F they still parse, and serialize writes
// zeros, matching the fixture.
TEST(KpfFile, HeadReservedBytesAreIgnoredAndWrittenAsZeros) {
    QByteArray bytes = fixtureBytes();
    for (int i = 20; i < 26; ++i)
        bytes[i] = char(0x7F);
    const KpfFile::ReadResult result = KpfFile::parse(bytes, QStringLiteral("x.kpf"));
    ASSERT_TRUE(result.layout);
    EXPECT_EQ(KpfFile::serialize(*result.layout), fixtureBytes());
}

// A new layout gives the full file size. The first 20 bytes are a length byte of 0x13 (19) and 19
// magic characters, followed by six zero bytes.
TEST(KpfFile, NewLayoutFileIsExactly4298Bytes) {
    const QByteArray bytes =
        KpfFile::serialize(TFormularLayout::neu(TSchriftMem::make("Arial", 10)));
    EXPECT_EQ(bytes.size(), 4298);
    EXPECT_EQ(bytes.left(20), QByteArray("\x13KBW-KPFormular V1.0"));
    EXPECT_EQ(bytes.mid(20, 6), QByteArray(6, '\0'));
}

// Refusals share one message form: "Kann die Datei", the path, "nicht öffnen...", two kCR and a
// reason. A wrong magic or length byte gives the "keine Formulardatei" reason. The right magic
// with a wrong size gives "falsches Format".
TEST(KpfFile, RefusedFilesGiveTheirMessage) {
    QTemporaryDir dir;
    const QByteArray good = fixtureBytes();
    // A class folder or text-block library starts with its own magic.
    QByteArray library(4298, '\0');
    // A 14-character magic with its length byte, followed by zeros, so only the magic is wrong,
    // not the size.
    library.replace(0, 15, QByteArray("\x0eKBW-Baust V1.0"));
    QByteArray lowerCase = good;
    // The magic is compared with case: "kbw" instead of "KBW" is refused.
    lowerCase.replace(1, 3, "kbw");

    const QString notForm =
        QStringLiteral("Diese Datei ist keine Formulardatei des Klassenpiloten!");
    const QString damaged = QStringLiteral("Die Datei hat falsches Format oder ist beschädigt!");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"library", library, notForm},
        {"lowercase magic", lowerCase, notForm},
        {"empty", QByteArray(), notForm},
        {"only the length byte", QByteArray("\x13"), notForm},
        {"length byte too large", QByteArray("\xff") + good.mid(1), notForm},
        {"head only", good.left(26), damaged},
        {"one byte short", good.left(4297), damaged},
        {"one byte more", good + '\0', damaged},
        {"twice as long", good + good, damaged},
    };
    // Each case is written to its own file and read through read(), so path handling is covered
    // too.
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".kpf"));
        writeFile(path, c.bytes);
        const KpfFile::ReadResult result = KpfFile::read(path);
        EXPECT_FALSE(result.layout) << c.name;
        ASSERT_TRUE(result.message) << c.name;
        EXPECT_EQ(result.message->kind, Message::Kind::Error);
        EXPECT_EQ(result.message->text, QStringLiteral("Kann die Datei ") + path +
                                            QStringLiteral(" nicht öffnen...") + cr(2) + c.reason)
            << c.name;
    }
}

// A missing file gives its own "existiert nicht" message. A folder path gives the damaged-format
// message.
TEST(KpfFile, MissingFileAndFolderInsteadOfFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("fehlt.kpf"));
    KpfFile::ReadResult result = KpfFile::read(missing);
    EXPECT_FALSE(result.layout);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text, QStringLiteral("Die Datei ") + missing +
                                        QStringLiteral(" existiert nicht...") + cr(2) +
                                        QStringLiteral("Datei umbenannt oder Datenträger nicht "
                                                       "verfügbar!"));

    result = KpfFile::read(dir.path());
    EXPECT_FALSE(result.layout);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text, QStringLiteral("Kann die Datei ") + dir.path() +
                                        QStringLiteral(" nicht öffnen...") + cr(2) +
                                        QStringLiteral("Die Datei hat falsches Format oder ist "
                                                       "beschädigt!"));
}

// An empty path reads and writes nothing and returns no message.
TEST(KpfFile, EmptyPathDoesNothing) {
    const KpfFile::ReadResult read = KpfFile::read(QString());
    EXPECT_FALSE(read.layout);
    EXPECT_FALSE(read.message);
    const KpfFile::WriteResult written = KpfFile::write(QString(), TFormularLayout());
    EXPECT_FALSE(written.written);
    EXPECT_FALSE(written.message);
}

// A plain file stands where a folder is needed, so the target cannot be created. The error quotes
// the path and uses one kCR, and the blocking file keeps its content "alt".
TEST(KpfFile, WriteFailureIsReportedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    // A regular file where the folder should be: nothing can be created below it.
    const QString blocker = dir.filePath(QStringLiteral("datei"));
    writeFile(blocker, "alt");
    const QString path = blocker + QStringLiteral("/Formular.kpf");
    const KpfFile::WriteResult result = KpfFile::write(path, TFormularLayout());
    EXPECT_FALSE(result.written);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->kind, Message::Kind::Error);
    EXPECT_EQ(result.message->text, QStringLiteral("Die Datei \"") + path +
                                        QStringLiteral("\" kann nicht erzeugt werden !") + cr() +
                                        QStringLiteral("Kein Datenträger, Datenträger "
                                                       "schreibgeschützt oder voll..."));
    QFile old(blocker);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("alt"));
}

// The proposal is the lowest n from 1 up with no "Formular n.kpf" in the folder; gaps are filled,
// so {2} gives 1 and {1, 3} gives 2.
TEST(KpfFile, ProposedFileNameTakesTheFirstFreeNumber) {
    struct Case {
        QList<int> existing;
        int expected;
    };
    const Case cases[] = {{{}, 1}, {{1, 2, 3}, 4}, {{2}, 1}, {{1, 3}, 2}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        for (int n : c.existing)
            writeFile(dir.filePath(QStringLiteral("Formular %1.kpf").arg(n)), "x");
        EXPECT_EQ(KpfFile::proposedFileName(dir.path()),
                  dir.filePath(QStringLiteral("Formular %1.kpf").arg(c.expected)));
    }
}
