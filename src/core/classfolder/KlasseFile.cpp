/*
 * Reads and writes class folders in the .zkd layout: a header with a marker text, a password
 * record and the class record, then for each pupil a password copy followed by the pupil record.
 * Reading goes from lesen or lesenAlsVorlage through ausDatei, which loads the bytes, to ausDaten,
 * which checks the marker, length and password and decodes the records with the KlasseFelder
 * tables. The two reader kinds differ in message wording, in accepting the older unshifted layout
 * and in the start-password shortcut. Writing goes through kodieren, which lays out all bytes in
 * list order, before schreiben opens the file, checks space and commits.
 */
#include "core/classfolder/KlasseFile.h"

#include "core/classfolder/KlasseFelder.h"
#include "core/common/AsciiCase.h"
#include "core/common/Ausgabedatei.h"
#include "core/common/Cp1252.h"
#include "core/common/Eingabedatei.h"
#include "core/common/FreeSpace.h"
#include "core/common/Record.h"
#include "core/common/Satzkodierung.h"
#include "core/common/StringShift.h"
#include "core/settings/PasswordHash.h"

#include <QDir>
#include <QFileInfo>

namespace KlasseFile {
namespace {

const QString kMagic = QStringLiteral("KBW-Zeugnis V1.0");
constexpr int kMagicBreite = 25;
constexpr int kPasswortBreite = 20;

static_assert(KlasseFelder::kKlassenDatenGroesse == kKlassenDatenGroesse);
static_assert(KlasseFelder::kKindGroesse == kKindGroesse);
// The reader splits the bytes after the base part into pupil blocks of kSchuelerGroesse, so these
// totals pin that arithmetic at compile time.
static_assert(kGrundGroesse == 16000 && kSchuelerGroesse == 12350);

// ---------------------------------------------------------------- reading

KlassenDaten klassenDatenLesen(QByteArrayView satz, bool verschoben) {
    // `verschoben` selects whether text fields are unshifted; the older template layout passes
    // false.
    return Satzkodierung::gelesen<KlassenDaten>(KlasseFelder::kKlassenDaten, satz, verschoben);
}

TKindMem kindLesen(QByteArrayView satz, bool verschoben) {
    return Satzkodierung::gelesen<TKindMem>(KlasseFelder::kKind, satz, verschoben);
}

Passwortsatz passwortsatzLesen(QByteArrayView satz) {
    const RecordReader r(satz);
    // The flag lies one byte after the 20-character text field, and the text is read without a
    // shift.
    return {r.byte(kPasswortBreite + 1), r.string(0, kPasswortBreite)};
}

// The password copy in front of the pupil at list position `position`.
Passwortsatz passwortkopieLesen(QByteArrayView satz, int position) {
    const RecordReader r(satz);
    const QByteArray gespeichert = r.stringBytes(0, kPasswortBreite);
    // Each copy's text is shifted with a key of twice its list position, so position 3 uses key 6;
    // this key must match the one kodieren wrote with, or every copy would differ from the main
    // password.
    return {r.byte(kPasswortBreite + 1),
            Cp1252::decode(StringShift::unshiftIndexKeyed(gespeichert, 2 * position))};
}

QString anzeigePfad(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

QString dateiname(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

LeseErgebnis mitMeldung(Status status, const Message& message) {
    LeseErgebnis ergebnis;
    ergebnis.status = status;
    ergebnis.message = message;
    return ergebnis;
}

// The texts of the messages; the two readers word them differently.
struct Meldungen {
    // Function pointers let ausDaten choose one wording table at run time and then call each
    // message the same way.
    Message (*fehlt)(const QString& pfad);
    Message (*beschaedigt)(const QString& pfad);
    Message (*fremd)(const QString& pfad);
    Message (*falschesPasswort)();
    Message (*manipuliert)(const QString& pfad);
    QString (*passwortZeile)(const QString& name);
};

// Folder messages put blank lines between their sentences; the template table below joins them
// directly.
const Meldungen kMappe = {
    [](const QString& f) {
        return Message::error(QStringLiteral("Die Datei ") + f +
                              QStringLiteral(" existiert nicht...") + kCR + kCR +
                              QStringLiteral("Die Datei wurde umbenannt oder der Datenträger "
                                             "ist nicht verfügbar!"));
    },
    [](const QString& f) {
        return Message::error(QStringLiteral("Kann die Datei ") + f +
                              QStringLiteral(" nicht öffnen...") + kCR + kCR +
                              QStringLiteral("Die Datei hat falsches Format oder ist beschädigt!"));
    },
    [](const QString& f) {
        return Message::error(QStringLiteral("Kann die Datei ") + f +
                              QStringLiteral(" nicht öffnen...") + kCR + kCR +
                              QStringLiteral("Diese Datei ist keine Zeugnismappe des "
                                             "Klassenpiloten!"));
    },
    [] {
        return Message::warning(QStringLiteral("Falsches Passwort !") + kCR +
                                QStringLiteral("Datei wird wieder geschlossen !"));
    },
    [](const QString& f) {
        return Message::warning(
            QStringLiteral("Die Zeugnismappe ") + f + kCR +
            QStringLiteral("wurde wahrscheinlich beschädigt oder manipuliert. ") + kCR +
            QStringLiteral("Auf diese Datei haben Sie kein Zugriff. Bitte "
                           "wählen Sie eine andere Datei aus."));
    },
    [](const QString& name) {
        return QStringLiteral("Die Datei \"") + name +
               QStringLiteral("\" ist durch ein Passwort geschützt! ");
    },
};

const Meldungen kVorlage = {
    [](const QString& f) {
        return Message::error(QStringLiteral("Die Datei ") + f +
                              QStringLiteral(" existiert nicht...") +
                              QStringLiteral("Datei umbenannt oder Datenträger nicht verfügbar!"));
    },
    [](const QString& f) {
        return Message::error(QStringLiteral("Kann die Datei ") + f +
                              QStringLiteral(" nicht öffnen...") +
                              QStringLiteral("Die Datei hat falsches Format oder ist beschädigt!"));
    },
    [](const QString& f) {
        return Message::error(QStringLiteral("Kann die Datei ") + f +
                              QStringLiteral(" nicht öffnen...") +
                              QStringLiteral("Diese Datei ist keine Zeugnismappe des "
                                             "Klassenpiloten!"));
    },
    [] {
        return Message::warning(QStringLiteral("Passwort falsche !") + kCR +
                                QStringLiteral("Datei wird wieder geschlossen !"));
    },
    [](const QString& f) {
        return Message::warning(
            QStringLiteral("Die Zeugnismappe ") + f + kCR +
            QStringLiteral("wurde wahrscheinlich widerrechtlich manipuliert. ") + kCR +
            QStringLiteral("Ein Zugriff ist nur mit dem richtigen Passwort möglich.") +
            QStringLiteral("Bitte wiederholen Sie die Öffnung oder wählen Sie eine andere Datei "
                           "aus."));
    },
    [](const QString& name) {
        return QStringLiteral("Die Datei ") + name +
               QStringLiteral(" ist durch ein Passwort geschützt! ");
    },
};

enum class Art { Mappe, Vorlage };

// The largest file worth reading: more than 40 pupils are never read.
constexpr qint64 kHoechstensGelesen = dateiGroesse(kMaxSchueler);

LeseErgebnis ausDaten(QByteArrayView daten, const QString& pfad, Art art,
                      const QString& startPasswort, const PasswortAbfrage& abfrage) {
    const Meldungen& m = art == Art::Mappe ? kMappe : kVorlage;
    const QString f = anzeigePfad(pfad);
    // If the data is too short even for the header, it is reported as damaged before the marker is
    // examined.
    if (daten.size() < kKopfGroesse)
        return mitMeldung(Status::Failed, m.beschaedigt(f));

    // Header. The template reader also takes the older layout, whose header
    // and texts are stored without the shift.
    bool verschoben = true;
    if (!erkennt(daten)) {
        // Only a template may carry the plain marker; a folder with it gets the "not a class
        // folder" message.
        if (art == Art::Vorlage && erkenntAlteForm(daten))
            verschoben = false;
        else
            return mitMeldung(Status::Failed, m.fremd(f));
    }

    // The layout must be complete before anything else is looked at: a file
    // that ends inside a record is damaged, and none of it is used.
    int schueler = 0;
    if (verschoben) {
        if (daten.size() < kGrundGroesse)
            return mitMeldung(Status::Failed, m.beschaedigt(f));
        // The size is clamped to the 40-pupil size first, so surplus bytes are ignored rather than
        // counted. For example, 16000 + 2 × 12350 = 40700 bytes leaves 24700, which is exactly two
        // pupils, while 40800 leaves a remainder of 100 and is damaged.
        const qint64 rest = qMin<qint64>(daten.size(), kHoechstensGelesen) - kGrundGroesse;
        if (rest % kSchuelerGroesse != 0)
            return mitMeldung(Status::Failed, m.beschaedigt(f));
        schueler = int(rest / kSchuelerGroesse);
    } else {
        // The old layout has no password copies and always holds all 40 pupil records, so the data
        // must reach that full size.
        if (daten.size() < kGrundGroesse + qint64(kKindGroesse) * kMaxSchueler)
            return mitMeldung(Status::Failed, m.beschaedigt(f));
        schueler = kMaxSchueler;
    }

    // The password record follows directly after the header.
    const Passwortsatz passwort = passwortsatzLesen(daten.sliced(kKopfGroesse, kPasswortGroesse));
    if (passwort.Flag != 0) {
        const bool ohneFrage =
            art == Art::Mappe && PasswordHash::sameValue(passwort.Text, startPasswort);
        if (!ohneFrage) {
            const std::optional<QString> eingabe =
                abfrage ? abfrage(m.passwortZeile(dateiname(pfad))) : std::nullopt;
            if (!eingabe) {
                // Cancelled carries neither a message nor a class.
                LeseErgebnis abgebrochen;
                abgebrochen.status = Status::Cancelled;
                return abgebrochen;
            }
            // The typed text is hashed with PasswordHash::of before it is compared with the stored
            // text.
            if (!PasswordHash::sameValue(PasswordHash::of(*eingabe), passwort.Text))
                return mitMeldung(Status::Failed, m.falschesPasswort());
        }
    }

    LeseErgebnis ergebnis;
    ergebnis.status = Status::Ok;
    ergebnis.passwort = passwort;
    // The whole class is cleared before the records fill it, so slots beyond the file's pupils
    // stay empty.
    ergebnis.klasse.reset();
    ergebnis.klasse.Daten = klassenDatenLesen(
        daten.sliced(kKopfGroesse + kPasswortGroesse, kKlassenDatenGroesse), verschoben);

    bool unversehrt = true;
    qsizetype at = kGrundGroesse;
    // Pupils go into slots 1..schueler in file order; the slot numbers they had before saving are
    // not kept.
    for (int i = 1; i <= schueler; ++i) {
        if (verschoben) {
            const Passwortsatz kopie = passwortkopieLesen(daten.sliced(at, kPasswortGroesse), i);
            // A folder accepts a copy that differs only in ASCII letter case; a template needs an
            // exact match.
            const bool gleich = art == Art::Mappe ? AsciiCase::equal(kopie.Text, passwort.Text)
                                                  : kopie.Text == passwort.Text;
            // Reading continues past a mismatch; the flag is evaluated only after all pupils.
            if (kopie.Flag != passwort.Flag || !gleich)
                unversehrt = false;
            at += kPasswortGroesse;
        }
        ergebnis.klasse.Kinder[i] = kindLesen(daten.sliced(at, kKindGroesse), verschoben);
        at += kKindGroesse;
    }

    // A single bad copy discards the whole class: the result carries Damaged and the message, but
    // an empty class and no password.
    if (!unversehrt) {
        LeseErgebnis leer;
        leer.status = Status::Damaged;
        leer.message = m.manipuliert(f);
        leer.klasse.reset();
        return leer;
    }
    return ergebnis;
}

LeseErgebnis ausDatei(const QString& pfad, Art art, const QString& startPasswort,
                      const PasswortAbfrage& abfrage) {
    const Meldungen& m = art == Art::Mappe ? kMappe : kVorlage;
    if (pfad.isEmpty()) {
        LeseErgebnis nichts;
        nichts.status = Status::Cancelled;
        return nichts;
    }
    // Bytes after the 40th pupil are never used; one more shows that they exist.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(pfad, kHoechstensGelesen + 1, Eingabedatei::Ueberlaenge::Abschneiden);
    switch (gelesen.fehler) {
    case Eingabedatei::Fehler::Keiner:
        return ausDaten(gelesen.daten, pfad, art, startPasswort, abfrage);
    case Eingabedatei::Fehler::Fehlt:
        return mitMeldung(Status::Failed, m.fehlt(anzeigePfad(pfad)));
    case Eingabedatei::Fehler::KeineGewoehnlicheDatei:
    case Eingabedatei::Fehler::UngueltigerName:
        // Devices and invalid names get the input reader's own wording instead of the format
        // message.
        return mitMeldung(Status::Failed,
                          Eingabedatei::meldung(anzeigePfad(pfad), gelesen, kHoechstensGelesen));
    case Eingabedatei::Fehler::Ordner:
    case Eingabedatei::Fehler::ZuGross:
    case Eingabedatei::Fehler::NichtLesbar:
        // A directory, an oversized read or an unreadable file all fall through to the
        // damaged-file message.
        break;
    }
    return mitMeldung(Status::Failed, m.beschaedigt(anzeigePfad(pfad)));
}

// ---------------------------------------------------------------- writing

QByteArray klassenDatenSatz(const KlassenDaten& d, QList<char32_t>& fehlend) {
    // The record starts zeroed, so every byte that no field covers stays zero. Characters the
    // encoding cannot hold are appended to `fehlend` rather than stopping the encoding.
    QByteArray satz(kKlassenDatenGroesse, '\0');
    Satzkodierung::schreiben(KlasseFelder::kKlassenDaten, &d, satz, fehlend);
    return satz;
}

// Filler bytes stay as the record was created (zero).
QByteArray kindSatz(const TKindMem& k, QList<char32_t>& fehlend) {
    QByteArray satz(kKindGroesse, '\0');
    Satzkodierung::schreiben(KlasseFelder::kKind, &k, satz, fehlend);
    return satz;
}

QString zeichenListe(const QList<char32_t>& zeichen) {
    QStringList teile;
    for (char32_t c : zeichen) {
        // Each character is shown with its code as at least four upper-case hex digits, e.g. „ł“
        // (U+0142); the entries are joined with commas.
        teile << QStringLiteral("„") + QString::fromUcs4(&c, 1) + QStringLiteral("“ (U+") +
                     QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                     QLatin1Char(')');
    }
    return teile.join(QStringLiteral(", "));
}

} // namespace

// ---------------------------------------------------------------- public

bool erkennt(QByteArrayView kopf) {
    const RecordReader r(kopf);
    // The header must be complete and its shifted marker must match; erkenntAlteForm reads the
    // same field without the shift.
    return r.contains(0, kKopfGroesse) && r.shiftedString(0, kMagicBreite) == kMagic;
}

bool erkenntAlteForm(QByteArrayView kopf) {
    const RecordReader r(kopf);
    return r.contains(0, kKopfGroesse) && r.string(0, kMagicBreite) == kMagic;
}

LeseErgebnis lesen(const QString& pfad, const QString& startPasswort,
                   const PasswortAbfrage& abfrage) {
    return ausDatei(pfad, Art::Mappe, startPasswort, abfrage);
}

LeseErgebnis lesenAusDaten(QByteArrayView daten, const QString& pfad, const QString& startPasswort,
                           const PasswortAbfrage& abfrage) {
    return ausDaten(daten, pfad, Art::Mappe, startPasswort, abfrage);
}

LeseErgebnis lesenAlsVorlage(const QString& pfad, const PasswortAbfrage& abfrage) {
    return ausDatei(pfad, Art::Vorlage, QString(), abfrage);
}

LeseErgebnis vorlageAusDaten(QByteArrayView daten, const QString& pfad,
                             const PasswortAbfrage& abfrage) {
    return ausDaten(daten, pfad, Art::Vorlage, QString(), abfrage);
}

QList<int> slotsInListenfolge(const TKlasse& klasse, NamensFolge folge) {
    const QList<int> belegte = klasse.schuelerSlots();
    QList<int> folgeSlots;
    for (const QString& eintrag : sortierteKlassenliste(klasse, folge)) {
        // Of several pupils with the same name the highest slot comes first,
        // and every slot is taken once.
        for (auto it = belegte.crbegin(); it != belegte.crend(); ++it) {
            // With slots 3 and 7 showing the same name, the first matching list entry gets slot 7
            // and the second gets slot 3.
            if (!folgeSlots.contains(*it) && anzeigeName(klasse.Kinder[*it], folge) == eintrag) {
                folgeSlots << *it;
                break;
            }
        }
    }
    return folgeSlots;
}

Kodiert kodieren(const TKlasse& klasse, const SchreibOptionen& optionen) {
    Kodiert k;
    const QList<int> folge = slotsInListenfolge(klasse, optionen.namensFolge);
    k.schueler = int(folge.size());
    // The final size is reserved up front, so appending the blocks never regrows the buffer.
    k.daten.reserve(dateiGroesse(k.schueler));

    QByteArray kopf(kKopfGroesse, '\0');
    // The marker is stored shifted, which is what erkennt expects when reading.
    RecordWriter(kopf).setShiftedString(0, kMagicBreite, kMagic);
    k.daten += kopf;

    // A password option gives flag 1 and stores its text; otherwise the default-constructed record
    // is written.
    const Passwortsatz passwort =
        optionen.passwort ? Passwortsatz{1, *optionen.passwort} : Passwortsatz{};
    QByteArray passwortSatz(kPasswortGroesse, '\0');
    RecordWriter(passwortSatz)
        .setStringBytes(
            0, kPasswortBreite,
            Satzkodierung::kodiere(passwort.Text.left(kPasswortBreite), k.nichtSpeicherbar));
    passwortSatz[kPasswortBreite + 1] = char(passwort.Flag);
    k.daten += passwortSatz;

    k.daten += klassenDatenSatz(klasse.Daten, k.nichtSpeicherbar);

    // The copies are encoded with Cp1252 directly and shifted with twice their list position,
    // matching passwortkopieLesen.
    const QByteArray passwortBytes = Cp1252::encode(passwort.Text.left(kPasswortBreite));
    for (int position = 1; position <= k.schueler; ++position) {
        QByteArray kopie(kPasswortGroesse, '\0');
        RecordWriter w(kopie);
        w.setStringBytes(0, kPasswortBreite,
                         StringShift::shiftIndexKeyed(passwortBytes, 2 * position));
        w.setByte(kPasswortBreite + 1, passwort.Flag);
        k.daten += kopie;
        // File position p holds the pupil of slot folge[p - 1], so the file follows the class-list
        // order rather than the slot order.
        k.daten += kindSatz(klasse.Kinder[folge[position - 1]], k.nichtSpeicherbar);
    }
    return k;
}

SchreibErgebnis schreiben(const TKlasse& klasse, const QString& pfad,
                          const SchreibOptionen& optionen) {
    SchreibErgebnis ergebnis;
    if (pfad.isEmpty()) {
        ergebnis.status = Status::Cancelled;
        return ergebnis;
    }
    const QString f = anzeigePfad(pfad);
    const Kodiert kodiert = kodieren(klasse, optionen);
    // Any character that cannot be encoded stops the save before the file is opened, and the
    // message lists all such characters.
    if (!kodiert.nichtSpeicherbar.isEmpty()) {
        ergebnis.message = Message::error(
            QStringLiteral("Die Zeugnismappe \"") + f +
            QStringLiteral("\" wurde nicht gespeichert !") + kCR +
            QStringLiteral("Diese Zeichen können in der Datei nicht gespeichert werden: ") +
            zeichenListe(kodiert.nichtSpeicherbar) + kCR +
            QStringLiteral("Bitte ersetzen oder löschen Sie diese Zeichen und speichern Sie "
                           "noch einmal."));
        return ergebnis;
    }

    // The parent directory is created first, so a path into a new folder can still be opened.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    Ausgabedatei datei(pfad);
    if (!datei.oeffnen()) {
        // A device or pipe in place of the file is named as such; otherwise
        // the code is the system's error number.
        ergebnis.message =
            datei.ursache() == Ausgabedatei::Ursache::KeineGewoehnlicheDatei
                ? datei.meldung(f)
                : Message::error(QStringLiteral("Fehler ") + QString::number(datei.systemFehler()) +
                                 QStringLiteral(":") + kCR + QStringLiteral("Die Datei \"") + f +
                                 QStringLiteral("\" konnte nicht erzeugt werden !") + kCR +
                                 QStringLiteral("Kein Datenträger oder Datenträger "
                                                "schreibgeschützt..."));
        return ergebnis;
    }

    // The new file is written beside the old one before it replaces it, so
    // the volume needs room for the whole new file.
    const qint64 benoetigt = kodiert.daten.size();
    const qint64 frei = FreeSpace::available(pfad);
    // A negative result, meaning the free space could not be determined, is treated like too
    // little space, and the opened file is discarded with verwerfen.
    if (frei < 0 || frei < benoetigt) {
        datei.verwerfen();
        ergebnis.message = Message::error(
            QStringLiteral("Die Datei \"") + f +
            QStringLiteral("\" konnte nicht abgelegt werden !") + kCR +
            QStringLiteral("Es ist nicht genug Platz auf dem Datenträger vorhanden !") + kCR +
            QStringLiteral("Für diese Datei werden ") + QString::number(benoetigt) +
            QStringLiteral(" Byte benötigt..."));
        return ergebnis;
    }

    // Ok is set only after both writing and abschliessen succeed; a failure in either gives the
    // output file's own message.
    if (!datei.schreiben(kodiert.daten) || !datei.abschliessen()) {
        ergebnis.message = datei.meldung(f);
        return ergebnis;
    }
    ergebnis.status = Status::Ok;
    return ergebnis;
}

} // namespace KlasseFile
