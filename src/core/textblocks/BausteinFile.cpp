/*
 * Reads and writes the block library format by mapping each fixed-size record onto a TBausteinMem
 * slot through RecordReader and RecordWriter, and turns each failure into an error Message.
 * Reading goes from the path through Eingabedatei, bounded to kLeseGrenze, to a byte parse into a
 * fresh TBausteinFeld. Writing goes from kodieren through the encoding check, folder creation,
 * opening the Ausgabedatei and the free-space check to writing and committing. open and save wrap
 * these for a Bausteinbibliothek and change it only on success. The offsets below are shared by
 * lesen and kodieren, so both must keep them in step.
 */
#include "core/textblocks/BausteinFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/FreeSpace.h"
#include "core/common/Record.h"

#include <QDir>
#include <QFileInfo>

namespace BausteinFile {
namespace {

// Offsets inside a block record.
constexpr int kBelegt = 0;
// Record layout: the flag at 0, eight marks at 1..8, the name from 9 up to 55, the text from 55 up
// to 311 and the spare bytes from 311 to the record end at 324.
constexpr int kMarken = 1;
constexpr int kName = 9;
constexpr int kText = 55;
constexpr int kSpare = 311;
// The spare width is taken from the array in TBausteinMem, so both directions use the struct's own
// size.
constexpr int kSpareGroesse = int(std::tuple_size_v<decltype(TBausteinMem::spare311)>);

Message nichtVorhanden(const QString& path) {
    return Message::error(QStringLiteral("Die Datei ") + path +
                          QStringLiteral(" existiert nicht...") + kCR + kCR +
                          QStringLiteral("Die Datei wurde umbenannt oder der Datenträger ist "
                                         "nicht verfügbar!"));
}

Message beschaedigt(const QString& path) {
    return Message::error(QStringLiteral("Kann die Datei ") + path +
                          QStringLiteral(" nicht öffnen...") + kCR + kCR +
                          QStringLiteral("Die Datei hat ein falsches Format oder ist beschädigt!"));
}

Message fremdeDatei(const QString& path) {
    return Message::error(QStringLiteral("Kann die Datei ") + path +
                          QStringLiteral(" nicht öffnen...") + kCR + kCR +
                          QStringLiteral("Diese Datei ist keine Textbausteindatei des "
                                         "Klassenpiloten!"));
}

// fehlercode is the system error that Ausgabedatei reports; it appears as "Fehler N:" on the first
// line.
Message nichtErzeugt(const QString& path, int fehlercode) {
    return Message::error(QStringLiteral("Fehler ") + QString::number(fehlercode) +
                          QLatin1Char(':') + kCR + QStringLiteral("Kann Datei \"") + path +
                          QStringLiteral("\" nicht erzeugen!") + kCR +
                          QStringLiteral("Kein Datenträger oder Datenträger schreibgeschützt..."));
}

// benoetigt is the size of the encoded data with the head included, for example 26 + 3 × 324 = 998
// bytes for three blocks.
Message keinPlatz(const QString& path, qint64 benoetigt) {
    return Message::error(
        QStringLiteral("Die Datei \"") + path +
        QStringLiteral("\" konnte nicht abgelegt werden !") + kCR +
        QStringLiteral("Es ist nicht genug Platz auf dem Datenträger vorhanden !") + kCR +
        QStringLiteral("Für diese Datei werden ") + QString::number(benoetigt) +
        QStringLiteral(" Byte benötigt..."));
}

Message nichtSpeicherbar(const QString& path, const QString& zeichen, const QStringList& namen) {
    constexpr int kGenannt = 5;
    // At most five names are quoted. With seven names, the first five are joined by "\", \"" and
    // followed by "\" und 2 weitere". With five or fewer, only the closing quote is added; the
    // opening quote is part of the message text.
    QString bausteine = namen.mid(0, kGenannt).join(QStringLiteral("\", \""));
    if (namen.size() > kGenannt)
        bausteine += QStringLiteral("\" und ") + QString::number(namen.size() - kGenannt) +
                     QStringLiteral(" weitere");
    else
        bausteine += QLatin1Char('"');
    return Message::error(QStringLiteral("Die Datei \"") + path +
                          QStringLiteral("\" wurde nicht gespeichert.") + kCR +
                          QStringLiteral("Diese Zeichen können in Textbausteinen nicht gespeichert "
                                         "werden: ") +
                          zeichen + kCR + QStringLiteral("Betroffene Textbausteine: \"") +
                          bausteine + kCR +
                          QStringLiteral("Bitte ändern Sie diese Zeichen und speichern Sie "
                                         "erneut."));
}

QByteArray kopf() {
    // The head is 26 zero bytes with the identifier stored as a string of width 25 at offset 0,
    // the same width that erkennt compares.
    QByteArray bytes(kKopfGroesse, '\0');
    RecordWriter(bytes).setString(0, 25, kKennung);
    return bytes;
}

} // namespace

bool erkennt(QByteArrayView kopf) {
    const RecordReader kopfLeser(kopf);
    // contains guards the string read: data shorter than the 26-byte head is rejected before any
    // field is looked at.
    return kopfLeser.contains(0, kKopfGroesse) && kopfLeser.string(0, 25) == kKennung;
}

Leseergebnis<TBausteinFeld> lesen(QByteArrayView data, const QString& path) {
    using Ergebnis = Leseergebnis<TBausteinFeld>;
    if (!erkennt(data))
        return Ergebnis::fehler(fremdeDatei(path));
    TBausteinFeld feld;
    const qsizetype rumpf = data.size() - kKopfGroesse;
    // erkennt has already ensured the head is present, so rumpf is never negative. For example, 26
    // + 2 × 324 + 10 bytes give rumpf 658, saetze 2 and a remainder of 10, so the file is rejected
    // as damaged. A file cut at kLeseGrenze gives saetze 999 and skips the check.
    const qsizetype saetze = qMin(rumpf / kSatzGroesse, qsizetype(kBausteinSlots));
    // A record cut short by the end of the file means the file is damaged,
    // unless it lies beyond the 999 records that are read anyway.
    if (saetze < kBausteinSlots && rumpf % kSatzGroesse != 0)
        return Ergebnis::fehler(beschaedigt(path));
    for (qsizetype i = 0; i < saetze; ++i) {
        const RecordReader satz(data.sliced(kKopfGroesse + i * kSatzGroesse, kSatzGroesse));
        // Record i, counted from 0, fills slot i+1. kodieren writes no free records, so the blocks
        // of a file it wrote come back in slots 1, 2, 3 and so on.
        TBausteinMem& mem = feld.slot(int(i) + 1);
        // A record whose used flag is 0 keeps its slot free (and empty), so
        // the blocks behind it stay in their slots.
        if (satz.byte(kBelegt) == 0)
            continue;
        // Any nonzero flag byte is stored as 1.
        mem.Belegt = 1;
        for (int k = 0; k < kBausteinMarken; ++k)
            mem.Marken[size_t(k)] = satz.byte(kMarken + k);
        mem.Name = satz.string(kName, BausteinBreite::Name);
        mem.Text = satz.string(kText, BausteinBreite::Text);
        // The spare bytes are carried over unchanged, so kodieren writes them back as they were
        // read.
        const QByteArray spare = satz.raw(kSpare, kSpareGroesse);
        std::copy(spare.begin(), spare.end(), mem.spare311.begin());
    }
    return Ergebnis::gelesen(std::move(feld));
}

Leseergebnis<TBausteinFeld> lesen(const QString& path) {
    using Ergebnis = Leseergebnis<TBausteinFeld>;
    if (path.isEmpty())
        return {};
    // A file of any size is read only as far as the 999 records reach.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kLeseGrenze, Eingabedatei::Ueberlaenge::Abschneiden);
    if (gelesen.ok())
        return lesen(gelesen.daten, path);
    // A missing file has its own message; a non-regular file or an invalid name gets
    // Eingabedatei's message; every other read failure is reported as a damaged file.
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt)
        return Ergebnis::fehler(nichtVorhanden(path));
    if (gelesen.fehler == Eingabedatei::Fehler::KeineGewoehnlicheDatei ||
        gelesen.fehler == Eingabedatei::Fehler::UngueltigerName)
        return Ergebnis::fehler(Eingabedatei::meldung(path, gelesen, kLeseGrenze));
    return Ergebnis::fehler(beschaedigt(path));
}

