#include "core/classfolder/KlasseFile.h"

#include "core/common/AsciiCase.h"
#include "core/common/Ausgabedatei.h"
#include "core/common/Cp1252.h"
#include "core/common/Eingabedatei.h"
#include "core/common/FreeSpace.h"
#include "core/common/Record.h"
#include "core/common/StringShift.h"
#include "core/settings/PasswordHash.h"

#include <QDir>
#include <QFileInfo>

namespace KlasseFile {
namespace {

const QString kMagic = QStringLiteral("KBW-Zeugnis V1.0");
constexpr int kMagicBreite = 25;
constexpr int kPasswortBreite = 20;

// Offsets of the class record.
namespace KD {
constexpr qsizetype Klasse = 0;
constexpr qsizetype Schuljahr = 11;
constexpr qsizetype ErstesHalbjahr = 23;
constexpr qsizetype SchuelerAnzahl = 24;
constexpr qsizetype Ort = 28;
constexpr qsizetype Datum = 109;
constexpr qsizetype AbschnittAktiv = 135;
constexpr qsizetype Ueberschrift = 143; // 8 x 256
constexpr qsizetype GeburtsortVerwenden = 2191;
constexpr qsizetype MonatAusschreiben = 2192;
constexpr qsizetype ZensurenAbschnitt = 2193;
constexpr qsizetype Faecher = 2194;         // 20 x 82
constexpr qsizetype VariableFaecher = 3834; // 4 x 16 x 82
constexpr qsizetype ZensurenAlsText = 9082;
constexpr qsizetype Reserviert9083 = 9083;
constexpr qsizetype KurseUnterstuetzen = 9084;
constexpr qsizetype Wahlpflichtkurse = 9085; // 35 x 81
constexpr qsizetype WahlfreieKurse = 11920;  // 35 x 81
constexpr qsizetype TitelWahlpflicht = 14755;
constexpr qsizetype TitelWahlfrei = 14836;
constexpr qsizetype NeuAngelegt = 14917;
constexpr qsizetype AbkuerzungenAusschreiben = 14918;
constexpr qsizetype Frei14919 = 14919;
constexpr qsizetype SchuljahrZahl = 14920;
constexpr qsizetype VorlageDatei = 14924;
constexpr qsizetype FormularDatei = 15075;
constexpr qsizetype ZusatztextDatei = 15226;
constexpr qsizetype Reserviert15377 = 15377;
constexpr qsizetype Reserviert15377Groesse = 575;
} // namespace KD

// Offsets of the pupil record.
namespace KM {
constexpr qsizetype Belegt = 0;
constexpr qsizetype Vorname = 1;
constexpr qsizetype Nachname = 82;
constexpr qsizetype Weiblich = 163;
constexpr qsizetype Geburtsdatum = 164;
constexpr qsizetype Geburtsort = 185;
constexpr qsizetype Abschnitte = 266; // 8 x 1281: flag, 5 chunks of 256
constexpr qsizetype AbschnittGroesse = 1281;
constexpr int Stuecke = 5;
constexpr int StueckBreite = 255;
constexpr qsizetype Zensuren = 10514;  // 20 x 26
constexpr qsizetype Varianten = 11034; // 4 x 81
constexpr qsizetype Wahlpflicht = 11358;
constexpr qsizetype Wahlfrei = 11790; // 4 x 108 each: flag, course 81, grade 26
constexpr qsizetype KursGroesse = 108;
constexpr qsizetype Frei12222 = 12222;
constexpr qsizetype DruckAnzahl = 12224;
constexpr qsizetype Frei12228 = 12228;
} // namespace KM

static_assert(KM::Abschnitte + kAbschnitte * KM::AbschnittGroesse == KM::Zensuren);
static_assert(KM::Frei12228 + 100 == kKindGroesse);
static_assert(KD::Reserviert15377 + KD::Reserviert15377Groesse == kKlassenDatenGroesse);
static_assert(kGrundGroesse == 16000 && kSchuelerGroesse == 12350);

// ---------------------------------------------------------------- reading

// Reads the string fields of one record, shifted or (older layout) plain.
class Leser {
public:
    Leser(QByteArrayView daten, bool verschoben)
        : m_reader(daten)
        , m_verschoben(verschoben) {}

