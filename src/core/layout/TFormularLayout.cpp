/*
 * Holds the layout record as one byte buffer and reads or writes placements at fixed offsets.
 * Field codes become offsets through the single-field table, a list of code blocks and the
 * free-field area. storePlacement writes one placement and then updates the placements tied to it.
 * applyDerivedPlacements sets the margin-bound x values and the continuation base lines before a
 * print. setDefaults rebuilds a fresh form but keeps spacing and margins, which is why neu writes
 * those three values before calling it. Swaps move raw 28-byte blocks, so every byte of a
 * placement travels with it.
 */
#include "core/layout/TFormularLayout.h"

#include "core/common/Record.h"
#include "core/layout/FeldCode.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace {
constexpr qsizetype kUeberschriften = 308;
constexpr qsizetype kErsteZeilen = 532;
constexpr qsizetype kWeitereZeilen = 756;
constexpr qsizetype kEntwertungStart = 980;
constexpr qsizetype kEntwertungEnde = 1204;
constexpr qsizetype kFachzensuren = 1428;
constexpr qsizetype kWahlpflichtKurse = 1988;
constexpr qsizetype kWahlpflichtZensuren = 2100;
constexpr qsizetype kWahlfreiKurse = 2212;
constexpr qsizetype kWahlfreiZensuren = 2324;
constexpr qsizetype kEndeDerPlatzierungen = 2436;
constexpr qsizetype kFreieFelderBeginn = 2448;
constexpr qsizetype kFreieLinienStart = 3824;
constexpr qsizetype kFreieLinienEnde = 4048;

// Offset of entry n in a block of placements: at(1428, 3) is 1428 + 56 = 1484.
constexpr qsizetype at(qsizetype base, int n) {
    return base + qsizetype(TFeldPos::kSize) * (n - 1);
}

// Offsets of the eleven single fields, by code 1..11.
constexpr qsizetype kEinzelfelder[] = {0, 56, 84, 28, 112, 140, 168, 196, 224, 252, 280};

// A damaged file may hold any margin or spacing; derived lengths saturate
// instead of overflowing.
qint32 saturated(qint64 value) {
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

bool istWahlpflichtOderWahlfrei(int code) {
    // True for 81..84, 86..89, 91..94 and 96..99, the course names and grades of both elective
    // kinds. The modulo excludes 85, 90 and 95.
    return code >= 81 && code <= 99 && code % 5 != 0;
}
} // namespace

TFormularLayout::TFormularLayout()
    : m_data(kSize, '\0') {}

std::optional<TFormularLayout> TFormularLayout::fromBytes(QByteArrayView bytes) {
    if (bytes.size() != kSize)
        return std::nullopt;
    TFormularLayout layout;
    // The whole record is copied, reserved bytes and unusual flag values included.
    layout.m_data = bytes.toByteArray();
    return layout;
}

TFormularLayout TFormularLayout::neu(const TSchriftMem& sonstigeSchrift) {
    TFormularLayout layout;
    // Spacing and margins are written first because setDefaults keeps those 12 bytes and zeroes
    // everything else.
    layout.setZeilenabstand(kStandardZeilenabstand);
    layout.setLinkerRand(kStandardLinkerRand);
    layout.setRechterRand(kStandardRechterRand);
    layout.setDefaults(sonstigeSchrift);
    return layout;
}

std::optional<qsizetype> TFormularLayout::feldOffset(int code) {
    if (!FeldCode::isValid(code))
        return std::nullopt;
    // Codes 1..11 use the single-field table, whose order differs from the code order: code 2 lies
    // at 56 and code 4 at 28.
    if (code <= FeldCode::Datum)
        return kEinzelfelder[code - 1];
    struct Block {
        int firstCode;
        qsizetype base;
    };
    static constexpr Block kBlocks[] = {
        {31, kErsteZeilen},       {41, kWeitereZeilen},       {51, kFachzensuren},
        {81, kWahlpflichtKurse},  {86, kWahlpflichtZensuren}, {91, kWahlfreiKurse},
        {96, kWahlfreiZensuren},  {111, kEntwertungStart},    {121, kEntwertungEnde},
        {151, kFreieLinienStart}, {161, kFreieLinienEnde},
    };
    // Codes 141..148 point at the placement inside free field n. For example, 143 gives 2448 +
    // 2·172 = 2792 plus the position offset within the free field.
    if (code >= 141 && code <= 148)
        return freiesFeldOffset(code - 140) + TFreiesFeld::kPosOffset;
    // The valid codes of a block are contiguous; find the block the code is in.
    const Block* block = nullptr;
    // The list is sorted, so the last block whose first code is not above the code wins. Code 93
    // stops at 91 and gives 2212 + 28·2 = 2268. Codes that pass isValid are taken to lie in one of
    // these blocks.
    for (const Block& candidate : kBlocks) {
        if (code >= candidate.firstCode)
            block = &candidate;
    }
    return at(block->base, code - block->firstCode + 1);
}

