/*
 * Turns the JSON example source into a TBausteinFeld plus section headings. On first start it
 * writes the result as the example library and as the list file of each headed section in the
 * settings directory. ausJson parses and checks the source and reports the first problem through
 * its fehler pointer. ensureExampleLibrary reads the resource, calls ausJson and hands the result
 * to BausteinFile::write.
 */
#include "core/textblocks/ExampleLibrary.h"

#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ExampleLibrary {

std::optional<Beispiel> ausJson(const QByteArray& json, QString* fehler) {
    // Sets the reason only when the caller passed a pointer, so a null fehler just yields an empty
    // result.
    auto scheitern = [&](const QString& grund) -> std::optional<Beispiel> {
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    QJsonParseError parseFehler;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseFehler);
    if (!doc.isObject())
        return scheitern(QStringLiteral("Beispiel-Textbausteine: ") + parseFehler.errorString());

    Beispiel beispiel;
    const QJsonObject wurzel = doc.object();
    for (const QJsonValue& wert : wurzel.value(QStringLiteral("Abschnitte")).toArray()) {
        // A section without a number reads as 0 and is refused. When two entries share a number,
        // the later heading wins.
        const int k = wert.toObject().value(QStringLiteral("Nummer")).toInt();
        if (k < 1 || k > kBausteinMarken)
            return scheitern(
                QStringLiteral("Beispiel-Textbausteine: Abschnitt %1 gibt es nicht.").arg(k));
        beispiel.ueberschriften[size_t(k - 1)] =
            wert.toObject().value(QStringLiteral("Ueberschrift")).toString();
    }
    const QJsonArray bausteine = wurzel.value(QStringLiteral("Bausteine")).toArray();
    // Checked before any slot is filled, so ++slot below never runs past slot 999.
    if (bausteine.size() > kBausteinSlots)
        return scheitern(QStringLiteral("Beispiel-Textbausteine: zu viele Bausteine."));
    int slot = 0;
    for (const QJsonValue& wert : bausteine) {
        const QJsonObject objekt = wert.toObject();
        TBausteinMem& mem = beispiel.feld.slot(++slot);
        // Every listed block is stored as used, even with a missing name or text; these read as
        // empty strings.
        mem.Belegt = 1;
        mem.Name = objekt.value(QStringLiteral("Name")).toString();
        mem.Text = objekt.value(QStringLiteral("Text")).toString();
        for (const QJsonValue& k : objekt.value(QStringLiteral("Abschnitte")).toArray()) {
            // One section number outside 1..8 rejects the whole source, not just this block.
            if (k.toInt() < 1 || k.toInt() > kBausteinMarken)
                return scheitern(QStringLiteral("Beispiel-Textbausteine: \"%1\" nennt den "
                                                "Abschnitt %2.")
                                     .arg(mem.Name)
                                     .arg(k.toInt()));
            mem.setzeMarke(k.toInt(), true);
        }
    }
    return beispiel;
}

} // namespace ExampleLibrary

std::optional<Message> ensureExampleLibrary(const QString& settingsDir) {
    const QString datei = QDir(settingsDir).filePath(ExampleLibrary::kDateiName);
    if (QFileInfo::exists(datei))
        return std::nullopt;

    QFile quelle(ExampleLibrary::kQuelle);
    // This text is kept when the resource cannot be opened. ausJson overwrites it with its own
    // reason when the JSON is broken.
    QString fehler = QStringLiteral("Die Beispiel-Textbausteine fehlen im Programm.");
    std::optional<ExampleLibrary::Beispiel> beispiel;
    if (quelle.open(QIODevice::ReadOnly))
        beispiel = ExampleLibrary::ausJson(quelle.readAll(), &fehler);
    if (!beispiel)
        return Message::error(fehler);

    // The library is written with section number 0, and each list below with its own number k.
    const BausteinFile::WriteResult bibliothek = BausteinFile::write(beispiel->feld, datei, 0);
    if (!bibliothek.ok)
        return bibliothek.message;
    // The lists go with a newly created library only; lists the teacher's own
    // classes wrote under the same headings stay as they are.
    for (int k = 1; k <= kBausteinMarken; ++k) {
        const QString& ueberschrift = beispiel->ueberschriften[size_t(k - 1)];
        if (ueberschrift.isEmpty())
            continue;
        const QString liste = Fachlisten::dateiName(settingsDir, ueberschrift);
        if (QFileInfo::exists(liste))
            continue;
        const BausteinFile::WriteResult result = BausteinFile::write(beispiel->feld, liste, k);
        // A failed list ends the loop with the library already on disk. A later call then returns
        // at the existence check and does not write the remaining lists.
        if (!result.ok)
            return result.message;
    }
    return std::nullopt;
}