QByteArray kodieren(const TBausteinFeld& feld, int abschnitt, QString* unencodable,
                    QStringList* betroffen) {
    QByteArray data = kopf();
    // Reserves room for the head and one record for each block that anzahlBelegt counts for this
    // section.
    data.reserve(kKopfGroesse + qsizetype(kSatzGroesse) * feld.anzahlBelegt(abschnitt));
    for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
        const TBausteinMem& mem = feld.slot(nummer);
        // With abschnitt 0 every used block is written; with 1..8 only blocks carrying that mark
        // are written. Free slots are skipped, so the records are packed and the file does not
        // keep slot numbers.
        if (!mem.belegt() || (abschnitt > 0 && !mem.hatMarke(abschnitt)))
            continue;
        QByteArray satz(kSatzGroesse, '\0');
        RecordWriter writer(satz);
        writer.setByte(kBelegt, 1);
        for (int k = 0; k < kBausteinMarken; ++k)
            writer.setByte(kMarken + k, mem.Marken[size_t(k)]);
        // fehlend collects the characters of both the name and the text that the writer could not
        // store. The record is still appended, so the returned bytes are complete even when the
        // caller rejects them.
        QString fehlend;
        writer.setString(kName, BausteinBreite::Name, mem.Name, &fehlend);
        writer.setString(kText, BausteinBreite::Text, mem.Text, &fehlend);
        writer.setRaw(kSpare, QByteArrayView(reinterpret_cast<const char*>(mem.spare311.data()),
                                             qsizetype(mem.spare311.size())));
        if (!fehlend.isEmpty()) {
            if (unencodable) {
                // Each character is added only once, in the order it is first found, across all
                // blocks.
                for (QChar c : std::as_const(fehlend)) {
                    if (!unencodable->contains(c))
                        unencodable->append(c);
                }
            }
            // A block's name is added once, even when both its name and its text hold such
            // characters.
            if (betroffen)
                betroffen->append(mem.Name);
        }
        data += satz;
    }
    return data;
}

