#pragma once
// The print run: prints the marked pupils, or all pupils, of the class list
// in the current mode (complete print or form print), with the questions,
// pauses and print counters of a run. The print window drives it and
// answers its questions; the command line uses it for PDF files.
//
// Before the first report:
// - complete print with "&Zusatztext drucken" on and no extra text: the
//   information of zusatztextFehlt() is shown and nothing is printed (the
//   window then shows its "Zusatztext" tab);
// - a new folder (NeuAngelegt) without "&Probedruck (Einzeldruck)": the
//   warning of probedruckWarnung() is asked; only "Ignorieren" goes on.
// Then NeuAngelegt is cleared and, for every entry to print, in class-list
// order: the release question (when asked for, until "Alle" was answered),
// the report, one more on the pupil's print counter (DruckAnzahl).
//
// Targets. On a printer every report is one print job, and the run paces
// the jobs for the printer spooler: 2 s + 2 s before and 7 s after each
// report, plus 2 s before and 2 s + 2 s after a complete print's layout.
// Into a PDF file all reports go into one document, one page per pupil, and
// nothing waits. Every wait goes through the Waiter (the window stays live)
// and is skipped once the run is cancelled. The cancel flag is looked at
// between reports: the report being printed is finished, no further one
// starts.
//
// A complete-print report whose text does not fit is not printed and the
// run goes on; after the run one message (the refusal of CompletePrint)
// names every pupil left out. Every step that can fail is checked (starting
// the job, each new page, ending the job): a report the printer did not take
// ends the run with a message naming the pupil and the printer's reason; a
// PDF file that could not be written names the reports it held. Only the
// reports that reached the printer or a written file are counted.

#include "core/classfolder/KlassenlistenEintraege.h"
#include "core/common/Message.h"
#include "core/common/Waiter.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/Canvas.h"
#include "core/settings/SettingsRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PrintProgress;
class TTrennliste;

enum class FreigabeAntwort { Ja, Abbrechen, Alle };
enum class DruckZiel { Drucker, PdfDatei };

struct PrintRunCallbacks {
    // The release question with the buttons Ja, Abbrechen and Alle.
    std::function<FreigabeAntwort(const QString& frage)> freigabe;
    // The test-print warning with Abbrechen and Ignorieren: true = Ignorieren.
    std::function<bool(const Message& warnung)> warnung;
    // Shows a message (information or error) until the teacher closes it.
    std::function<void(const Message& meldung)> meldung;
    // The cancel flag set by "Druck abbrechen".
    std::function<bool()> abgebrochen;
};

struct PrintRunSetup {
    TKlasse& klasse; // print counters are raised and NeuAngelegt cleared here
    const SettingsRecord& settings;
    const TTrennliste* trennliste = nullptr;
    bool zensurenGezeigt = false;
    QString zusatztext;
    // The form layout as the designer shows it (form print); the derived
    // placements are applied by the run.
    TFormularLayout layout;
    NamensFolge namensFolge = NamensFolge::NachnameVorname;
    // The class list as shown (klassenlisteMitZaehlern), each entry with the
    // slot of its pupil, and its marked rows.
    QList<KlassenlistenEintrag> klassenliste;
    QList<int> markiert;
};

struct PrintRunResult {
    enum class Ausgang {
        Fertig,                // the run went through (reports may have been refused)
        Abgebrochen,           // cancelled by "Druck abbrechen" or a release answer
        OhneZusatztext,        // the extra text is on but empty: nothing printed
        NachProbedruckWarnung, // the test-print warning was not ignored
        Druckerfehler,         // the printer (or file) refused a job
    };
    Ausgang ausgang = Ausgang::Fertig;
    QList<int> gedruckt;   // slots printed (on the printer or in the written file), in order
    QList<int> verweigert; // slots whose report did not fit
};

class PrintRun {
public:
    PrintRun(Canvas& canvas, DruckZiel ziel, Waiter& waiter, PrintProgress* progress,
             PrintRunCallbacks callbacks);

    // The whole run: checkFirst(), then printChecked().
    PrintRunResult run(PrintRunSetup& setup);
    // The checks before anything is locked or printed: the missing extra
    // text (shown through `meldung`) and the test-print warning. Returns how
    // the run ends when one of them stops it.
    std::optional<PrintRunResult::Ausgang> checkFirst(const PrintRunSetup& setup);
    // The run after the checks: clears NeuAngelegt and prints.
    PrintRunResult printChecked(PrintRunSetup& setup);

    // The job titles of the two modes.
    static QString jobTitle(bool completePrint);
    static Message zusatztextFehlt();
    static Message probedruckWarnung();
    static QString freigabeFrage(const QString& vorname, const QString& nachname);
    static QString naechstesZeugnisFrage();
    // A report the printer did not take: the pupil's name, the printer's
    // reason and, when more reports were to follow, that the run stopped.
    static Message druckerfehler(const Message& failure, const QString& name, bool weitere);
    // A PDF file that was not written: the reason and the reports it held.
    static Message dateifehler(const Message& failure, const QString& namen, int anzahl);
    // The reports whose text did not fit, named in one message after the run.
    static Message passtNicht(const QString& namen, int anzahl);

private:
    struct State;
    bool cancelled() const;
    void pace(const QString& status, int milliseconds);
    void status(const QString& text);
    bool startPage(State& state);
    bool finishPage(State& state);
    // The name of each pupil of the folder as the class list shows it.
    static QHash<int, QString> listenNamen(const TKlasse& klasse, NamensFolge folge);
    static QString namensListe(const QHash<int, QString>& namen, const QList<int>& schueler);

    Canvas& m_canvas;
    DruckZiel m_ziel;
    Waiter& m_waiter;
    PrintProgress* m_progress;
    PrintRunCallbacks m_callbacks;
    bool m_cancelled = false;
};

// The class list as the print window shows it: the entries of the main
// window's class list (namesakes told apart), in its order, each with its
// print count in front when it is not 0 ("2 × [Anna Berg]") and with the
// slot of its pupil.
QList<KlassenlistenEintrag> klassenlisteMitZaehlern(const TKlasse& klasse, NamensFolge folge);
