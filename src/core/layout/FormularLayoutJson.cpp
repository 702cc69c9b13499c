/*
 * Turns the form layout into JSON for the dump. The layout overload walks every valid code from
 * FeldCode::all, the eight headings and the free fields, and uses the placement and font overloads
 * for each; coded placements also get their German description and are keyed by the code as a
 * decimal string.
 */
#include "core/layout/FormularLayoutJson.h"

#include "core/layout/FeldCode.h"

#include <QJsonArray>

namespace FormularLayoutJson {

QJsonObject toJson(const TFeldPos& pos) {
    return QJsonObject{
        {QStringLiteral("benutzen"), pos.Benutzen},
        {QStringLiteral("x"), pos.X},
        {QStringLiteral("y"), pos.Y},
        {QStringLiteral("links"), pos.Links},
        {QStringLiteral("zentriert"), pos.Zentriert},
        {QStringLiteral("rechts"), pos.Rechts},
        {QStringLiteral("kurzform"), pos.Kurzform},
        {QStringLiteral("wieLinkerRand"), pos.WieLinkerRand},
        {QStringLiteral("markiert"), pos.Markiert},
    };
}

// The style flags are numbers in the layout; any non-zero value is written as true.
QJsonObject toJson(const TSchriftMem& schrift) {
    return QJsonObject{
        {QStringLiteral("name"), schrift.name},
        {QStringLiteral("groesse"), int(schrift.size)},
        {QStringLiteral("fett"), schrift.bold != 0},
        {QStringLiteral("kursiv"), schrift.italic != 0},
        {QStringLiteral("unterstrichen"), schrift.underline != 0},
        {QStringLiteral("durchgestrichen"), schrift.strikeOut != 0},
        {QStringLiteral("farbe"), schrift.color},
    };
}

QJsonObject toJson(const TFormularLayout& layout) {
    QJsonObject felder;
    for (int code : FeldCode::all()) {
        // The description is added to each coded placement only; headings get none.
        QJsonObject feld = toJson(layout.feld(code));
        feld.insert(QStringLiteral("bezeichnung"), FeldCode::bezeichnung(code));
        // Keys must be strings; QJsonObject keeps them sorted as text, so "10" comes before "2" in
        // the output.
        felder.insert(QString::number(code), feld);
    }
    QJsonArray ueberschriften;
    for (int n = 1; n <= TFormularLayout::kAbschnitte; ++n)
        ueberschriften.append(toJson(layout.ueberschrift(n)));
    QJsonArray freieFelder;
    for (int n = 1; n <= TFormularLayout::kFreieFelder; ++n) {
        const TFreiesFeld frei = layout.freiesFeld(n);
        freieFelder.append(QJsonObject{
            {QStringLiteral("nummer"), n},
            {QStringLiteral("benutzen"), frei.Benutzen},
            {QStringLiteral("text"), frei.Text},
            {QStringLiteral("linie"), frei.istLinie()},
            {QStringLiteral("schrift"), toJson(frei.Schrift)},
            {QStringLiteral("wieSonstigeSchrift"), frei.WieSonstigeSchrift},
        });
    }
    // "type" tags the object so a reader of the dump can tell what it holds.
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("Formularlayout")},
        {QStringLiteral("zeilenabstand"), layout.zeilenabstand()},
        {QStringLiteral("linkerRand"), layout.linkerRand()},
        {QStringLiteral("rechterRand"), layout.rechterRand()},
        {QStringLiteral("felder"), felder},
        {QStringLiteral("ueberschriften"), ueberschriften},
        {QStringLiteral("freieFelder"), freieFelder},
    };
}

} // namespace FormularLayoutJson