    QString text(qsizetype offset, int breite) const {
        return m_verschoben ? m_reader.shiftedString(offset, breite)
                            : m_reader.string(offset, breite);
    }
    QString klartext(qsizetype offset, int breite) const { return m_reader.string(offset, breite); }
    quint8 byte(qsizetype offset) const { return m_reader.byte(offset); }
    qint32 int32(qsizetype offset) const { return m_reader.int32(offset); }
    QByteArray raw(qsizetype offset, qsizetype laenge) const {
        return m_reader.raw(offset, laenge);
    }

private:
    RecordReader m_reader;
    bool m_verschoben;
};

KlassenDaten klassenDatenLesen(QByteArrayView satz, bool verschoben) {
    const Leser r(satz, verschoben);
    KlassenDaten d;
    d.Klasse = r.text(KD::Klasse, Breite::Klasse);
    d.Schuljahr = r.text(KD::Schuljahr, Breite::Schuljahr);
    d.ErstesHalbjahr = r.byte(KD::ErstesHalbjahr);
    d.SchuelerAnzahl = r.int32(KD::SchuelerAnzahl);
    d.Ort = r.text(KD::Ort, Breite::Ort);
    d.Datum = r.text(KD::Datum, Breite::Datum);
    for (int k = 0; k < kAbschnitte; ++k) {
        d.AbschnittAktiv[k] = r.byte(KD::AbschnittAktiv + k);
        d.Ueberschrift[k] = r.text(KD::Ueberschrift + 256 * k, Breite::Ueberschrift);
    }
    d.GeburtsortVerwenden = r.byte(KD::GeburtsortVerwenden);
    d.MonatAusschreiben = r.byte(KD::MonatAusschreiben);
    d.ZensurenAbschnitt = r.byte(KD::ZensurenAbschnitt);
    for (int f = 0; f < kFaecher; ++f) {
        const qsizetype at = KD::Faecher + 82 * f;
        d.Faecher[f].FachAktiv = r.byte(at);
        d.Faecher[f].FachName = r.text(at + 1, Breite::Name);
    }
    for (int g = 0; g < kVariableGruppen; ++g) {
        for (int n = 0; n < kVariableNamen; ++n) {
            const qsizetype at = KD::VariableFaecher + 1312 * g + 82 * n;
            d.VariableFaecher[g][n].Flag = r.byte(at);
            d.VariableFaecher[g][n].Name = r.text(at + 1, Breite::Name);
        }
    }
    d.ZensurenAlsText = r.byte(KD::ZensurenAlsText);
    d.reserved9083 = r.byte(KD::Reserviert9083);
    d.KurseUnterstuetzen = r.byte(KD::KurseUnterstuetzen);
    for (int n = 0; n < kKurseImKatalog; ++n) {
        d.Wahlpflichtkurse[n] = r.text(KD::Wahlpflichtkurse + 81 * n, Breite::Name);
        d.WahlfreieKurse[n] = r.text(KD::WahlfreieKurse + 81 * n, Breite::Name);
    }
    d.TitelWahlpflicht = r.text(KD::TitelWahlpflicht, Breite::Name);
    d.TitelWahlfrei = r.text(KD::TitelWahlfrei, Breite::Name);
    d.NeuAngelegt = r.byte(KD::NeuAngelegt);
    d.AbkuerzungenAusschreiben = r.byte(KD::AbkuerzungenAusschreiben);
    d.spare14919 = r.byte(KD::Frei14919);
    d.SchuljahrZahl = r.int32(KD::SchuljahrZahl);
    d.VorlageDatei = r.text(KD::VorlageDatei, Breite::Pfad);
    // The form-layout and additional-text paths are stored plain in every layout.
    d.FormularDatei = r.klartext(KD::FormularDatei, Breite::Pfad);
    d.ZusatztextDatei = r.klartext(KD::ZusatztextDatei, Breite::Pfad);
    d.reserved15377 = r.raw(KD::Reserviert15377, KD::Reserviert15377Groesse);
    return d;
}

TWFPZensurenMem kursLesen(const Leser& r, qsizetype at) {
    TWFPZensurenMem kurs;
    kurs.Gewaehlt = r.byte(at);
    kurs.Kurs = r.text(at + 1, Breite::Name);
    kurs.Zensur = r.text(at + 82, Breite::Zensur);
    return kurs;
}

TKindMem kindLesen(QByteArrayView satz, bool verschoben) {
    const Leser r(satz, verschoben);
    TKindMem k;
    k.Belegt = r.byte(KM::Belegt);
    k.Vorname = r.text(KM::Vorname, Breite::Name);
    k.Nachname = r.text(KM::Nachname, Breite::Name);
    k.Weiblich = r.byte(KM::Weiblich);
    k.Geburtsdatum = r.text(KM::Geburtsdatum, Breite::Geburtsdatum);
    k.Geburtsort = r.text(KM::Geburtsort, Breite::Name);
    for (int a = 0; a < kAbschnitte; ++a) {
        const qsizetype at = KM::Abschnitte + KM::AbschnittGroesse * a;
        k.Abschnitte[a].Flag = r.byte(at);
        QString text;
        for (int s = 0; s < KM::Stuecke; ++s)
            text += r.text(at + 1 + 256 * s, KM::StueckBreite);
        k.Abschnitte[a].Text = text;
    }
    for (int f = 0; f < kFaecher; ++f)
        k.Zensuren[f] = r.text(KM::Zensuren + 26 * f, Breite::Zensur);
    for (int v = 0; v < kVariableGruppen; ++v)
        k.Varianten[v] = r.text(KM::Varianten + 81 * v, Breite::Name);
    for (int n = 0; n < kKurseJeSchueler; ++n) {
        k.Wahlpflicht[n] = kursLesen(r, KM::Wahlpflicht + KM::KursGroesse * n);
        k.Wahlfrei[n] = kursLesen(r, KM::Wahlfrei + KM::KursGroesse * n);
    }
    k.spare12222 = r.raw(KM::Frei12222, 2);
    k.DruckAnzahl = r.int32(KM::DruckAnzahl);
    k.spare12228 = r.raw(KM::Frei12228, 100);
    return k;
}

Passwortsatz passwortsatzLesen(QByteArrayView satz) {
    const RecordReader r(satz);
    return {r.byte(kPasswortBreite + 1), r.string(0, kPasswortBreite)};
}

// The password copy in front of the pupil at list position `position`.
Passwortsatz passwortkopieLesen(QByteArrayView satz, int position) {
    const RecordReader r(satz);
    const QByteArray gespeichert = r.stringBytes(0, kPasswortBreite);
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
    Message (*fehlt)(const QString& pfad);
    Message (*beschaedigt)(const QString& pfad);
    Message (*fremd)(const QString& pfad);
    Message (*falschesPasswort)();
    Message (*manipuliert)(const QString& pfad);
    QString (*passwortZeile)(const QString& name);
};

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
    if (daten.size() < kKopfGroesse)
        return mitMeldung(Status::Failed, m.beschaedigt(f));

