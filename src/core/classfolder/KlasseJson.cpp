/*
 * Converts a class folder to and from JSON and renders that JSON as indented text. Export walks
 * the Satzfeld tables of KlasseFelder over the in-memory records (objektJson, feldJson,
 * elementJson), and the text writer orders keys by those same tables. Import parses the text, then
 * walks the same tables with a Leser that keeps only the first error and notes texts longer than
 * their field. The reader fills a freshly reset TKlasse, so keys that are absent keep empty-folder
 * values. Once all objects are read, fromJson checks the pupil slots against SchuelerAnzahl.
 */
#include "core/classfolder/KlasseJson.h"

#include "core/classfolder/KlasseFelder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace KlasseJson {
namespace {

// The whole number a JSON number stands for, when qint64 holds it. Casting
// 1e300 or NaN to an integer is undefined, so the range is checked on the
// double first.
std::optional<qint64> alsGanzzahl(double d) {
    // Every double d with -2^63 <= d < 2^63 fits in qint64, so the lower bound is inclusive and
    // the upper exclusive.
    constexpr double kGrenze = 9223372036854775808.0; // 2^63, exact as a double
    // The comparison is written negated so that NaN, which fails every comparison, also returns
    // nullopt.
    if (!(d >= -kGrenze && d < kGrenze))
        return std::nullopt;
    const qint64 n = qint64(d);
    // This rejects fractions: 2.5 casts to 2, and 2.0 differs from 2.5.
    if (double(n) != d)
        return std::nullopt;
    return n;
}

// ------------------------------------------------------------- to JSON

QJsonObject objektJson(std::span<const Satzfeld> felder, const void* satz);

// `index` selects the element of a list field, and wertLesen returns a read-only pointer to its
// storage. A Roh field falls through to the default QJsonValue, which is JSON null.
QJsonValue elementJson(const Satzfeld& f, const void* satz, int index) {
    const void* wert = f.wertLesen(satz, index);
    switch (f.art) {
    case Feldart::Byte:
        // The byte is widened to int so it leaves as a JSON number rather than a character.
        return int(*static_cast<const quint8*>(wert));
    case Feldart::Int32:
        return *static_cast<const qint32*>(wert);
    case Feldart::Text:
    case Feldart::Klartext:
    case Feldart::Stuecktext:
        return *static_cast<const QString*>(wert);
    case Feldart::Satz:
        return objektJson(f.unterfelder, wert);
    case Feldart::Roh:
        break;
    }
    return QJsonValue();
}

// A list field is a JSON list, a list of lists a list of JSON lists.
QJsonValue feldJson(const Satzfeld& f, const void* satz) {
    // An anzahl of 0 marks a single value, which is stored at index 0.
    if (f.anzahl == 0)
        return elementJson(f, satz, 0);
    // When innen is 0 the list is flat and steps by one. Otherwise the elements are grouped into
    // rows: anzahl 6 with innen 3 gives the rows 0–2 and 3–5.
    const int innen = f.innen == 0 ? 1 : f.innen;
    QJsonArray aussen;
    for (int i = 0; i < f.anzahl; i += innen) {
        if (f.innen == 0) {
            aussen.append(elementJson(f, satz, i));
            continue;
        }
        QJsonArray zeile;
        for (int j = 0; j < innen; ++j)
            zeile.append(elementJson(f, satz, i + j));
        aussen.append(zeile);
    }
    return aussen;
}

QJsonObject objektJson(std::span<const Satzfeld> felder, const void* satz) {
    QJsonObject o;
    for (const Satzfeld& f : felder) {
        // Fields without the json mark are left out of the export altogether.
        if (f.json)
            o[QLatin1String(f.name)] = feldJson(f, satz);
    }
    return o;
}

QJsonObject kindJson(int slot, const TKindMem& k) {
    QJsonObject o = objektJson(KlasseFelder::kKind, &k);
    // Slot is placed beside the table fields; its position in the text comes from schluesselFolge.
    o["Slot"] = slot;
    return o;
}

// ------------------------------------------------------------- text form

void schluesselAnhaengen(QStringList& folge, std::span<const Satzfeld> felder) {
    // Sub-field names follow their parent's name. A name that appears in several tables keeps its
    // first position.
    for (const Satzfeld& f : felder) {
        if (!f.json)
            continue;
        if (!folge.contains(QLatin1String(f.name)))
            folge << QLatin1String(f.name);
        schluesselAnhaengen(folge, f.unterfelder);
    }
}

// Keys in the order of the fields of the tables: the keys of every object
// come in the order its table lists them.
const QStringList& schluesselFolge() {
    // The list is built once, on first use. The fixed top-level and password keys come first, then
    // the keys of the class table, then those of the pupil table.
    static const QStringList folge = [] {
        QStringList keys = {"type", "Passwort", "KlassenDaten", "Schueler", "Slot", "Flag", "Text"};
        schluesselAnhaengen(keys, KlasseFelder::kKlassenDaten);
        schluesselAnhaengen(keys, KlasseFelder::kKind);
        return keys;
    }();
    return folge;
}

QStringList geordneteSchluessel(const QJsonObject& o) {
    // QJsonObject::keys comes back in alphabetical order. The stable sort keeps that order among
    // unknown keys, which all share the rank after the last known key and therefore end up at the
    // end.
    QStringList keys = o.keys();
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        qsizetype ia = schluesselFolge().indexOf(a), ib = schluesselFolge().indexOf(b);
        if (ia < 0)
            ia = schluesselFolge().size();
        if (ib < 0)
            ib = schluesselFolge().size();
        return ia < ib;
    });
    return keys;
}

