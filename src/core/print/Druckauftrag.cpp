/*
 * Builds one print job from a class, the stored settings and the caller's choice. The settings are
 * copied into `optionen`, and every decision is written back into that copy so the run reads the
 * same mode, selection and options. The class list gets its counters, and the marked rows are
 * filtered to valid, sorted, unique rows. The extra text and the layout are then resolved, with
 * problems collected in `fehler` (which stop the job) or `hinweise` (which do not). `schueler()`
 * and `setup()` are read from the finished job.
 */
#include "core/print/Druckauftrag.h"

#include "core/common/Eingabedatei.h"
#include "core/layout/KpfFile.h"
#include "core/print/ZusatztextDatei.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A file named by a record is there when the name is a usable one (a
// damaged record may hold a NUL character, which the system would cut the
// name at) and names something that is not a folder.
bool dateiDa(const QString& pfad) {
    // The empty check comes first, so an empty name never reaches the existence or folder tests.
    return !pfad.isEmpty() && Eingabedatei::vorhanden(pfad) && !QFileInfo(pfad).isDir();
}

// The checks run in order (no file named, an invalid name, a missing file), and the first one that
// fails adds one error and returns. If the read gives neither a document nor a message, nothing is
// recorded and `zusatztext` stays as it was.
void zusatztextLesen(Druckauftrag& auftrag) {
    const QString& pfad = auftrag.zusatztextDatei;
    if (pfad.isEmpty()) {
        auftrag.fehler << Message::error(
            QStringLiteral("Der Zusatztext soll gedruckt werden, es ist aber keine "
                           "Zusatztext-Datei angegeben."));
        return;
    }
    if (!Eingabedatei::gueltigerName(pfad)) {
        auftrag.fehler << Message::error(
            QStringLiteral("Der Pfad der Zusatztext-Datei ist ungültig: ") +
            Eingabedatei::grund(Eingabedatei::Fehler::UngueltigerName, 0));
        return;
    }
    if (!Eingabedatei::vorhanden(pfad)) {
        auftrag.fehler << Message::error(
            QStringLiteral("Die Zusatztext-Datei %1 existiert nicht.").arg(pfad));
        return;
    }
    // The read result carries either the document or a reason, and only a reason reaches `fehler`.
    const ZusatztextDatei::Gelesen gelesen = ZusatztextDatei::lesen(pfad);
    if (gelesen.dokument)
        auftrag.zusatztext = *gelesen.dokument;
    else if (gelesen.meldung)
        auftrag.fehler << *gelesen.meldung;
}

// A caller's own file comes before the folder's, and `formularDateiFuer` gives an empty name when
// the folder's file is not there. Having no file at all is only a notice that uses the standard
// positions. A file that cannot be read also falls back to the standard positions, but it adds an
// error and so stops the job.
void layoutLesen(Druckauftrag& auftrag, const KlassenDaten& daten, const QString& eigene,
                 const TSchriftMem& sonstigeSchrift) {
    auftrag.layoutDatei = eigene.isEmpty() ? formularDateiFuer(daten) : eigene;
    if (auftrag.layoutDatei.isEmpty()) {
        auftrag.hinweise << Message::information(
            QStringLiteral("Die Zeugnismappe nennt keine vorhandene Formulardatei: es werden "
                           "die Standardpositionen verwendet."));
        auftrag.layout = TFormularLayout::neu(sonstigeSchrift);
        return;
    }
    const KpfFile::ReadResult read = KpfFile::read(auftrag.layoutDatei);
    if (read.layout) {
        auftrag.layout = *read.layout;
        return;
    }
    auftrag.layout = TFormularLayout::neu(sonstigeSchrift);
    // The reader's own reason is preferred, and the generic text names the file only when the
    // reader gives none.
    auftrag.fehler << read.message.value_or(
        Message::error(QStringLiteral("Die Formulardatei %1 kann nicht gelesen werden.")
                           .arg(auftrag.layoutDatei)));
}

} // namespace

// The settings' file is returned even when it is missing, so a missing file is reported later by
// `zusatztextLesen`.
QString zusatztextDateiFuer(const KlassenDaten& daten, const SettingsRecord& settings) {
    if (dateiDa(daten.ZusatztextDatei))
        return daten.ZusatztextDatei;
    return settings.extraTextFile();
}

QString formularDateiFuer(const KlassenDaten& daten) {
    return dateiDa(daten.FormularDatei) ? daten.FormularDatei : QString();
}

