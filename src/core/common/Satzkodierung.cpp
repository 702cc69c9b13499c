/*
 * Fills a struct from record bytes and writes a struct back into a record, both driven by a field
 * table (Satzfeld). lesen and schreiben walk every field and every list element of it;
 * elementLesen and elementSchreiben choose by field type, reach the struct member through the
 * field's accessor and recurse into nested records. Reading goes through RecordReader, so a field
 * outside the data reads as zero or empty. Writing goes through RecordWriter at the field offset
 * plus `basis`, which is how a nested record lands inside its parent. kodiere turns texts into
 * Windows-1252 bytes and collects the characters that have no byte.
 */
#include "core/common/Satzkodierung.h"

#include "core/common/Cp1252.h"
#include "core/common/Record.h"
#include "core/common/StringShift.h"

namespace Satzkodierung {
namespace {

// Only Text fields and the pieces of a Stuecktext take the caller's flag; Klartext fields always
// read plain.
QString textLesen(const RecordReader& r, qsizetype offset, int breite, bool verschoben) {
    return verschoben ? r.shiftedString(offset, breite) : r.string(offset, breite);
}

void elementLesen(const Satzfeld& f, const RecordReader& r, QByteArrayView daten, int index,
                  void* satz, bool verschoben) {
    const qsizetype at = f.elementOffset(index);
    void* ziel = f.wert(satz, index);
    switch (f.art) {
    case Feldart::Byte:
        *static_cast<quint8*>(ziel) = r.byte(at);
        break;
    case Feldart::Int32:
        *static_cast<qint32*>(ziel) = r.int32(at);
        break;
    case Feldart::Text:
        *static_cast<QString*>(ziel) = textLesen(r, at, f.breite, verschoben);
        break;
    case Feldart::Klartext:
        *static_cast<QString*>(ziel) = r.string(at, f.breite);
        break;
    case Feldart::Stuecktext: {
        QString text;
        // Each piece takes breite+1 bytes (length byte plus characters), and the pieces' texts are
        // joined. For example, with breite 50 and stuecke 3 the pieces start at at, at+51 and
        // at+102, each giving up to 50 characters.
        for (int s = 0; s < f.stuecke; ++s)
            text += textLesen(r, at + qsizetype(f.breite + 1) * s, f.breite, verschoben);
        *static_cast<QString*>(ziel) = text;
        break;
    }
    case Feldart::Roh:
        *static_cast<QByteArray*>(ziel) = r.raw(at, f.groesse);
        break;
    case Feldart::Satz:
        // A nested record is read only when all of its bytes are present; otherwise the member
        // keeps the value it already had. The slice makes the subfields' offsets count from the
        // nested record's start.
        if (r.contains(at, f.groesse))
            lesen(f.unterfelder, daten.sliced(at, f.groesse), ziel, verschoben);
        break;
    }
}

void textSchreiben(RecordWriter& w, qsizetype offset, int breite, const QString& text,
                   bool verschoben, QList<char32_t>& nichtSpeicherbar) {
    // The text is cut to the width before encoding. Every Windows-1252 character is one byte, so
    // the bytes never exceed the width and setStringBytes never cuts them further. This keeps the
    // shift key (the byte count) equal to the stored length.
    const QByteArray bytes = kodiere(text.left(breite), nichtSpeicherbar);
    w.setStringBytes(offset, breite, verschoben ? StringShift::shiftLengthKeyed(bytes) : bytes);
}

void elementSchreiben(const Satzfeld& f, const void* wert, int index, QByteArray& satz,
                      QList<char32_t>& nichtSpeicherbar, qsizetype basis) {
    RecordWriter w(satz);
    // For a nested record, `basis` is the parent's offset of that record, because the subfields'
    // offsets are relative to it.
    const qsizetype at = basis + f.elementOffset(index);
    const void* quelle = f.wertLesen(wert, index);
    switch (f.art) {
    case Feldart::Byte:
        w.setByte(at, *static_cast<const quint8*>(quelle));
        break;
    case Feldart::Int32:
        w.setInt32(at, *static_cast<const qint32*>(quelle));
        break;
    case Feldart::Text:
    case Feldart::Klartext:
        textSchreiben(w, at, f.breite, *static_cast<const QString*>(quelle), f.art == Feldart::Text,
                      nichtSpeicherbar);
        break;
    case Feldart::Stuecktext: {
        // The text is cut to stuecke*breite characters and split into slices of breite, one per
        // piece. With breite 50, stuecke 3 and 70 characters, piece 0 gets 0–49, piece 1 gets
        // 50–69 and piece 2 is written empty. Pieces are always stored shifted.
        const QString text =
            static_cast<const QString*>(quelle)->left(qsizetype(f.breite) * f.stuecke);
        for (int s = 0; s < f.stuecke; ++s)
            textSchreiben(w, at + qsizetype(f.breite + 1) * s, f.breite,
                          text.mid(qsizetype(f.breite) * s, f.breite), true, nichtSpeicherbar);
        break;
    }
    case Feldart::Roh: {
        // Exactly the field's bytes, whatever the member holds.
        QByteArray genau = static_cast<const QByteArray*>(quelle)->left(f.groesse);
        // A member shorter than the field is padded with zero bytes and a longer one is cut. With
        // groesse 4, "ab" is written as a, b, 0, 0, so no byte of the next field is touched.
        genau.resize(f.groesse, '\0');
        w.setRaw(at, genau);
        break;
    }
    case Feldart::Satz:
        // The nested struct is written with its own table, and its field offset becomes the new
        // base.
        schreiben(f.unterfelder, quelle, satz, nichtSpeicherbar, at);
        break;
    }
}

} // namespace

// For a list field, index i selects both the file offset (offset + groesse*i) and the array
// element reached through the accessor.
void lesen(std::span<const Satzfeld> felder, QByteArrayView daten, void* satz, bool verschoben) {
    const RecordReader r(daten);
    for (const Satzfeld& f : felder) {
        for (int i = 0; i < f.elemente(); ++i)
            elementLesen(f, r, daten, i, satz, verschoben);
    }
}

void schreiben(std::span<const Satzfeld> felder, const void* wert, QByteArray& satz,
               QList<char32_t>& nichtSpeicherbar, qsizetype basis) {
    for (const Satzfeld& f : felder) {
        for (int i = 0; i < f.elemente(); ++i)
            elementSchreiben(f, wert, i, satz, nichtSpeicherbar, basis);
    }
}

QByteArray kodiere(const QString& text, QList<char32_t>& nichtSpeicherbar) {
    QString fehlend;
    QByteArray bytes = Cp1252::encode(text, &fehlend);
    // The text is walked again only when encode reported something missing; the bytes returned are
    // encode's either way.
    if (!fehlend.isEmpty()) {
        // Report whole code points, so a character outside the BMP is named once.
        for (char32_t c : text.toUcs4()) {
            // A code point counts as storable only if it lies in the BMP, is not a lone surrogate
            // and has a Windows-1252 byte. Each unstorable one is appended once, in order of first
            // appearance.
            const bool speicherbar =
                c <= 0xFFFF && !QChar::isSurrogate(c) && Cp1252::canEncode(QChar(char16_t(c)));
            if (!speicherbar && !nichtSpeicherbar.contains(c))
                nichtSpeicherbar.append(c);
        }
    }
    return bytes;
}

} // namespace Satzkodierung
