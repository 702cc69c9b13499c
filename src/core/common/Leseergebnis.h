#pragma once
// The results every file module gives back, so that all formats are read
// and written the same way:
//
//     Leseergebnis<TFormularLayout> r = KpfFile::lesen(pfad);
//     if (r.meldung) show *r.meldung;      // an error, or a warning about a
//     if (r.ok()) take *r.dokument;        // document that was still read
//
//     Schreibergebnis s = KpfFile::schreiben(layout, pfad);
//     if (!s.ok && s.meldung) show *s.meldung;   // the old file is unchanged
//
// Each module also offers kodieren(document) -> the bytes of the file, and
// erkennt(bytes) -> whether the bytes start like a file of its format.

#include "core/common/Message.h"

#include <optional>

template <typename T> struct Leseergebnis {
    // The document read; empty when nothing could be read.
    std::optional<T> dokument;
    // What to tell the teacher: why nothing was read, or a warning about a
    // document that was read anyway. Empty when there is nothing to say (also
    // when an empty file name was given and nothing was tried).
    std::optional<Message> meldung;

    bool ok() const { return dokument.has_value(); }

    static Leseergebnis gelesen(T dokument) { return {std::move(dokument), std::nullopt}; }
    static Leseergebnis fehler(Message meldung) { return {std::nullopt, std::move(meldung)}; }
};

struct Schreibergebnis {
    bool ok = false;
    // Why the file was not written; empty on success and when an empty file
    // name was given.
    std::optional<Message> meldung;

    static Schreibergebnis geschrieben() { return {true, std::nullopt}; }
    static Schreibergebnis fehler(Message meldung) { return {false, std::move(meldung)}; }
};
