#pragma once
// The field table of a fixed-size record: every field once, with its name
// (also its JSON key), its offset in the file record, the bytes of one
// element, its type and where its value lives in the C++ struct. One table
// drives the binary reader and writer (SatzfeldIO) and the JSON form of a
// record, so a field is never listed twice.
//
// A table is built from the helpers in namespace Feld, which take the struct
// member as a template argument and check at compile time that the member's
// type fits the field type:
//
//     inline constexpr Satzfeld kFachFelder[] = {
//         Feld::byte<&TFach::FachAktiv>("FachAktiv", 0),
//         Feld::text<&TFach::FachName>("FachName", 1, Breite::Name),
//     };
//
// A member that is a std::array (also of std::array) is a list field: its
// elements lie one after the other in the file, `groesse` bytes each, and
// `anzahl` counts them all; `innen` is the length of the inner lists of a
// list of lists, which the JSON form keeps nested.

#include <QByteArray>
#include <QString>

#include <array>
#include <span>
#include <type_traits>

enum class Feldart {
    Byte,       // quint8
    Int32,      // qint32, little-endian
    Text,       // QString in a string field of `breite` characters, stored shifted
    Klartext,   // QString in a string field of `breite` characters, stored plain
    Stuecktext, // QString over `stuecke` shifted string fields of `breite` characters each
    Roh,        // QByteArray of `groesse` bytes without meaning, carried through unchanged
    Satz,       // a nested record described by `unterfelder`
};

struct Satzfeld {
    const char* name = "";
    qsizetype offset = 0;  // of the first element, from the start of the record
    qsizetype groesse = 0; // bytes of one element in the file
    Feldart art = Feldart::Byte;
    int breite = 0;   // characters of a string field (of one piece of a Stuecktext)
    int stuecke = 0;  // pieces of a Stuecktext
    int anzahl = 0;   // 0: one value; otherwise the number of elements of the list
    int innen = 0;    // 0, or the length of each inner list of a list of lists
    bool json = true; // part of the JSON form (reserved bytes are not)
    std::span<const Satzfeld> unterfelder{};
    // The element `index` (0 for a single value) inside the struct `satz`.
    void* (*wert)(void* satz, int index) = nullptr;

    constexpr int elemente() const { return anzahl == 0 ? 1 : anzahl; }
    constexpr qsizetype elementOffset(int index) const { return offset + groesse * index; }
    // The first byte after the field.
    constexpr qsizetype ende() const { return offset + groesse * elemente(); }

    const void* wertLesen(const void* satz, int index) const {
        // The accessor only computes an address; nothing is written through it.
        return wert(const_cast<void*>(satz), index);
    }
};