void textSchreiben(QByteArray& out, const QString& text) {
    out += '"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            else
                out += QString(c).toUtf8();
        }
    }
    out += '"';
}

bool istSkalar(const QJsonValue& v) {
    return !v.isArray() && !v.isObject();
}

// A list or object whose entries are all scalars is printed on one line. A list of lists therefore
// puts each inner list on its own line.
bool nurSkalare(const QJsonValue& v) {
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        return std::all_of(a.begin(), a.end(), [](const QJsonValue& e) { return istSkalar(e); });
    }
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        return std::all_of(o.begin(), o.end(), [](const QJsonValue& e) { return istSkalar(e); });
    }
    return true;
}

// `tiefe` is the nesting depth, and each level indents by two spaces.
void wertSchreiben(QByteArray& out, const QJsonValue& v, int tiefe) {
    if (v.isString()) {
        textSchreiben(out, v.toString());
    } else if (v.isBool()) {
        out += v.toBool() ? "true" : "false";
    } else if (v.isDouble()) {
        const double d = v.toDouble();
        // Whole numbers print plainly, so 3.0 becomes "3". Any other number is printed with 17
        // significant digits, which reads back as the same double.
        const std::optional<qint64> n = alsGanzzahl(d);
        out += n ? QByteArray::number(*n) : QByteArray::number(d, 'g', 17);
    } else if (v.isNull() || v.isUndefined()) {
        out += "null";
    } else {
        const bool einzeilig = nurSkalare(v);
        // The entries of a multi-line value are indented one level deeper than the value itself.
        const QByteArray einzug((tiefe + 1) * 2, ' ');
        const char* trenner = einzeilig ? ", " : ",\n";
        auto neueZeile = [&](int t) {
            if (!einzeilig)
                out += '\n' + QByteArray(t * 2, ' ');
        };
        if (v.isArray()) {
            const QJsonArray a = v.toArray();
            out += '[';
            for (qsizetype i = 0; i < a.size(); ++i) {
                // Trace for [1, [2, 3]] at depth 0: "[", newline with two spaces, "1", ",\n", two
                // spaces, the one-line "[2, 3]", newline, "]".
                out += i ? trenner : "";
                if (!einzeilig)
                    out += (i ? "" : "\n") + einzug;
                wertSchreiben(out, a[i], tiefe + 1);
            }
            // An empty list or object prints as "[]" or "{}" with no line break.
            if (!a.isEmpty())
                neueZeile(tiefe);
            out += ']';
        } else {
            const QJsonObject o = v.toObject();
            const QStringList keys = geordneteSchluessel(o);
            out += '{';
            for (qsizetype i = 0; i < keys.size(); ++i) {
                out += i ? trenner : "";
                if (!einzeilig)
                    out += (i ? "" : "\n") + einzug;
                textSchreiben(out, keys[i]);
                out += ": ";
                wertSchreiben(out, o[keys[i]], tiefe + 1);
            }
            if (!keys.isEmpty())
                neueZeile(tiefe);
            out += '}';
        }
    }
}

// ------------------------------------------------------------- from JSON

