/*
 * Moves marked placements of the layout. markierungenSetzen sets or clears the Markiert flag of
 * the listed codes; verschieben then shifts every marked coded field and heading by the same
 * distance and, when a moved placement follows the left margin, moves both margins with it.
 */
#include "core/layout/Korrektur.h"

#include "core/layout/FeldCode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A damaged file may hold any coordinate; the sum saturates.
qint32 plus(qint32 a, qint32 b) {
    // Adding in 64 bits and clamping keeps an extreme coordinate at the qint32 limit instead of
    // wrapping.
    return qint32(std::clamp<qint64>(qint64(a) + b, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}
} // namespace

namespace Korrektur {

void markierungenSetzen(TFormularLayout& layout, const QList<int>& verzeichnis,
                        const QList<int>& markiert) {
    for (int code : verzeichnis) {
        if (!FeldCode::isValid(code))
            continue;
        TFeldPos pos = layout.feld(code);
        // Listed codes not in markiert are cleared; codes absent from the list keep their flag.
        pos.Markiert = markiert.contains(code);
        layout.setFeld(code, pos);
    }
}

void verschieben(TFormularLayout& layout, qint32 abstand, Richtung richtung) {
    // h is the horizontal and v the vertical shift in 0.1 mm; Links and Oben negate the distance.
    const qint32 h = richtung == Richtung::Rechts  ? abstand
                     : richtung == Richtung::Links ? -abstand
                                                   : 0;
    const qint32 v = richtung == Richtung::Oben    ? -abstand
                     : richtung == Richtung::Unten ? abstand
                                                   : 0;
    // A zero distance, or a direction that moves neither way, changes nothing.
    if (h == 0 && v == 0)
        return;

    bool textzeilenVerschoben = false;
    auto move = [&](TFeldPos pos) {
        if (!pos.Markiert)
            return pos;
        pos.X = plus(pos.X, h);
        pos.Y = plus(pos.Y, v);
        // One moved placement that follows the left margin is enough.
        textzeilenVerschoben = textzeilenVerschoben || pos.WieLinkerRand;
        return pos;
    };
    for (int code : FeldCode::all())
        layout.setFeld(code, move(layout.feld(code)));
    for (int n = 1; n <= TFormularLayout::kAbschnitte; ++n)
        layout.setUeberschrift(n, move(layout.ueberschrift(n)));

    // A vertical shift never touches the margins.
    if (textzeilenVerschoben && h != 0) {
        // 0.1 mm to whole mm, halves away from zero: h = 25 gives 3, so the left margin grows by 3
        // and the right shrinks by 3, each held within 1..100.
        const qint32 mm = qint32(std::lround(h / 10.0));
        layout.setLinkerRand(std::clamp(layout.linkerRand() + mm, 1, 100));
        layout.setRechterRand(std::clamp(layout.rechterRand() - mm, 1, 100));
    }
}

} // namespace Korrektur
