/*
 * Prints the check page as one job. The page has two margin lines and, for each field code handed
 * in, either its label with tick marks at its placement or the line between the start and end
 * points of a void or free line. beschriftung supplies the labels from the layout and the folder
 * data. drucken works on a copy of the layout with derived placements applied, so the marks land
 * where the form print puts the text. frage only builds the prompt shown before the colour dialog.
 */
#include "core/print/Kontrolldruck.h"

#include "core/layout/FeldCode.h"
#include "core/print/PrintPage.h"

namespace Kontrolldruck {

namespace {
// Label height in tenths of a millimetre, i.e. 3.5 mm.
constexpr int kSchrifthoehe = 35;
constexpr int kRandAbstand = 300; // margin lines keep 3 cm from top and bottom
constexpr int kStrich = 100;      // tick along the base line
constexpr int kSenkrecht = 50;    // tick upwards at x

// Both bounds are inclusive.
bool zwischen(int code, int first, int last) {
    return code >= first && code <= last;
}

// n counts from 1, the list from 0.
QString ueberschrift(const KlassenDaten& daten, int n) {
    return daten.Ueberschrift.at(size_t(n - 1));
}
} // namespace

Message frage() {
    return Message::confirmation(
        QStringLiteral("Bitte legen Sie den mit Orientierungslinien") + kCR +
        QStringLiteral("bedruckten Zeugnisvordruck in den Drucker ein...") + kCR + kCR +
        QStringLiteral("Wählen Sie im folgenden Dialog die Farbe aus,") + kCR +
        QStringLiteral("in der die Kontroll-Koordinaten gedruckt werden sollen!") + kCR + kCR +
        QStringLiteral("Tip: Wählen Sie für verschiedene Durchläufe verschiedene Farben..."));
}

QString beschriftung(int code, const TFormularLayout& layout, const KlassenDaten& daten) {
    using namespace FeldCode;
    switch (code) {
    case Name:
        return QStringLiteral("Name");
    case Geburtsdatum:
        return QStringLiteral("Geburtsdatum");
    case Geburtsort:
        return QStringLiteral("Geburstsort");
    case Klasse:
        return QStringLiteral("Klasse");
    case SchuljahrEinFeld:
        return QStringLiteral("Schuljahr");
    case SchuljahrTeil1:
        return QStringLiteral("Sj1");
    case SchuljahrTeil2:
        return QStringLiteral("Sj2");
    case Halbjahr:
        // Mirrors the form print, which adds a dot to the half-year in the long form.
        return layout.feld(Halbjahr).Kurzform ? QStringLiteral("Hj") : QStringLiteral("Hj.");
    case OrtDatum:
        return QStringLiteral("Ort und Datum");
    case Ort:
        return QStringLiteral("Ort");
    case Datum:
        return QStringLiteral("Datum");
    default:
        break;
    }
    // The offsets subtracted turn a code back into its section, subject, free-field or course
    // number. Sections pass a 1-based number to ueberschrift, subjects index the folder list at
    // code − 51 directly, and free fields ask the layout with code − 140.
    if (zwischen(code, ersteZeile(1), ersteZeile(8)))
        return QStringLiteral("1. Zeile (") + ueberschrift(daten, code - 30) + QLatin1Char(')');
    if (zwischen(code, weitererText(1), weitererText(8)))
        return QStringLiteral("Text (") + ueberschrift(daten, code - 40) + QLatin1Char(')');
    if (zwischen(code, fachzensur(1), fachzensur(20)))
        return daten.Faecher.at(size_t(code - 51)).FachName;
    if (zwischen(code, freiesFeld(1), freiesFeld(8)))
        return layout.freiesFeld(code - 140).Text;
    const auto kurs = [](const QString& art, int n, const QString& teil) {
        return art + QString::number(n) + QStringLiteral(": ") + teil;
    };
    if (zwischen(code, wahlpflichtKurs(1), wahlpflichtKurs(4)))
        return kurs(QStringLiteral("W-Pflicht "), code - 80, QStringLiteral("Kurs"));
    if (zwischen(code, wahlpflichtZensur(1), wahlpflichtZensur(4)))
        return kurs(QStringLiteral("W-Pflicht "), code - 85, QStringLiteral("Zensur"));
    if (zwischen(code, wahlfreiKurs(1), wahlfreiKurs(4)))
        return kurs(QStringLiteral("W-Frei "), code - 90, QStringLiteral("Kurs"));
    if (zwischen(code, wahlfreiZensur(1), wahlfreiZensur(4)))
        return kurs(QStringLiteral("W-Frei "), code - 95, QStringLiteral("Zensur"));
    // Line start and end codes, and any code outside these ranges, get an empty label.
    return QString();
}

std::optional<Message> drucken(Canvas& canvas, const TFormularLayout& designer,
                               const KlassenDaten& daten, const QList<int>& codes, qint32 farbe) {
    using namespace FeldCode;
    // Works on a copy, so the designer's layout passed in stays untouched.
    const TFormularLayout layout = designer.withDerivedPlacements();
    if (!canvas.beginJob(kJobTitle))
        return canvas.failure();
    PrintPage page(canvas);
    page.pen(CanvasPen{2, farbe});
    // Margins are in millimetres and page coordinates in tenths of a millimetre.
    const int links = layout.linkerRand() * 10;
    const int rechts = page.width() - layout.rechterRand() * 10;
    page.line(links, kRandAbstand, links, page.height() - kRandAbstand);
    page.line(rechts, kRandAbstand, rechts, page.height() - kRandAbstand);

    TSchriftMem schrift = TSchriftMem::make(QStringLiteral("Arial"), 10);
    schrift.color = farbe;
    const CanvasFont font = CanvasFont::withHeight(schrift, kSchrifthoehe);
    using Align = PrintPage::Align;

    const auto mark = [&](const TFeldPos& pos, int y, const QString& label) {
        // A placement with no alignment flag is marked as left-aligned, so the label still shows
        // where x is.
        const bool keine = !pos.Links && !pos.Zentriert && !pos.Rechts;
        if (pos.Links || keine) {
            page.alignedText(Align::Left, pos.X, y, label, font);
            page.line(pos.X, y, pos.X + kStrich, y);
        }
        if (pos.Zentriert) {
            page.alignedText(Align::Centre, pos.X, y, label, font);
            page.line(pos.X - kStrich / 2, y, pos.X + kStrich / 2, y);
        }
        if (pos.Rechts) {
            page.alignedText(Align::Right, pos.X, y, label, font);
            page.line(pos.X - kStrich, y, pos.X, y);
        }
        // The upward tick at x is drawn once, whatever the flags.
        page.line(pos.X, y - kSenkrecht, pos.X, y);
    };

    for (int code : codes) {
        const TFeldPos pos = layout.feld(code);
        if (!pos.Benutzen)
            continue;
        // A line is drawn from its start point to the end read at code + 10, whether or not that
        // end placement is in use.
        if (zwischen(code, entwertungStart(1), entwertungStart(8)) ||
            zwischen(code, freieLinieStart(1), freieLinieStart(8))) {
            const TFeldPos ende = layout.feld(code + 10);
            page.line(pos.X, pos.Y, ende.X, ende.Y);
            continue;
        }
        // End points were drawn together with their start, so they get no mark of their own.
        if (zwischen(code, entwertungEnde(1), entwertungEnde(8)) ||
            zwischen(code, freieLinieEnde(1), freieLinieEnde(8)))
            continue;
        // "Schuljahr Teil 2" prints on the base line of part 1.
        const int y = code == SchuljahrTeil2 ? layout.feld(SchuljahrTeil1).Y : pos.Y;
        mark(pos, y, beschriftung(code, layout, daten));
    }

    if (!canvas.endJob())
        return canvas.failure();
    return std::nullopt;
}

} // namespace Kontrolldruck