    // Header. The template reader also takes the older layout, whose header
    // and texts are stored without the shift.
    const RecordReader kopf(daten.first(kKopfGroesse));
    bool verschoben = true;
    if (kopf.shiftedString(0, kMagicBreite) != kMagic) {
        if (art == Art::Vorlage && kopf.string(0, kMagicBreite) == kMagic)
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
        const qint64 rest = qMin<qint64>(daten.size(), kHoechstensGelesen) - kGrundGroesse;
        if (rest % kSchuelerGroesse != 0)
            return mitMeldung(Status::Failed, m.beschaedigt(f));
        schueler = int(rest / kSchuelerGroesse);
    } else {
        if (daten.size() < kGrundGroesse + qint64(kKindGroesse) * kMaxSchueler)
            return mitMeldung(Status::Failed, m.beschaedigt(f));
        schueler = kMaxSchueler;
    }

    const Passwortsatz passwort = passwortsatzLesen(daten.sliced(kKopfGroesse, kPasswortGroesse));
    if (passwort.Flag != 0) {
        const bool ohneFrage =
            art == Art::Mappe && PasswordHash::sameValue(passwort.Text, startPasswort);
        if (!ohneFrage) {
            const std::optional<QString> eingabe =
                abfrage ? abfrage(m.passwortZeile(dateiname(pfad))) : std::nullopt;
            if (!eingabe) {
                LeseErgebnis abgebrochen;
                abgebrochen.status = Status::Cancelled;
                return abgebrochen;
            }
            if (!PasswordHash::sameValue(PasswordHash::of(*eingabe), passwort.Text))
                return mitMeldung(Status::Failed, m.falschesPasswort());
        }
    }