// The stored password value (a hash) is a string 20 of the file.
constexpr int kPasswortTextBreite = 20;

// A character no text field takes: the C0 controls, DEL and the C1
// controls (among them the five bytes Windows-1252 leaves undefined). Line
// breaks and tabs, the white space of a typed text, are allowed in the
// assessment texts only.
bool steuerzeichen(QChar c, bool zeilenumbruchErlaubt) {
    // Returns true when the character is forbidden in the field.
    const char16_t u = c.unicode();
    if (zeilenumbruchErlaubt && (u == u'\n' || u == u'\r' || u == u'\t'))
        return false;
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

class Leser {
public:
    // Holds only the first failure; later calls to fehlschlag keep it as it is. gekuerzt collects
    // one note per over-long text.
    QString fehler;
    QStringList gekuerzt;

    // Always returns false, so callers can write "return fehlschlag(...)".
    bool fehlschlag(const QString& ort, const QString& was) {
        if (fehler.isEmpty())
            fehler = ort + QStringLiteral(": ") + was;
        return false;
    }

    // A text of a field `breite` characters wide. Longer texts are taken
    // whole (the file writer cuts them) and the cut is noted in `gekuerzt`.
    bool text(const QJsonValue& v, const QString& ort, QString& ziel, int breite,
              bool zeilen = false) {
        if (!v.isString())
            return fehlschlag(ort, QStringLiteral("ein Text in Anführungszeichen wird erwartet."));
        const QString wert = v.toString();
        // Positions in the message count from 1, so a control character at index 0 is reported at
        // Stelle 1.
        for (qsizetype i = 0; i < wert.size(); ++i) {
            if (steuerzeichen(wert.at(i), zeilen))
                return fehlschlag(ort, QStringLiteral("das Steuerzeichen U+%1 an Stelle %2 ist in "
                                                      "diesem Feld nicht erlaubt.")
                                           .arg(wert.at(i).unicode(), 4, 16, QLatin1Char('0'))
                                           .arg(i + 1));
        }
        // The text itself is kept uncut here; only the note is added.
        if (wert.size() > breite)
            gekuerzt << ort + QStringLiteral(": %1 Zeichen, gespeichert werden nur die ersten %2.")
                                  .arg(wert.size())
                                  .arg(breite);
        ziel = wert;
        return true;
    }

    bool ganzzahl(const QJsonValue& v, const QString& ort, qint64 min, qint64 max, qint64& ziel) {
        // A JSON true or false is accepted as 1 or 0.
        if (v.isBool()) {
            ziel = v.toBool() ? 1 : 0;
        } else if (const std::optional<qint64> n =
                       v.isDouble() ? alsGanzzahl(v.toDouble()) : std::nullopt) {
            ziel = *n;
        } else if (v.isDouble() && std::trunc(v.toDouble()) == v.toDouble()) {
            // A whole number beyond every integer type is out of the field's
            // range; it is never cast.
            return fehlschlag(
                ort, QStringLiteral("die Zahl muss zwischen %1 und %2 liegen.").arg(min).arg(max));
        } else {
            return fehlschlag(ort, QStringLiteral("eine ganze Zahl wird erwartet."));
        }
        // For example, 256 read into a byte fails with the range 0 to 255.
        if (ziel < min || ziel > max) {
            return fehlschlag(
                ort, QStringLiteral("die Zahl muss zwischen %1 und %2 liegen.").arg(min).arg(max));
        }
        return true;
    }

    bool byte(const QJsonValue& v, const QString& ort, quint8& ziel) {
        qint64 wert = 0;
        if (!ganzzahl(v, ort, 0, 255, wert))
            return false;
        ziel = quint8(wert);
        return true;
    }

    bool int32(const QJsonValue& v, const QString& ort, qint32& ziel) {
        qint64 wert = 0;
        if (!ganzzahl(v, ort, std::numeric_limits<qint32>::min(),
                      std::numeric_limits<qint32>::max(), wert))
            return false;
        ziel = qint32(wert);
        return true;
    }

    using Feldleser = std::function<bool(const QJsonValue&, const QString&)>;

    // An object of known keys; missing keys keep what the target holds.
    bool objekt(const QJsonValue& v, const QString& ort,
                const QList<std::pair<QString, Feldleser>>& felder) {
        // Every key is checked before any field is read, so an unknown key fails before any field
        // of this object is touched.
        if (!v.isObject())
            return fehlschlag(ort, QStringLiteral("ein Objekt { ... } wird erwartet."));
        const QJsonObject o = v.toObject();
        for (const QString& key : o.keys()) {
            const bool bekannt = std::any_of(felder.begin(), felder.end(),
                                             [&](const auto& feld) { return feld.first == key; });
            if (!bekannt)
                return fehlschlag(unter(ort, key), QStringLiteral("unbekannter Schlüssel."));
        }
        // Fields are read in the order of `felder`, not in JSON order, and the first reader that
        // fails stops the whole object.
        for (const auto& [key, lies] : felder) {
            if (o.contains(key) && !lies(o[key], unter(ort, key)))
                return false;
        }
        return true;
    }

    // Builds the path shown in messages, such as "Schueler[2].Slot". At the top level, where ort
    // is empty, it is the bare key.
    static QString unter(const QString& ort, const QString& key) {
        return ort.isEmpty() ? key : ort + QLatin1Char('.') + key;
    }
};

// The returned reader holds references, so both the Leser and the target must outlive it.
Leser::Feldleser alsText(Leser& l, QString& ziel, int breite) {
    return [&l, &ziel, breite](const QJsonValue& v, const QString& o) {
        return l.text(v, o, ziel, breite);
    };
}
Leser::Feldleser alsByte(Leser& l, quint8& ziel) {
    return [&l, &ziel](const QJsonValue& v, const QString& o) {
        return l.byte(v, o, ziel);
    };
}

QList<std::pair<QString, Leser::Feldleser>> feldleser(Leser& l, std::span<const Satzfeld> felder,
                                                      void* satz);

bool elementLesen(Leser& l, const Satzfeld& f, const QJsonValue& v, const QString& ort, void* satz,
                  int index) {
    // f.wert gives a writable pointer to element `index` inside the record that satz points to.
    void* ziel = f.wert(satz, index);
    switch (f.art) {
    case Feldart::Byte:
        return l.byte(v, ort, *static_cast<quint8*>(ziel));
    case Feldart::Int32:
        return l.int32(v, ort, *static_cast<qint32*>(ziel));
    case Feldart::Text:
    case Feldart::Klartext:
        return l.text(v, ort, *static_cast<QString*>(ziel), f.breite);
    case Feldart::Stuecktext:
        // An assessment text, the only text that may hold line breaks.
        return l.text(v, ort, *static_cast<QString*>(ziel), f.breite * f.stuecke, true);
    case Feldart::Satz:
        return l.objekt(v, ort, feldleser(l, f.unterfelder, ziel));
    case Feldart::Roh:
        break;
    }
    return false;
}

// A list of at most `anzahl` entries, the first at `erster`; entries that
// are missing keep what the target holds.
bool listeLesen(Leser& l, const Satzfeld& f, const QJsonValue& v, const QString& ort, void* satz,
                int erster, int anzahl, int innen) {
    // Nested lists recurse once per row with innen 0, and row i starts at erster + i * innen. With
    // anzahl 6 and innen 3, the outer list takes up to two rows and row 1 fills elements 3 to 5.
    if (!v.isArray())
        return l.fehlschlag(ort, QStringLiteral("eine Liste [ ... ] wird erwartet."));
    const QJsonArray a = v.toArray();
    // Shorter lists are accepted; trailing elements keep their earlier values.
    if (a.size() > anzahl)
        return l.fehlschlag(ort, QStringLiteral("höchstens %1 Einträge sind möglich.").arg(anzahl));
    for (int i = 0; i < int(a.size()); ++i) {
        const QString eintrag = ort + QStringLiteral("[%1]").arg(i);
        const bool ok = innen == 0
                            ? elementLesen(l, f, a[i], eintrag, satz, erster + i)
                            : listeLesen(l, f, a[i], eintrag, satz, erster + i * innen, innen, 0);
        if (!ok)
            return false;
    }
    return true;
}

bool feldLesen(Leser& l, const Satzfeld& f, const QJsonValue& v, const QString& ort, void* satz) {
    if (f.anzahl == 0)
        return elementLesen(l, f, v, ort, satz, 0);
    if (f.innen == 0)
        return listeLesen(l, f, v, ort, satz, 0, f.anzahl, 0);
    // The outer list counts rows, anzahl / innen of them.
    return listeLesen(l, f, v, ort, satz, 0, f.anzahl / f.innen, f.innen);
}

QList<std::pair<QString, Leser::Feldleser>> feldleser(Leser& l, std::span<const Satzfeld> felder,
                                                      void* satz) {
    QList<std::pair<QString, Leser::Feldleser>> liste;
    for (const Satzfeld& f : felder) {
        if (!f.json)
            continue;
        // The lambda captures the table entry by pointer, the record by pointer and the Leser by
        // reference. All three must stay alive until the reader runs inside Leser::objekt.
        const Satzfeld* feld = &f;
        liste.append(
            {QLatin1String(f.name), [&l, feld, satz](const QJsonValue& v, const QString& o) {
                 return feldLesen(l, *feld, v, o, satz);
             }});
    }
    return liste;
}

// Records whether SchuelerAnzahl was present, which fromJson needs to decide whether to derive the
// count. If v is not an object, the flag is left unchanged and objekt reports the error.
bool klassenDatenLesen(Leser& l, const QJsonValue& v, KlassenDaten& d, bool& anzahlGegeben) {
    if (v.isObject())
        anzahlGegeben = v.toObject().contains(QStringLiteral("SchuelerAnzahl"));
    return l.objekt(v, QStringLiteral("KlassenDaten"),
                    feldleser(l, KlasseFelder::kKlassenDaten, &d));
}

bool kindLesen(Leser& l, const QJsonValue& v, const QString& ort, int& slot, TKindMem& k) {
    // Starts from the caller's default slot, the list position; a "Slot" key overrides it within 1
    // to kMaxSchueler.
    qint32 gelesenerSlot = slot;
    auto slotLesen = [&](const QJsonValue& w, const QString& o) {
        qint64 wert = 0;
        if (!l.ganzzahl(w, o, 1, kMaxSchueler, wert))
            return false;
        gelesenerSlot = qint32(wert);
        return true;
    };
    QList<std::pair<QString, Leser::Feldleser>> felder = feldleser(l, KlasseFelder::kKind, &k);
    // Prepending makes "Slot" a known key, and it is read before the pupil fields.
    felder.prepend({QStringLiteral("Slot"), slotLesen});
    const bool ok = l.objekt(v, ort, felder);
    slot = gelesenerSlot;
    // The record is marked used whether or not reading succeeded; on failure the caller discards
    // it.
    k.Belegt = 1;
    return ok;
}

} // namespace