namespace Feld {
namespace detail {

template <typename> struct Mitglied;
template <typename S, typename T> struct Mitglied<T S::*> {
    using Satz = S;
    using Typ = T;
};

// A value, or a std::array of values (of arrays), seen as a flat list.
template <typename T> struct Flach {
    using Typ = T;
    static constexpr int anzahl = 0;
    static constexpr int innen = 0;
    static T* element(T& wert, int) { return &wert; }
};
template <typename T, std::size_t N> struct Flach<std::array<T, N>> {
    using Innen = Flach<T>;
    using Typ = typename Innen::Typ;
    static constexpr int schritt = Innen::anzahl == 0 ? 1 : Innen::anzahl;
    static constexpr int anzahl = int(N) * schritt;
    static constexpr int innen = Innen::anzahl;
    static Typ* element(std::array<T, N>& liste, int index) {
        return Innen::element(liste[std::size_t(index / schritt)], index % schritt);
    }
};

template <auto M> using MitgliedVon = Mitglied<decltype(M)>;
template <auto M> using FlachVon = Flach<typename MitgliedVon<M>::Typ>;
template <auto M> using ElementVon = typename FlachVon<M>::Typ;

template <auto M> void* zugriff(void* satz, int index) {
    auto& wert = static_cast<typename MitgliedVon<M>::Satz*>(satz)->*M;
    return FlachVon<M>::element(wert, index);
}

template <auto M>
constexpr Satzfeld feld(const char* name, qsizetype offset, qsizetype groesse, Feldart art) {
    Satzfeld f;
    f.name = name;
    f.offset = offset;
    f.groesse = groesse;
    f.art = art;
    f.anzahl = FlachVon<M>::anzahl;
    f.innen = FlachVon<M>::innen;
    f.wert = &zugriff<M>;
    return f;
}

} // namespace detail

template <auto M> constexpr Satzfeld byte(const char* name, qsizetype offset, bool json = true) {
    static_assert(std::is_same_v<detail::ElementVon<M>, quint8>);
    Satzfeld f = detail::feld<M>(name, offset, 1, Feldart::Byte);
    f.json = json;
    return f;
}

template <auto M> constexpr Satzfeld int32(const char* name, qsizetype offset) {
    static_assert(std::is_same_v<detail::ElementVon<M>, qint32>);
    return detail::feld<M>(name, offset, 4, Feldart::Int32);
}

template <auto M> constexpr Satzfeld text(const char* name, qsizetype offset, int breite) {
    static_assert(std::is_same_v<detail::ElementVon<M>, QString>);
    Satzfeld f = detail::feld<M>(name, offset, breite + 1, Feldart::Text);
    f.breite = breite;
    return f;
}

template <auto M> constexpr Satzfeld klartext(const char* name, qsizetype offset, int breite) {
    Satzfeld f = text<M>(name, offset, breite);
    f.art = Feldart::Klartext;
    return f;
}

template <auto M>
constexpr Satzfeld stuecktext(const char* name, qsizetype offset, int stuecke, int breite) {
    static_assert(std::is_same_v<detail::ElementVon<M>, QString>);
    Satzfeld f =
        detail::feld<M>(name, offset, qsizetype(stuecke) * (breite + 1), Feldart::Stuecktext);
    f.breite = breite;
    f.stuecke = stuecke;
    return f;
}

template <auto M> constexpr Satzfeld roh(const char* name, qsizetype offset, qsizetype groesse) {
    static_assert(std::is_same_v<detail::ElementVon<M>, QByteArray>);
    Satzfeld f = detail::feld<M>(name, offset, groesse, Feldart::Roh);
    f.json = false;
    return f;
}

template <auto M>
constexpr Satzfeld satz(const char* name, qsizetype offset, qsizetype groesse,
                        std::span<const Satzfeld> unterfelder) {
    static_assert(std::is_class_v<detail::ElementVon<M>>);
    Satzfeld f = detail::feld<M>(name, offset, groesse, Feldart::Satz);
    f.unterfelder = unterfelder;
    return f;
}

} // namespace Feld

// True when the fields follow each other without gap or overlap from offset
// 0 and end exactly at `groesse`, each field's size fits its type, and the
// same holds for every nested record.
constexpr bool luckenlos(std::span<const Satzfeld> felder, qsizetype groesse) {
    qsizetype naechster = 0;
    for (const Satzfeld& f : felder) {
        if (f.offset != naechster || f.groesse <= 0)
            return false;
        switch (f.art) {
        case Feldart::Byte:
            if (f.groesse != 1)
                return false;
            break;
        case Feldart::Int32:
            if (f.groesse != 4)
                return false;
            break;
        case Feldart::Text:
        case Feldart::Klartext:
            if (f.breite < 0 || f.breite > 255 || f.groesse != f.breite + 1)
                return false;
            break;
        case Feldart::Stuecktext:
            if (f.breite < 0 || f.breite > 255 || f.groesse != f.stuecke * (f.breite + 1))
                return false;
            break;
        case Feldart::Roh:
            break;
        case Feldart::Satz:
            if (!luckenlos(f.unterfelder, f.groesse))
                return false;
            break;
        }
        naechster = f.ende();
    }
    return naechster == groesse;
}