    LeseErgebnis ergebnis;
    ergebnis.status = Status::Ok;
    ergebnis.passwort = passwort;
    ergebnis.klasse.reset();
    ergebnis.klasse.Daten = klassenDatenLesen(
        daten.sliced(kKopfGroesse + kPasswortGroesse, kKlassenDatenGroesse), verschoben);

    bool unversehrt = true;
    qsizetype at = kGrundGroesse;
    for (int i = 1; i <= schueler; ++i) {
        if (verschoben) {
            const Passwortsatz kopie = passwortkopieLesen(daten.sliced(at, kPasswortGroesse), i);
            const bool gleich = art == Art::Mappe ? AsciiCase::equal(kopie.Text, passwort.Text)
                                                  : kopie.Text == passwort.Text;
            if (kopie.Flag != passwort.Flag || !gleich)
                unversehrt = false;
            at += kPasswortGroesse;
        }
        ergebnis.klasse.Kinder[i] = kindLesen(daten.sliced(at, kKindGroesse), verschoben);
        at += kKindGroesse;
    }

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
        return mitMeldung(Status::Failed,
                          Eingabedatei::meldung(anzeigePfad(pfad), gelesen, kHoechstensGelesen));
    case Eingabedatei::Fehler::Ordner:
    case Eingabedatei::Fehler::ZuGross:
    case Eingabedatei::Fehler::NichtLesbar:
        break;
    }
    return mitMeldung(Status::Failed, m.beschaedigt(anzeigePfad(pfad)));
}

// ---------------------------------------------------------------- writing

// Writes the fields of one record and collects the characters that cannot
// be stored. Filler bytes stay as the record was created (zero).
class Schreiber {
public:
    Schreiber(QByteArray& satz, QList<char32_t>& nichtSpeicherbar)
        : m_writer(satz)
        , m_nichtSpeicherbar(nichtSpeicherbar) {}

    void text(qsizetype offset, int breite, const QString& text) {
        const QString teil = text.left(breite);
        m_writer.setStringBytes(offset, breite, StringShift::shiftLengthKeyed(kodiere(teil)));
    }
    void klartext(qsizetype offset, int breite, const QString& text) {
        m_writer.setStringBytes(offset, breite, kodiere(text.left(breite)));
    }
    void byte(qsizetype offset, quint8 wert) { m_writer.setByte(offset, wert); }
    void int32(qsizetype offset, qint32 wert) { m_writer.setInt32(offset, wert); }
    void raw(qsizetype offset, const QByteArray& bytes, qsizetype groesse) {
        QByteArray genau = bytes.left(groesse);
        genau.resize(groesse, '\0');
        m_writer.setRaw(offset, genau);
    }

private:
    QByteArray kodiere(const QString& text) {
        QString fehlend;
        QByteArray bytes = Cp1252::encode(text, &fehlend);
        if (!fehlend.isEmpty()) {
            // Report whole code points, so a character outside the BMP is named once.
            for (char32_t c : text.toUcs4()) {
                const bool speicherbar =
                    c <= 0xFFFF && !QChar::isSurrogate(c) && Cp1252::canEncode(QChar(char16_t(c)));
                if (!speicherbar && !m_nichtSpeicherbar.contains(c))
                    m_nichtSpeicherbar.append(c);
            }
        }
        return bytes;
    }