Schreibergebnis schreiben(const TBausteinFeld& feld, const QString& path, int abschnitt) {
    if (path.isEmpty())
        return {};

    QString fehlend;
    QStringList betroffen;
    // Encoding runs before anything touches the disk, so a block that cannot be stored leaves the
    // old file and its folders as they were.
    const QByteArray data = kodieren(feld, abschnitt, &fehlend, &betroffen);
    if (!fehlend.isEmpty())
        return Schreibergebnis::fehler(nichtSpeicherbar(path, fehlend, betroffen));

    // Creates any missing parent folders before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    if (!file.oeffnen())
        return Schreibergebnis::fehler(file.ursache() ==
                                               Ausgabedatei::Ursache::KeineGewoehnlicheDatei
                                           ? file.meldung(path)
                                           : nichtErzeugt(path, file.systemFehler()));
    // The file really takes 324 bytes per record besides the head.
    const qint64 frei = FreeSpace::available(path);
    // The check applies only when available returns 0 or more. For example, 500 bytes free against
    // 998 needed discards the opened file and reports keinPlatz.
    if (frei >= 0 && frei < data.size()) {
        file.verwerfen();
        return Schreibergebnis::fehler(keinPlatz(path, data.size()));
    }
    // Both writing and committing must succeed; if either fails, the result carries Ausgabedatei's
    // message for the path.
    if (!file.schreiben(data) || !file.abschliessen())
        return Schreibergebnis::fehler(file.meldung(path));
    return Schreibergebnis::geschrieben();
}

WriteResult open(Bausteinbibliothek& bibliothek, const QString& path) {
    Leseergebnis<TBausteinFeld> gelesen = lesen(path);
    if (!gelesen.ok())
        return {false, gelesen.meldung};
    bibliothek.Feld = std::move(*gelesen.dokument);
    bibliothek.DateiName = path;
    bibliothek.Verzeichnis = QFileInfo(path).absolutePath();
    return {true, std::nullopt};
}

WriteResult save(Bausteinbibliothek& bibliothek, const QString& path, int abschnitt,
                 bool machAktuell) {
    Schreibergebnis geschrieben = schreiben(bibliothek.Feld, path, abschnitt);
    const WriteResult result{geschrieben.ok, geschrieben.meldung};
    // A section file (abschnitt 1..8) holds only part of the library, so saving one never makes it
    // the current file or clears the modified flag.
    if (result.ok && abschnitt == 0 && machAktuell) {
        bibliothek.Geaendert = false;
        bibliothek.DateiName = path;
        bibliothek.Verzeichnis = QFileInfo(path).absolutePath();
    }
    return result;
}

Message aenderungenSpeichernFrage(bool mitHilfe) {
    Message frage =
        Message::confirmation(QStringLiteral("Die Änderungen in den Textbausteinen speichern ?"));
    if (mitHilfe)
        frage.helpTopic = QStringLiteral("313");
    return frage;
}

QString vorgeschlagenerName(const QString& verzeichnis) {
    const QDir dir(verzeichnis);
    // Counts up from 1 and returns the first unused name. For example, with "Bausteine 1.zbs" and
    // "Bausteine 2.zbs" present it returns "Bausteine 3.zbs". Only the file name is returned, not
    // the folder path.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Bausteine %1.zbs").arg(n);
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
}

} // namespace BausteinFile
