#pragma once
// Reads and writes a record field by field, as its field table (Satzfeld)
// describes it. Text fields are Windows-1252; a Text field is stored with
// the length-keyed string shift, a Klartext field plain.
//
//     TFach fach = Satzkodierung::gelesen<TFach>(kFachFelder, bytes);
//     QByteArray satz(82, '\0');
//     Satzkodierung::schreiben(kFachFelder, &fach, satz, nichtSpeicherbar);

#include "core/common/Satzfeld.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <span>

namespace Satzkodierung {

// Sets every field of the struct `satz` from the record bytes `daten`.
// With `verschoben` false the Text fields are read plain as well (an older
// layout that stored no text shifted). Bytes beyond a string's length are
// never looked at.
void lesen(std::span<const Satzfeld> felder, QByteArrayView daten, void* satz,
           bool verschoben = true);

template <typename S>
S gelesen(std::span<const Satzfeld> felder, QByteArrayView daten, bool verschoben = true) {
    S satz;
    lesen(felder, daten, &satz, verschoben);
    return satz;
}

// Writes every field of the struct `wert` into `satz` from offset `basis`
// on; `satz` must already be large enough. Texts are cut to their fields;
// the bytes behind a text keep what `satz` held (the filler). Characters
// Windows-1252 cannot store are added to `nichtSpeicherbar`, each once.
void schreiben(std::span<const Satzfeld> felder, const void* wert, QByteArray& satz,
               QList<char32_t>& nichtSpeicherbar, qsizetype basis = 0);

// The Windows-1252 bytes of `text`; characters without a byte are added to
// `nichtSpeicherbar` (whole code points, each once) and left out.
QByteArray kodiere(const QString& text, QList<char32_t>& nichtSpeicherbar);

} // namespace Satzkodierung
