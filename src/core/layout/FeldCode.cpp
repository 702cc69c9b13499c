/*
 * Checks, lists and names field codes. isValid tests a code against a fixed set of ranges given as
 * first code and count; all filters 1..168 through it once and keeps the ascending list, and
 * bezeichnung uses isValid first, then maps the code to its text through a chain of upper bounds.
 */
#include "core/layout/FeldCode.h"

namespace FeldCode {

namespace {
bool inRange(int code, int first, int count) {
    // Half-open: a range covers first..first+count−1.
    return code >= first && code < first + count;
}
} // namespace

bool isValid(int code) {
    // The elective ranges hold four codes each (81–84, 86–89, 91–94, 96–99), so 85, 90 and 95 are
    // invalid.
    return inRange(code, Name, 11) || inRange(code, 31, 8) || inRange(code, 41, 8) ||
           inRange(code, 51, 20) || inRange(code, 81, 4) || inRange(code, 86, 4) ||
           inRange(code, 91, 4) || inRange(code, 96, 4) || inRange(code, 111, 8) ||
           inRange(code, 121, 8) || inRange(code, 141, 8) || inRange(code, 151, 8) ||
           inRange(code, 161, 8);
}

const QList<int>& all() {
    // Built once, on the first call, and reused by every later call.
    static const QList<int> codes = [] {
        QList<int> list;
        // 168 is freieLinieEnde(8), the highest code.
        for (int code = 1; code <= 168; ++code) {
            if (isValid(code))
                list << code;
        }
        return list;
    }();
    return codes;
}

QString bezeichnung(int code) {
    static const char* const kFest[] = {"Name",
                                        "Geburtsdatum",
                                        "Geburtsort",
                                        "Klasse",
                                        "Schuljahr als ein Feld",
                                        "Schuljahr Teil 1",
                                        "Schuljahr Teil 2",
                                        "Halbjahr",
                                        "Ort+Datum als ein Feld",
                                        "Ort",
                                        "Datum"};
    if (!isValid(code))
        return QString();
    if (code <= Datum)
        return QString::fromUtf8(kFest[code - 1]);
    auto numbered = [](const char* text, int n) {
        return QString::fromUtf8(text).arg(n);
    };
    // Invalid codes have returned already, so each step needs only an upper bound: 87 passes 84
    // and stops at 89, giving "W-Pflicht 2: Zensur".
    if (code <= 38)
        return numbered("1. Zeile Abschnitt %1", code - 30);
    if (code <= 48)
        return numbered("Weiterer Text Abschnitt %1", code - 40);
    if (code <= 70)
        return numbered("Fachzensur %1", code - 50);
    if (code <= 84)
        return numbered("W-Pflicht %1: Kurs", code - 80);
    if (code <= 89)
        return numbered("W-Pflicht %1: Zensur", code - 85);
    if (code <= 94)
        return numbered("W-Frei %1: Kurs", code - 90);
    if (code <= 99)
        return numbered("W-Frei %1: Zensur", code - 95);
    if (code <= 118)
        return numbered("Entwertungslinie Start Abschnitt %1", code - 110);
    if (code <= 128)
        return numbered("Entwertungslinie Ende Abschnitt %1", code - 120);
    if (code <= 148)
        return numbered("Feld %1", code - 140);
    if (code <= 158)
        return numbered("Feld %1 Linie Startpunkt", code - 150);
    // Only 161..168 reach this line.
    return numbered("Feld %1 Linie Endpunkt", code - 160);
}

} // namespace FeldCode