// Each pupil is tagged with its slot, so importing the result puts every pupil back in the same
// position.
QJsonObject toJson(const TKlasse& klasse, const KlasseFile::Passwortsatz& passwort) {
    QJsonObject o;
    o["type"] = QStringLiteral("Zeugnismappe");
    o["Passwort"] = QJsonObject{{"Flag", passwort.Flag}, {"Text", passwort.Text}};
    o["KlassenDaten"] = objektJson(KlasseFelder::kKlassenDaten, &klasse.Daten);
    QJsonArray schueler;
    for (int slot : klasse.schuelerSlots())
        schueler.append(kindJson(slot, klasse.Kinder[slot]));
    o["Schueler"] = schueler;
    return o;
}

// The text ends with a newline after the closing brace.
QByteArray toText(const QJsonObject& objekt) {
    QByteArray out;
    wertSchreiben(out, objekt, 0);
    out += '\n';
    return out;
}

Import fromJson(const QJsonObject& objekt) {
    Import ergebnis;
    // Resetting first means keys absent from the JSON leave the values of an empty folder.
    ergebnis.klasse.reset();
    Leser l;
    bool anzahlGegeben = false;
    QList<int> belegteSlots;
    auto typ = [&](const QJsonValue& v, const QString& ort) {
        QString t;
        // The width is the length of "Zeugnismappe". A longer value gets a note, but it then fails
        // the comparison anyway.
        if (!l.text(v, ort, t, int(QStringLiteral("Zeugnismappe").size())))
            return false;
        // fehlschlag returns false, so this yields true only on an exact match and otherwise
        // records the error.
        return t == QStringLiteral("Zeugnismappe") ||
               l.fehlschlag(ort, QStringLiteral("hier muss \"Zeugnismappe\" stehen."));
    };
    auto passwort = [&](const QJsonValue& v, const QString& ort) {
        return l.objekt(v, ort,
                        {{"Flag", alsByte(l, ergebnis.passwort.Flag)},
                         {"Text", alsText(l, ergebnis.passwort.Text, kPasswortTextBreite)}});
    };
    auto daten = [&](const QJsonValue& v, const QString&) {
        return klassenDatenLesen(l, v, ergebnis.klasse.Daten, anzahlGegeben);
    };
    auto schueler = [&](const QJsonValue& v, const QString& ort) {
        if (!v.isArray())
            return l.fehlschlag(ort, QStringLiteral("eine Liste [ ... ] wird erwartet."));
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString eintrag = ort + QStringLiteral("[%1]").arg(i);
            // The third entry without a "Slot" key, for example, goes to slot 3.
            int slot = int(i) + 1; // without "Slot" the pupils take the slots in list order
            TKindMem kind;
            if (!kindLesen(l, a[i], eintrag, slot, kind))
                return false;
            // An explicit Slot is already limited to kMaxSchueler, but the default list position
            // exceeds the limit when the list is longer than kMaxSchueler.
            if (slot > kMaxSchueler)
                return l.fehlschlag(
                    eintrag,
                    QStringLiteral("höchstens %1 Schüler sind möglich.").arg(kMaxSchueler));
            // An explicit slot can collide with a default one: entry 0 without Slot takes slot 1,
            // so a later entry with Slot 1 fails here.
            if (belegteSlots.contains(slot))
                return l.fehlschlag(eintrag + QStringLiteral(".Slot"),
                                    QStringLiteral("Slot %1 ist schon vergeben.").arg(slot));
            belegteSlots << slot;
            // Kinder is indexed by the slot number directly.
            ergebnis.klasse.Kinder[slot] = kind;
        }
        return true;
    };
    // None of the four top-level keys is required; unknown ones are rejected.
    const bool ok = l.objekt(
        objekt, QString(),
        {{"type", typ}, {"Passwort", passwort}, {"KlassenDaten", daten}, {"Schueler", schueler}});
    if (!ok) {
        ergebnis.fehler = l.fehler;
        return ergebnis;
    }

    // Without a count the class holds every listed pupil; a given count must
    // not hide one of them.
    const int hoechsterSlot =
        belegteSlots.isEmpty() ? 0 : *std::max_element(belegteSlots.begin(), belegteSlots.end());
    qint32& anzahl = ergebnis.klasse.Daten.SchuelerAnzahl;
    // With no count given and pupils in slots 2 and 5, SchuelerAnzahl becomes 5. A given count of
    // 3 with a pupil in slot 5 fails the check below.
    if (!anzahlGegeben && hoechsterSlot > 0)
        anzahl = hoechsterSlot;
    // The int32 reader accepts any qint32, so the class limit is enforced here.
    if (anzahl < 0 || anzahl > kMaxSchueler) {
        ergebnis.fehler = QStringLiteral("KlassenDaten.SchuelerAnzahl: %1 passt nicht zu den %2 "
                                         "Schülern in \"Schueler\"; die Anzahl muss zwischen %3 "
                                         "und %4 liegen.")
                              .arg(anzahl)
                              .arg(belegteSlots.size())
                              .arg(hoechsterSlot)
                              .arg(kMaxSchueler);
        return ergebnis;
    }
    if (hoechsterSlot > anzahl) {
        ergebnis.fehler = QStringLiteral("KlassenDaten.SchuelerAnzahl: %1 ist kleiner als der "
                                         "höchste Slot %2 in \"Schueler\"; diese Schüler gingen "
                                         "verloren.")
                              .arg(anzahl)
                              .arg(hoechsterSlot);
        return ergebnis;
    }
    // The notes on cut texts are handed out only when the import succeeds.
    ergebnis.gekuerzt = l.gekuerzt;
    ergebnis.ok = true;
    return ergebnis;
}

Import fromText(const QByteArray& utf8) {
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        // The line of the error helps more than the byte offset.
        const int zeile = int(utf8.left(fehler.offset).count('\n')) + 1;
        Import ergebnis;
        ergebnis.fehler = QStringLiteral("Kein gültiges JSON (Zeile %1): %2")
                              .arg(zeile)
                              .arg(fehler.errorString());
        return ergebnis;
    }
    // Valid JSON whose top level is a list or a scalar is rejected here, before any field is read.
    if (!doc.isObject()) {
        Import ergebnis;
        ergebnis.fehler = QStringLiteral("Das JSON muss ein Objekt { ... } sein.");
        return ergebnis;
    }
    return fromJson(doc.object());
}

} // namespace KlasseJson