qsizetype TFormularLayout::ueberschriftOffset(int abschnitt) {
    return at(kUeberschriften, abschnitt);
}

qsizetype TFormularLayout::freiesFeldOffset(int n) {
    return kFreieFelderBeginn + qsizetype(TFreiesFeld::kSize) * (n - 1);
}

TFeldPos TFormularLayout::feldAt(qsizetype offset) const {
    return TFeldPos::read(RecordReader(m_data), offset);
}

void TFormularLayout::setFeldAt(qsizetype offset, const TFeldPos& pos) {
    RecordWriter writer(m_data);
    pos.write(writer, offset);
}

TFeldPos TFormularLayout::feld(int code) const {
    if (const auto offset = feldOffset(code))
        return feldAt(*offset);
    TFeldPos none;
    none.Benutzen = false;
    return none;
}

void TFormularLayout::setFeld(int code, const TFeldPos& pos) {
    if (const auto offset = feldOffset(code))
        setFeldAt(*offset, pos);
}

TFeldPos TFormularLayout::ueberschrift(int abschnitt) const {
    if (abschnitt < 1 || abschnitt > kAbschnitte)
        return feld(FeldCode::Keins);
    return feldAt(ueberschriftOffset(abschnitt));
}

void TFormularLayout::setUeberschrift(int abschnitt, const TFeldPos& pos) {
    if (abschnitt >= 1 && abschnitt <= kAbschnitte)
        setFeldAt(ueberschriftOffset(abschnitt), pos);
}

TFreiesFeld TFormularLayout::freiesFeld(int n) const {
    if (n < 1 || n > kFreieFelder)
        return TFreiesFeld();
    return TFreiesFeld::read(RecordReader(m_data), freiesFeldOffset(n));
}

QString TFormularLayout::setFreiesFeld(int n, const TFreiesFeld& feld) {
    if (n < 1 || n > kFreieFelder)
        return QString();
    // Written into a scratch copy first, so a refused text changes nothing.
    QByteArray copy = m_data;
    RecordWriter writer(copy);
    QString unencodable;
    feld.write(writer, freiesFeldOffset(n), &unencodable);
    // The record is replaced only when no characters were refused; otherwise the scratch copy is
    // dropped.
    if (unencodable.isEmpty())
        m_data = copy;
    return unencodable;
}

qint32 TFormularLayout::zeilenabstand() const {
    return std::clamp(RecordReader(m_data).int32(kZeilenabstand), kZeilenabstandMin,
                      kZeilenabstandMax);
}
qint32 TFormularLayout::linkerRand() const {
    return std::clamp(RecordReader(m_data).int32(kLinkerRand), kRandMin, kRandMax);
}
qint32 TFormularLayout::rechterRand() const {
    return std::clamp(RecordReader(m_data).int32(kRechterRand), kRandMin, kRandMax);
}

void TFormularLayout::setZeilenabstand(qint32 value) {
    RecordWriter(m_data).setInt32(kZeilenabstand, value);
}
void TFormularLayout::setLinkerRand(qint32 value) {
    RecordWriter(m_data).setInt32(kLinkerRand, value);
}
void TFormularLayout::setRechterRand(qint32 value) {
    RecordWriter(m_data).setInt32(kRechterRand, value);
}

