#pragma once
// Lengths typed into the print window's boxes: "2,5", "2.5", "2,5 cm".
// The stored lengths are tenths of a millimetre; the boxes show centimetres
// (designer, autoformat) or millimetres (correction) with two decimals.
//
// Reading an entry keeps the digits and the first decimal separator ("," or
// "." both count) and drops every other character, so "2,5cm" reads 2.5 and
// an empty entry reads 0. Whether a "-" makes the number negative is the
// caller's choice: centimetre and millimetre entries drop it like any other
// character ("-3,5" is 3,50), the autoformat entries follow their own limits.
// Entries are held within ±99999.99, so every length fits its 32-bit field.

#include <QString>
#include <QtGlobal>

namespace Laengeneingabe {

enum class Vorzeichen { Ignorieren, Beachten };

inline constexpr double kGrenze = 99999.99;

// The number an entry holds, rounded to two decimals.
double lesen(const QString& text, Vorzeichen vorzeichen = Vorzeichen::Beachten);

// `value` with two decimals and the given separator: 2.5 -> "2,50".
QString zweiStellen(double value, QChar separator = QLatin1Char(','));

// A centimetre entry in tenths of a millimetre (value × 100, rounded), the
// sign dropped: "2,5", "2.5" and "-2,5" give 250.
qint32 cmZuZehntelmm(const QString& text);
// A position typed into a centimetre box that showed `stored`: the entry as
// cmZuZehntelmm reads it, but `stored` itself while the box still shows it
// as it was shown (a stored -15, shown "-0,15", stays -15).
qint32 cmEingabe(const QString& text, qint32 stored);
// Tenths of a millimetre as centimetres: 250 -> "2,50", -15 -> "-0,15".
QString zehntelmmZuCm(qint32 tenths, QChar separator = QLatin1Char(','));

// A millimetre entry in tenths of a millimetre (value × 10, rounded), the
// sign dropped: "1,5" gives 15.
qint32 mmZuZehntelmm(const QString& text);

} // namespace Laengeneingabe
