#pragma once
// The print job: everything one print run prints and how. Which pupils (the
// class list and its marked rows, or all of them), the mode (complete print
// or form print), the form layout, the extra text and the print options.
//
// The print window and the command line (--export-pdf) both build their job
// with druckauftragFuer(), so the two decide every rule the same way:
// - the mode is the settings' mode unless the caller names one;
// - form print has no seal circle and no extra text (the teacher's choice
//   for the complete print stays in the stored settings, not in the job);
// - the extra text is printed in complete print when the settings say so or
//   when the caller names a file of its own; it comes from the file
//   zusatztextDateiFuer() names (or the caller's file, or the text the
//   teacher typed);
// - the form layout is the one shown in the designer, else the file the
//   caller names, else the folder's own file when it is there, else the
//   standard positions.
// A file that cannot be read stops the job before anything is printed: the
// job then carries the reasons in `fehler`.

#include "core/classfolder/KlassenlistenEintraege.h"
#include "core/common/Message.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/PrintRun.h"
#include "core/settings/SettingsRecord.h"

#include <QList>
#include <QString>

#include <optional>

class TTrennliste;

// What the caller chose for this run beyond the stored settings. An unset
// value follows the settings and the class folder.
struct Druckwahl {
    // Complete print (true) or form print (false).
    std::optional<bool> komplett;
    // Only the marked rows of the class list (true) or every pupil (false).
    std::optional<bool> nurMarkierte;
    // The marked rows of the class list as shown.
    QList<int> markiert;
    // A run nobody watches (a file written by the command line): no release
    // question and no test-print warning.
    bool ohneFragen = false;
    // The layout as the designer shows it; unset: read from a file.
    std::optional<TFormularLayout> layout;
    // A layout file of the caller's own, instead of the folder's.
    QString layoutDatei;
    // The extra text as the teacher typed it; unset: read from the file.
    std::optional<QString> zusatztext;
    // An extra-text file of the caller's own: the extra text is printed.
    QString zusatztextDatei;
    // Whether grades are printed; unset: when the folder has a grade section.
    std::optional<bool> zensurenGezeigt;
};

struct Druckauftrag {
    bool komplett = true;
    // The settings as the run reads them: the mode, the selection and the
    // options of this job set.
    SettingsRecord optionen;
    bool zensurenGezeigt = false;
    NamensFolge namensFolge = NamensFolge::NachnameVorname;
    // The class list with its print counters, each entry with its pupil.
    QList<KlassenlistenEintrag> klassenliste;
    // The rows to print, in class-list order.
    QList<int> zeilen;
    // Form print: the layout and the file it came from (empty: the
    // standard positions or the designer's).
    TFormularLayout layout;
    QString layoutDatei;
    // Complete print: whether an extra text goes under the report, the file
    // it belongs to and the text.
    bool mitZusatztext = false;
    QString zusatztextDatei;
    QString zusatztext;
    // Why the job cannot be printed (a file that cannot be read).
    QList<Message> fehler;
    // What the caller should know but does not stop the job.
    QList<Message> hinweise;

    // The pupils (slots) in the order they are printed.
    QList<int> schueler() const;
    // What the print run needs; it points into this job and into `klasse`,
    // whose print counters the run raises.
    PrintRunSetup setup(TKlasse& klasse, const TTrennliste* trennliste) const;
};

Druckauftrag druckauftragFuer(const TKlasse& klasse, const SettingsRecord& settings,
                              const Druckwahl& wahl);

// The extra-text file of a class: the folder's own file when it names one
// that is there, else the file of the settings (which may be missing too).
QString zusatztextDateiFuer(const KlassenDaten& daten, const SettingsRecord& settings);

// The form-layout file of a class: the folder's own when it names one that
// is there, else none.
QString formularDateiFuer(const KlassenDaten& daten);