void TFormularLayout::setDefaults(const TSchriftMem& sonstigeSchrift) {
    // The 12 bytes from 2436 hold the spacing and the left and right margins. They are saved, the
    // record is zeroed, and then they are put back.
    const QByteArray spacingAndMargins = m_data.mid(kZeilenabstand, 12);
    m_data.fill('\0');
    RecordWriter(m_data).setRaw(kZeilenabstand, spacingAndMargins);

    // There are three templates: the default placement, the same with the use flag off, and one
    // that follows the left margin, used for the section lines.
    const TFeldPos standard;
    TFeldPos unbenutzt;
    unbenutzt.Benutzen = false;
    TFeldPos amRand;
    amRand.WieLinkerRand = true;

    // "Ort+Datum als ein Feld" stays all zero: not in use, no alignment, long form.
    for (int code = FeldCode::Name; code <= FeldCode::Datum; ++code) {
        if (code != FeldCode::OrtDatum)
            setFeld(code, standard);
    }
    for (int n = 1; n <= kAbschnitte; ++n) {
        setUeberschrift(n, unbenutzt);
        setFeld(FeldCode::entwertungStart(n), unbenutzt);
        setFeld(FeldCode::entwertungEnde(n), unbenutzt);
        setFeld(FeldCode::ersteZeile(n), amRand);
        setFeld(FeldCode::weitererText(n), amRand);
    }
    for (int n = 1; n <= kFaecher; ++n)
        setFeld(FeldCode::fachzensur(n), standard);
    for (int n = 1; n <= kKurse; ++n) {
        setFeld(FeldCode::wahlpflichtKurs(n), standard);
        setFeld(FeldCode::wahlpflichtZensur(n), standard);
        setFeld(FeldCode::wahlfreiKurs(n), standard);
        setFeld(FeldCode::wahlfreiZensur(n), standard);
    }
    TFreiesFeld frei;
    frei.Schrift = sonstigeSchrift;
    for (int n = 1; n <= kFreieFelder; ++n) {
        setFreiesFeld(n, frei);
        setFeld(FeldCode::freieLinieStart(n), standard);
        setFeld(FeldCode::freieLinieEnde(n), standard);
    }

    // These overrides come after the loops, so they replace the standard placements the loops gave
    // these fields.
    TFeldPos name = standard;
    name.setAusrichtung(TFeldPos::Ausrichtung::Zentriert);
    setFeld(FeldCode::Name, name);
    setFeld(FeldCode::SchuljahrEinFeld, unbenutzt);
    TFeldPos rechts = standard;
    rechts.setAusrichtung(TFeldPos::Ausrichtung::Rechts);
    setFeld(FeldCode::SchuljahrTeil1, rechts);
    setFeld(FeldCode::Halbjahr, rechts);
}

const QList<qsizetype>& TFormularLayout::allPlacementOffsets() {
    static const QList<qsizetype> offsets = [] {
        // Every 28-byte slot from 0 up to 2436 is a placement, 87 in all. Then come the 8
        // placements inside the free fields and the 16 free-line points from 3824 to the end of
        // the record.
        QList<qsizetype> list;
        for (qsizetype offset = 0; offset < kEndeDerPlatzierungen; offset += TFeldPos::kSize)
            list << offset;
        for (int n = 1; n <= kFreieFelder; ++n)
            list << freiesFeldOffset(n) + TFreiesFeld::kPosOffset;
        for (qsizetype offset = kFreieLinienStart; offset < kSize; offset += TFeldPos::kSize)
            list << offset;
        return list;
    }();
    return offsets;
}

void TFormularLayout::applyDerivedPlacements() {
    // The margin is stored in mm and placements in 0.1 mm, so a margin of 27 gives x = 270.
    const qint32 margin = saturated(qint64(linkerRand()) * 10);
    for (qsizetype offset : allPlacementOffsets()) {
        TFeldPos pos = feldAt(offset);
        if (!pos.WieLinkerRand)
            continue;
        pos.X = margin;
        pos.setAusrichtung(TFeldPos::Ausrichtung::Links);
        setFeldAt(offset, pos);
    }
    // Runs after the margin pass, so a continuation line that follows the margin already has its
    // x. Only its y is set here: a first line at 1200 with spacing 44 gives 1244.
    for (int n = 1; n <= kAbschnitte; ++n) {
        TFeldPos weiter = feld(FeldCode::weitererText(n));
        weiter.Y = saturated(qint64(feld(FeldCode::ersteZeile(n)).Y) + zeilenabstand());
        setFeld(FeldCode::weitererText(n), weiter);
    }
}

TFormularLayout TFormularLayout::withDerivedPlacements() const {
    TFormularLayout copy = *this;
    copy.applyDerivedPlacements();
    return copy;
}