    RecordWriter m_writer;
    QList<char32_t>& m_nichtSpeicherbar;
};

QByteArray klassenDatenSatz(const KlassenDaten& d, QList<char32_t>& fehlend) {
    QByteArray satz(kKlassenDatenGroesse, '\0');
    Schreiber w(satz, fehlend);
    w.text(KD::Klasse, Breite::Klasse, d.Klasse);
    w.text(KD::Schuljahr, Breite::Schuljahr, d.Schuljahr);
    w.byte(KD::ErstesHalbjahr, d.ErstesHalbjahr);
    w.int32(KD::SchuelerAnzahl, d.SchuelerAnzahl);
    w.text(KD::Ort, Breite::Ort, d.Ort);
    w.text(KD::Datum, Breite::Datum, d.Datum);
    for (int k = 0; k < kAbschnitte; ++k) {
        w.byte(KD::AbschnittAktiv + k, d.AbschnittAktiv[k]);
        w.text(KD::Ueberschrift + 256 * k, Breite::Ueberschrift, d.Ueberschrift[k]);
    }
    w.byte(KD::GeburtsortVerwenden, d.GeburtsortVerwenden);
    w.byte(KD::MonatAusschreiben, d.MonatAusschreiben);
    w.byte(KD::ZensurenAbschnitt, d.ZensurenAbschnitt);
    for (int f = 0; f < kFaecher; ++f) {
        const qsizetype at = KD::Faecher + 82 * f;
        w.byte(at, d.Faecher[f].FachAktiv);
        w.text(at + 1, Breite::Name, d.Faecher[f].FachName);
    }
    for (int g = 0; g < kVariableGruppen; ++g) {
        for (int n = 0; n < kVariableNamen; ++n) {
            const qsizetype at = KD::VariableFaecher + 1312 * g + 82 * n;
            w.byte(at, d.VariableFaecher[g][n].Flag);
            w.text(at + 1, Breite::Name, d.VariableFaecher[g][n].Name);
        }
    }
    w.byte(KD::ZensurenAlsText, d.ZensurenAlsText);
    w.byte(KD::Reserviert9083, d.reserved9083);
    w.byte(KD::KurseUnterstuetzen, d.KurseUnterstuetzen);
    for (int n = 0; n < kKurseImKatalog; ++n) {
        w.text(KD::Wahlpflichtkurse + 81 * n, Breite::Name, d.Wahlpflichtkurse[n]);
        w.text(KD::WahlfreieKurse + 81 * n, Breite::Name, d.WahlfreieKurse[n]);
    }
    w.text(KD::TitelWahlpflicht, Breite::Name, d.TitelWahlpflicht);
    w.text(KD::TitelWahlfrei, Breite::Name, d.TitelWahlfrei);
    w.byte(KD::NeuAngelegt, d.NeuAngelegt);
    w.byte(KD::AbkuerzungenAusschreiben, d.AbkuerzungenAusschreiben);
    w.byte(KD::Frei14919, d.spare14919);
    w.int32(KD::SchuljahrZahl, d.SchuljahrZahl);
    w.text(KD::VorlageDatei, Breite::Pfad, d.VorlageDatei);
    w.klartext(KD::FormularDatei, Breite::Pfad, d.FormularDatei);
    w.klartext(KD::ZusatztextDatei, Breite::Pfad, d.ZusatztextDatei);
    w.raw(KD::Reserviert15377, d.reserved15377, KD::Reserviert15377Groesse);
    return satz;
}

void kursSchreiben(Schreiber& w, qsizetype at, const TWFPZensurenMem& kurs) {
    w.byte(at, kurs.Gewaehlt);
    w.text(at + 1, Breite::Name, kurs.Kurs);
    w.text(at + 82, Breite::Zensur, kurs.Zensur);
}

