// --pruefen FOLDER.zkd [--password TEXT]
//
// Runs the format and spelling check of the program over a class folder
// without a window and without changing any file: first the format pass
// (blanks, punctuation, capitals), then every word of the tidied texts is
// looked up in the word list "Wörterbuch.txt" of the settings directory.
// Prints JSON on stdout: per pupil (class-list order) and section the format
// change (before/after) and the unknown words. Exit code 0 when nothing was
// found, 1 when something was, 2 on bad input.
#include "app/CliCommand.h"
#include "core/classfolder/KlasseFile.h"
#include "core/settings/SettingsDirectory.h"
#include "core/settings/SettingsFile.h"
#include "core/texttools/Formatpruefung.h"
#include "core/texttools/Rechtschreibung.h"
#include "core/texttools/WoerterbuchDatei.h"

#include <QJsonArray>
#include <QSet>

namespace {

const QString kUsage = QStringLiteral("Aufruf: klassenpilot --pruefen MAPPE.zkd [--password TEXT]");

QJsonArray alsJson(const QStringList& liste) {
    QJsonArray array;
    for (const QString& s : liste)
        array.append(s);
    return array;
}

} // namespace

int runPruefenCommand(const QStringList& arguments) {
    const CliAufruf aufruf = cliParse(arguments, {cliPasswordOption()}, kUsage);
    if (aufruf.ausgang != CliAufruf::Ausgang::Weiter)
        return aufruf.exitCode();
    if (aufruf.positional.size() != 1) {
        if (aufruf.positional.size() > 1)
            cliError(QStringLiteral("Unerwartetes Argument: %1").arg(aufruf.positional.at(1)));
        cliError(kUsage);
        return 2;
    }
    const QString pfad = aufruf.positional.first();

    const QString verzeichnis = SettingsDirectory::path();
    const SettingsReadResult settings = SettingsFile::read(verzeichnis);
    for (const Message& message : settings.messages)
        cliError(message);
    const NamensFolge folge = settings.record.namensFolge();

    const QString woerterbuchPfad = WoerterbuchDatei::pfad(verzeichnis);
    const Leseergebnis<Woerterbuch> woerterbuch = WoerterbuchDatei::lesen(woerterbuchPfad);
    if (!woerterbuch.ok()) {
        if (woerterbuch.meldung)
            cliError(*woerterbuch.meldung);
        return 2;
    }

    std::optional<TKlasse> klasse = cliReadFolder(pfad, aufruf.wert(QStringLiteral("password")));
    if (!klasse)
        return 2;

    // The format pass first; the words are looked up in the tidied texts,
    // as the check in the window does.
    const QList<Formatpruefung::Aenderung> aenderungen =
        Formatpruefung::aenderungen(*klasse, folge);
    Formatpruefung::formatieren(*klasse, folge);

    QJsonArray schueler;
    QStringList alleUnbekannten;
    QSet<QString> gesehen;
    for (const int slot : Formatpruefung::slotsInListenfolge(*klasse, folge)) {
        const TKindMem& kind = klasse->Kinder[size_t(slot)];
        QJsonArray abschnitte;
        for (int k = 1; k <= kAbschnitte; ++k) {
            if (!klasse->Daten.AbschnittAktiv[size_t(k - 1)])
                continue;
            const QString& ueberschrift = klasse->Daten.Ueberschrift[size_t(k - 1)];
            QJsonObject abschnitt;
            for (const Formatpruefung::Aenderung& a : aenderungen) {
                if (a.slot == slot && a.abschnitt == k)
                    abschnitt.insert(QStringLiteral("format"),
                                     QJsonObject{{QStringLiteral("vorher"), a.vorher},
                                                 {QStringLiteral("nachher"), a.nachher}});
            }
            if (!istZensurenUeberschrift(ueberschrift)) {
                const QStringList unbekannt = Rechtschreibung::unbekannteWoerter(
                    kind.Abschnitte[size_t(k - 1)].Text, *woerterbuch.dokument);
                if (!unbekannt.isEmpty())
                    abschnitt.insert(QStringLiteral("unbekannteWoerter"), alsJson(unbekannt));
                for (const QString& wort : unbekannt) {
                    if (!gesehen.contains(wort)) {
                        gesehen.insert(wort);
                        alleUnbekannten.append(wort);
                    }
                }
            }
            if (abschnitt.isEmpty())
                continue;
            abschnitt.insert(QStringLiteral("abschnitt"), k);
            abschnitt.insert(QStringLiteral("ueberschrift"), ueberschrift);
            abschnitte.append(abschnitt);
        }
        if (abschnitte.isEmpty())
            continue;
        schueler.append(QJsonObject{{QStringLiteral("slot"), slot},
                                    {QStringLiteral("name"), anzeigeName(kind, folge)},
                                    {QStringLiteral("abschnitte"), abschnitte}});
    }

    Woerterbuch sortiert(alleUnbekannten);
    QJsonObject ausgabe{
        {QStringLiteral("datei"), pfad},
        {QStringLiteral("woerterbuch"), woerterbuchPfad},
        {QStringLiteral("woerterImWoerterbuch"), woerterbuch.dokument->anzahl()},
        {QStringLiteral("formatAenderungen"), int(aenderungen.size())},
        {QStringLiteral("unbekannteWoerter"), alsJson(sortiert.woerter())},
        {QStringLiteral("schueler"), schueler},
    };
    cliPrintJson(ausgabe);
    return (aenderungen.isEmpty() && alleUnbekannten.isEmpty()) ? 0 : 1;
}