void TFormularLayout::storePlacement(int code, const TFeldPos& given) {
    if (!FeldCode::isValid(code))
        return;
    using namespace FeldCode;
    TFeldPos pos = given;
    const bool weiter = code >= weitererText(1) && code <= weitererText(kAbschnitte);
    // Their y is derived when printing, so 0 is stored.
    if (code == SchuljahrTeil2 || weiter)
        pos.Y = 0;
    if (pos.WieLinkerRand) {
        pos.X = saturated(qint64(linkerRand()) * 10);
        pos.setAusrichtung(TFeldPos::Ausrichtung::Links);
    }
    // For a continuation line, code − 10 is the first line of the same section (41 − 10 = 31).
    if (weiter && !feld(code - 10).Benutzen)
        pos.Benutzen = false;
    const bool linienEnde = (code >= entwertungEnde(1) && code <= entwertungEnde(kAbschnitte)) ||
                            (code >= freieLinieEnde(1) && code <= freieLinieEnde(kFreieFelder));
    // An end point always takes the use flag of its start at code − 10; the flag passed in for it
    // is overridden.
    if (linienEnde)
        pos.Benutzen = feld(code - 10).Benutzen;
    // The placement itself is stored before the fields tied to it are adjusted, because the
    // helpers below read the stored state.
    setFeld(code, pos);

    auto switchOff = [this](int other) {
        TFeldPos p = feld(other);
        p.Benutzen = false;
        setFeld(other, p);
    };
    // With onlyWhenZero, a field that already has a y keeps it.
    auto takeY = [this](int target, qint32 y, bool onlyWhenZero) {
        TFeldPos p = feld(target);
        if (onlyWhenZero && p.Y != 0)
            return;
        p.Y = y;
        setFeld(target, p);
    };

    // A first line stored as off also switches off its continuation line at code + 10.
    if (code >= ersteZeile(1) && code <= ersteZeile(kAbschnitte) && !pos.Benutzen)
        switchOff(code + 10);
    // A void-line start passes its use flag to its end point at code + 10.
    if (code >= entwertungStart(1) && code <= entwertungStart(kAbschnitte)) {
        TFeldPos ende = feld(code + 10);
        ende.Benutzen = pos.Benutzen;
        setFeld(code + 10, ende);
    }
    if (code >= freieLinieStart(1) && code <= freieLinieStart(kFreieFelder)) {
        TFeldPos ende = feld(code + 10);
        ende.Benutzen = pos.Benutzen;
        setFeld(code + 10, ende);
        // The start point is also copied to the free field's placement at code − 10, e.g. from 151
        // to 141.
        setFeld(code - 10, pos);
    }
    // The exclusions apply only when the stored field is in use; storing a field as unused leaves
    // its partners as they are.
    if (pos.Benutzen) {
        if (code == SchuljahrEinFeld) {
            switchOff(SchuljahrTeil1);
            switchOff(SchuljahrTeil2);
        } else if (code == SchuljahrTeil1 || code == SchuljahrTeil2) {
            switchOff(SchuljahrEinFeld);
        } else if (code == OrtDatum) {
            switchOff(Ort);
            switchOff(Datum);
        } else if (code == Ort) {
            switchOff(OrtDatum);
            // Datum takes the y of Ort even when Datum already has a y of its own.
            takeY(Datum, pos.Y, false);
        } else if (code == Datum) {
            switchOff(OrtDatum);
        }
    }
    if (code == Klasse) {
        // "Schuljahr Teil 2" is printed on the base line of part 1 and keeps y = 0.
        for (int other : {SchuljahrEinFeld, SchuljahrTeil1, Halbjahr})
            takeY(other, pos.Y, true);
    }
    if (istWahlpflichtOderWahlfrei(code))
        applyElectiveRules(code);
}

void TFormularLayout::applyElectiveRules(int code) {
    // Columns of four: course names at 81/91, their grades at 86/96.
    const int spalte = code - (code - 1) % 5; // first code of the column
    // n is the entry 1..4 within the column: code 88 has column 86 and n = 3.
    const int n = code - spalte + 1;
    const bool istZensur = spalte == 86 || spalte == 96;
    TFeldPos pos = feld(code);
    // A grade without a y takes the y of the course name five codes before it, e.g. 88 takes it
    // from 83.
    if (istZensur && pos.Y == 0)
        pos.Y = feld(code - 5).Y;
    // Entries 2..4 without an x take the x of the entry just above, e.g. 88 takes it from 87.
    if (n >= 2 && pos.X == 0)
        pos.X = feld(code - 1).X;
    setFeld(code, pos);
    // All eight grades then take the use flags of their course names, not only the grade just
    // stored.
    for (int kurs : {81, 91}) {
        for (int i = 0; i < kKurse; ++i) {
            TFeldPos zensur = feld(kurs + 5 + i);
            zensur.Benutzen = feld(kurs + i).Benutzen;
            setFeld(kurs + 5 + i, zensur);
        }
    }
}

void TFormularLayout::swapBlocks(qsizetype a, qsizetype b, qsizetype length) {
    if (a == b)
        return;
    // Both blocks are copied out before either is written, so the second write does not read
    // already overwritten bytes.
    const QByteArray first = m_data.mid(a, length);
    const QByteArray second = m_data.mid(b, length);
    RecordWriter writer(m_data);
    writer.setRaw(a, second);
    writer.setRaw(b, first);
}

void TFormularLayout::swapAbschnitte(int a, int b) {
    if (a < 1 || a > kAbschnitte || b < 1 || b > kAbschnitte)
        return;
    // Only these five blocks are swapped; no other data of the two sections is touched.
    for (qsizetype base :
         {kUeberschriften, kErsteZeilen, kWeitereZeilen, kEntwertungStart, kEntwertungEnde})
        swapBlocks(at(base, a), at(base, b), TFeldPos::kSize);
}

void TFormularLayout::swapFaecher(int a, int b) {
    if (a < 1 || a > kFaecher || b < 1 || b > kFaecher)
        return;
    swapBlocks(at(kFachzensuren, a), at(kFachzensuren, b), TFeldPos::kSize);
}