Druckauftrag druckauftragFuer(const TKlasse& klasse, const SettingsRecord& settings,
                              const Druckwahl& wahl) {
    Druckauftrag auftrag;
    const KlassenDaten& daten = klasse.Daten;
    SettingsRecord& optionen = auftrag.optionen;
    optionen = settings;

    // The caller's choice overrides the stored mode and is written back into `optionen`, so the
    // run and this job agree.
    auftrag.komplett = wahl.komplett.value_or(settings.printOption(PrintOption::CompletePrint));
    optionen.setPrintOption(PrintOption::CompletePrint, auftrag.komplett);
    const bool nurMarkierte =
        wahl.nurMarkierte.value_or(settings.printOption(PrintOption::MarkedOnly));
    optionen.setPrintOption(PrintOption::MarkedOnly, nurMarkierte);
    if (wahl.ohneFragen) {
        // Nobody is there to answer: no release question, and the warning
        // before the first run of a new folder (which asks to cancel and
        // make a test print) is not asked either.
        optionen.setPrintOption(PrintOption::ReleaseEach, false);
        optionen.setPrintOption(PrintOption::TestPrint, true);
    }
    // Without a caller's choice, grades are shown exactly when the folder's grade-section field is
    // non-zero.
    auftrag.zensurenGezeigt = wahl.zensurenGezeigt.value_or(daten.ZensurenAbschnitt != 0);
    auftrag.namensFolge = settings.namensFolge();

    auftrag.klassenliste = klassenlisteMitZaehlern(klasse, auftrag.namensFolge);
    // Marked rows outside the class list are dropped, then sorted and made unique. For example,
    // marks {3, 1, 3, 99} on a list of 4 entries give rows {1, 3}. No marks give no rows.
    if (nurMarkierte) {
        for (int row : wahl.markiert) {
            if (row >= 0 && row < auftrag.klassenliste.size())
                auftrag.zeilen << row;
        }
        std::sort(auftrag.zeilen.begin(), auftrag.zeilen.end());
        auftrag.zeilen.erase(std::unique(auftrag.zeilen.begin(), auftrag.zeilen.end()),
                             auftrag.zeilen.end());
    } else {
        // Without the marked-only choice, every row is printed in list order.
        for (int row = 0; row < auftrag.klassenliste.size(); ++row)
            auftrag.zeilen << row;
    }

    // Form print has no seal circle and no extra text.
    auftrag.mitZusatztext = auftrag.komplett && (settings.printOption(PrintOption::ExtraText) ||
                                                 !wahl.zusatztextDatei.isEmpty());
    // The stored extra-text option is overwritten only in this copy, so the teacher's own choice
    // is kept in the settings.
    optionen.setPrintOption(PrintOption::ExtraText, auftrag.mitZusatztext);
    if (!auftrag.komplett)
        optionen.setPrintOption(PrintOption::SealCircle, false);
    // The file is chosen even when no extra text is printed, so the job always names the file it
    // belongs to.
    auftrag.zusatztextDatei = wahl.zusatztextDatei.isEmpty() ? zusatztextDateiFuer(daten, settings)
                                                             : wahl.zusatztextDatei;
    // A typed text wins over any file and is stored whether or not it is printed. The file is only
    // read when the extra text is printed.
    if (wahl.zusatztext)
        auftrag.zusatztext = *wahl.zusatztext;
    else if (auftrag.mitZusatztext)
        zusatztextLesen(auftrag);

    const TSchriftMem sonstige = settings.printFont(PrintFont::Other);
    // The designer's layout comes first. Otherwise only form print reads a file, and complete
    // print always uses the standard positions in the Other font.
    if (wahl.layout)
        auftrag.layout = *wahl.layout;
    else if (!auftrag.komplett)
        layoutLesen(auftrag, daten, wahl.layoutDatei, sonstige);
    else
        auftrag.layout = TFormularLayout::neu(sonstige);
    return auftrag;
}

// `at()` needs valid rows, and `zeilen` only ever holds rows checked against the class list,
// either in the range filter or in the full-list loop.
QList<int> Druckauftrag::schueler() const {
    QList<int> ergebnis;
    for (int row : zeilen)
        ergebnis << klassenliste.at(row).slot;
    return ergebnis;
}

PrintRunSetup Druckauftrag::setup(TKlasse& klasse, const TTrennliste* trennliste) const {
    // `markiert` receives the filtered, sorted rows, not the caller's raw marks.
    return PrintRunSetup{.klasse = klasse,
                         .settings = optionen,
                         .trennliste = trennliste,
                         .zensurenGezeigt = zensurenGezeigt,
                         .zusatztext = zusatztext,
                         .layout = layout,
                         .namensFolge = namensFolge,
                         .klassenliste = klassenliste,
                         .markiert = zeilen};
}