QByteArray kindSatz(const TKindMem& k, QList<char32_t>& fehlend) {
    QByteArray satz(kKindGroesse, '\0');
    Schreiber w(satz, fehlend);
    w.byte(KM::Belegt, k.Belegt);
    w.text(KM::Vorname, Breite::Name, k.Vorname);
    w.text(KM::Nachname, Breite::Name, k.Nachname);
    w.byte(KM::Weiblich, k.Weiblich);
    w.text(KM::Geburtsdatum, Breite::Geburtsdatum, k.Geburtsdatum);
    w.text(KM::Geburtsort, Breite::Name, k.Geburtsort);
    for (int a = 0; a < kAbschnitte; ++a) {
        const qsizetype at = KM::Abschnitte + KM::AbschnittGroesse * a;
        w.byte(at, k.Abschnitte[a].Flag);
        const QString text = k.Abschnitte[a].Text.left(Breite::Abschnittstext);
        for (int s = 0; s < KM::Stuecke; ++s)
            w.text(at + 1 + 256 * s, KM::StueckBreite,
                   text.mid(qsizetype(KM::StueckBreite) * s, KM::StueckBreite));
    }
    for (int f = 0; f < kFaecher; ++f)
        w.text(KM::Zensuren + 26 * f, Breite::Zensur, k.Zensuren[f]);
    for (int v = 0; v < kVariableGruppen; ++v)
        w.text(KM::Varianten + 81 * v, Breite::Name, k.Varianten[v]);
    for (int n = 0; n < kKurseJeSchueler; ++n) {
        kursSchreiben(w, KM::Wahlpflicht + KM::KursGroesse * n, k.Wahlpflicht[n]);
        kursSchreiben(w, KM::Wahlfrei + KM::KursGroesse * n, k.Wahlfrei[n]);
    }
    w.raw(KM::Frei12222, k.spare12222, 2);
    w.int32(KM::DruckAnzahl, k.DruckAnzahl);
    w.raw(KM::Frei12228, k.spare12228, 100);
    return satz;
}

QString zeichenListe(const QList<char32_t>& zeichen) {
    QStringList teile;
    for (char32_t c : zeichen) {
        teile << QStringLiteral("„") + QString::fromUcs4(&c, 1) + QStringLiteral("“ (U+") +
                     QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                     QLatin1Char(')');
    }
    return teile.join(QStringLiteral(", "));
}

} // namespace

// ---------------------------------------------------------------- public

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
    k.daten.reserve(dateiGroesse(k.schueler));

    QByteArray kopf(kKopfGroesse, '\0');
    RecordWriter(kopf).setShiftedString(0, kMagicBreite, kMagic);
    k.daten += kopf;

    const Passwortsatz passwort =
        optionen.passwort ? Passwortsatz{1, *optionen.passwort} : Passwortsatz{};
    QByteArray passwortSatz(kPasswortGroesse, '\0');
    Schreiber(passwortSatz, k.nichtSpeicherbar).klartext(0, kPasswortBreite, passwort.Text);
    passwortSatz[kPasswortBreite + 1] = char(passwort.Flag);
    k.daten += passwortSatz;

    k.daten += klassenDatenSatz(klasse.Daten, k.nichtSpeicherbar);

    const QByteArray passwortBytes = Cp1252::encode(passwort.Text.left(kPasswortBreite));
    for (int position = 1; position <= k.schueler; ++position) {
        QByteArray kopie(kPasswortGroesse, '\0');
        RecordWriter w(kopie);
        w.setStringBytes(0, kPasswortBreite,
                         StringShift::shiftIndexKeyed(passwortBytes, 2 * position));
        w.setByte(kPasswortBreite + 1, passwort.Flag);
        k.daten += kopie;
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

    if (!datei.schreiben(kodiert.daten) || !datei.abschliessen()) {
        ergebnis.message = datei.meldung(f);
        return ergebnis;
    }
    ergebnis.status = Status::Ok;
    return ergebnis;
}

} // namespace KlasseFile
