/*
 * Prints the reports of a class. run() applies two checks first, then printChecked() picks the
 * rows, asks the release questions, paces the printer spooler and has either CompletePrint or
 * FormPrint draw each report on the shared canvas, between startPage() and finishPage(). A private
 * State carries the mode, whether a job is open, whether a step failed and, for a PDF file, the
 * slots already on its pages. On a printer each report is its own job and is counted at once. Into
 * a PDF file one job stays open across all reports, and they are counted only after endJob()
 * succeeds once the loop is over.
 */
#include "core/print/PrintRun.h"

#include "core/print/CompletePrint.h"
#include "core/print/FormPrint.h"
#include "core/print/PrintProgress.h"
#include "core/print/ReportContext.h"
#include "core/textblocks/TextFunctions.h"

#include <algorithm>

#include <memory>

namespace {

const QChar kQuote = QLatin1Char('"');

} // namespace

struct PrintRun::State {
    // Taken from the CompletePrint option in printChecked(); startPage() uses it to pick the job
    // title.
    bool complete = true;
    // True between a successful beginJob() and endJob() or abortJob(). For a PDF file it stays
    // true from one report to the next, so startPage() adds a page instead of beginning a job.
    bool jobOpen = false;
    // Set by any step that fails. It ends the loop after the current report and makes the outcome
    // Druckerfehler.
    bool failed = false;
    // Into a PDF file: the reports on the pages so far. They count as printed
    // only once the file has been written.
    QList<int> inFile;
};
PrintRun::PrintRun(Canvas& canvas, DruckZiel ziel, Waiter& waiter, PrintProgress* progress,
                   PrintRunCallbacks callbacks)
    : m_canvas(canvas)
    , m_ziel(ziel)
    , m_waiter(waiter)
    , m_progress(progress)
    , m_callbacks(std::move(callbacks)) {}

QString PrintRun::jobTitle(bool completePrint) {
    return completePrint ? QStringLiteral("Zeugnisse drucken...")
                         : QStringLiteral("Zeugnisse in Formular drucken...");
}

Message PrintRun::zusatztextFehlt() {
    return Message::information(
        QStringLiteral("Sie möchten einen zusätzlichen Text unter das Zeugnis drucken.") + kCR +
        QStringLiteral("Es steht aber kein Text zur Verfügung. Bitte tragen Sie den Text ") + kCR +
        QStringLiteral("auf der Registerkarte ") + kQuote + QStringLiteral("Zusatztext") + kQuote +
        QStringLiteral(" ein. "));
}

Message PrintRun::probedruckWarnung() {
    return Message::warning(
        QStringLiteral("Es wird dringend empfohlen, mindestens einen Probedruck anzufertigen !") +
        kCR + QStringLiteral("Bitte markieren Sie dazu das Feld ") + kQuote +
        QStringLiteral("Probedruck") + kQuote + QStringLiteral(". Dies stellt sicher, ") + kCR +
        QStringLiteral("dass zunächst immer nur ein Zeugnis gedruckt wird.") + kCR + kCR +
        QStringLiteral("Bitte wählen Sie jetzt ") + kQuote + QStringLiteral("Abbrechen") + kQuote +
        QStringLiteral(" !"));
}

QString PrintRun::freigabeFrage(const QString& vorname, const QString& nachname) {
    return QStringLiteral("Soll das Zeugnis von") + kCR + kCR + vorname + QLatin1Char(' ') +
           nachname + kCR + kCR + QStringLiteral("jetzt gedruckt werden ?");
}

QString PrintRun::naechstesZeugnisFrage() {
    return QStringLiteral("Nächstes Zeugnis drucken ?");
}

// Two sources: the run's own flag, which an Abbrechen release answer sets, and the external flag,
// which counts only when that callback is set.
bool PrintRun::cancelled() const {
    return m_cancelled || (m_callbacks.abgebrochen && m_callbacks.abgebrochen());
}

void PrintRun::status(const QString& text) {
    if (m_progress)
        m_progress->status(text);
}

void PrintRun::pace(const QString& text, int milliseconds) {
    status(text);
    // The pauses give a printer spooler one report at a time; a file needs none.
    if (m_ziel == DruckZiel::Drucker && !cancelled())
        m_waiter.wait(milliseconds, [this] { return cancelled(); });
}

// Into an open PDF job a new page is added. Otherwise a job is begun: on a printer for every
// report, into a PDF file only for the first. A failed newPage() also ends in failed = true.
bool PrintRun::startPage(State& state) {
    if (m_ziel == DruckZiel::PdfDatei && state.jobOpen) {
        if (m_canvas.newPage())
            return true;
    } else if (m_canvas.beginJob(jobTitle(state.complete))) {
        state.jobOpen = true;
        return true;
    }
    state.failed = true;
    return false;
}

// A PDF job stays open so the next report becomes a further page. jobOpen is cleared before
// endJob(), so a printer job whose end failed is not ended a second time after the loop.
bool PrintRun::finishPage(State& state) {
    if (m_ziel == DruckZiel::PdfDatei)
        return true;
    state.jobOpen = false;
    if (m_canvas.endJob())
        return true;
    state.failed = true;
    return false;
}

QHash<int, QString> PrintRun::listenNamen(const TKlasse& klasse, NamensFolge folge) {
    // Keyed by slot. If one slot appears in several entries, the later entry overwrites the
    // earlier one.
    QHash<int, QString> namen;
    for (const KlassenlistenEintrag& entry : klassenlistenEintraege(klasse, folge))
        namen.insert(entry.slot, entry.text);
    return namen;
}

QString PrintRun::namensListe(const QHash<int, QString>& namen, const QList<int>& schueler) {
    QStringList names;
    // A slot missing from the hash yields an empty name (QHash::value default).
    for (const int slot : schueler)
        names << namen.value(slot);
    return names.join(kCR);
}

Message PrintRun::druckerfehler(const Message& failure, const QString& name, bool weitere) {
    // Starts from a copy of the device's failure, so its other fields carry over; only the kind
    // and the text are replaced.
    Message message = failure;
    message.kind = Message::Kind::Error;
    message.text = QStringLiteral("Das Zeugnis von ") + name +
                   QStringLiteral(" wurde nicht gedruckt.") + kCR + kCR + failure.text;
    if (weitere)
        message.text += QString(kCR) + kCR +
                        QStringLiteral("Der Druck wurde abgebrochen; die weiteren Zeugnisse "
                                       "wurden nicht gedruckt.");
    return message;
}

Message PrintRun::dateifehler(const Message& failure, const QString& namen, int anzahl) {
    Message message = failure;
    message.kind = Message::Kind::Error;
    // anzahl picks the grammar: 1 gives "Nicht gespeichert wurde das Zeugnis von:", any other
    // count the plural line.
    message.text = failure.text + kCR + kCR +
                   (anzahl == 1 ? QStringLiteral("Nicht gespeichert wurde das Zeugnis von:")
                                : QStringLiteral("Nicht gespeichert wurden die Zeugnisse von:")) +
                   kCR + namen;
    return message;
}

Message PrintRun::passtNicht(const QString& namen, int anzahl) {
    // Builds on CompletePrint's own refusal text and appends the names of every refused pupil.
    Message message = CompletePrint::refusal();
    message.text += QString(kCR) + kCR +
                    (anzahl == 1 ? QStringLiteral("Nicht gedruckt wurde das Zeugnis von:")
                                 : QStringLiteral("Nicht gedruckt wurden die Zeugnisse von:")) +
                    kCR + namen;
    return message;
}

std::optional<PrintRunResult::Ausgang> PrintRun::checkFirst(const PrintRunSetup& setup) {
    const SettingsRecord& settings = setup.settings;
    // This check comes first, so when both conditions hold only the information is shown. An extra
    // text made only of whitespace counts as empty.
    if (settings.printOption(PrintOption::CompletePrint) &&
        settings.printOption(PrintOption::ExtraText) && setup.zusatztext.trimmed().isEmpty()) {
        if (m_callbacks.meldung)
            m_callbacks.meldung(zusatztextFehlt());
        return PrintRunResult::Ausgang::OhneZusatztext;
    }
    if (setup.klasse.Daten.NeuAngelegt && !settings.printOption(PrintOption::TestPrint)) {
        // Without a warning callback the warning counts as not ignored, so the run stops.
        if (!m_callbacks.warnung || !m_callbacks.warnung(probedruckWarnung()))
            return PrintRunResult::Ausgang::NachProbedruckWarnung;
    }
    return std::nullopt;
}

PrintRunResult PrintRun::run(PrintRunSetup& setup) {
    if (const std::optional<PrintRunResult::Ausgang> stop = checkFirst(setup)) {
        PrintRunResult result;
        result.ausgang = *stop;
        return result;
    }
    return printChecked(setup);
}

PrintRunResult PrintRun::printChecked(PrintRunSetup& setup) {
    PrintRunResult result;
    State state;
    const SettingsRecord& settings = setup.settings;
    state.complete = settings.printOption(PrintOption::CompletePrint);
    // Reset here so that an Abbrechen answer from an earlier run on the same object does not stop
    // this one.
    m_cancelled = false;

    const QString zusatztext = setup.zusatztext.trimmed();
    TKlasse& klasse = setup.klasse;
    // Cleared before anything is printed, so later runs do not ask the test-print warning again,
    // even if this run prints nothing.
    klasse.Daten.NeuAngelegt = 0;

    const TFormularLayout layout = setup.layout.withDerivedPlacements();
    const ReportContext context{klasse, settings, setup.trennliste, setup.zensurenGezeigt,
                                zusatztext};
    std::unique_ptr<CompletePrint> completePrint;
    std::unique_ptr<FormPrint> formPrint;
    // Exactly one of the two printers is created. state.complete does not change during the run,
    // so the one left null is never used.
    if (state.complete)
        completePrint = std::make_unique<CompletePrint>(m_canvas, context);
    else
        formPrint = std::make_unique<FormPrint>(m_canvas, context, layout);

    const bool markedOnly = settings.printOption(PrintOption::MarkedOnly);
    const bool release = settings.printOption(PrintOption::ReleaseEach);
    QList<int> rows;
    if (markedOnly) {
        // Sorted and deduplicated so that every row prints once, in class-list order. For example,
        // markiert {5, 2, 5} becomes {2, 5}.
        rows = setup.markiert;
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    } else {
        for (int row = 0; row < setup.klassenliste.size(); ++row)
            rows << row;
    }

    const auto meldung = [this](const Message& message) {
        if (m_callbacks.meldung)
            m_callbacks.meldung(message);
    };
    // Failures name each pupil as the class list does, so namesakes are told
    // apart by their date of birth (or running number).
    const QHash<int, QString> namen = listenNamen(klasse, setup.namensFolge);

    // Becomes true after an Alle answer; the rows after it print without a question.
    bool all = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int row = rows.at(i);
        if (cancelled())
            break;
        // Rows outside the class list and slots outside 1..kMaxSchueler are skipped without a
        // message.
        if (row < 0 || row >= setup.klassenliste.size())
            continue;
        const int slot = setup.klassenliste.at(row).slot;
        if (slot < 1 || slot > kMaxSchueler)
            continue;
        TKindMem& kind = klasse.Kinder[size_t(slot)];
        // The window marks the entry being printed only when all rows are printed.
        if (!markedOnly && m_progress)
            m_progress->entry(row);
        // The marked-only question names the pupil; otherwise the general question is asked.
        // Without a freigabe callback the answer is Ja, so every report prints without being
        // asked.
        if (release && !all) {
            QString frage = naechstesZeugnisFrage();
            if (markedOnly) {
                status(QStringLiteral("Warte auf Freigabe..."));
                frage = freigabeFrage(kind.Vorname, kind.Nachname);
            }
            const FreigabeAntwort answer =
                m_callbacks.freigabe ? m_callbacks.freigabe(frage) : FreigabeAntwort::Ja;
            if (answer == FreigabeAntwort::Abbrechen) {
                m_cancelled = true;
                break;
            }
            all = answer == FreigabeAntwort::Alle;
        }
        pace(QStringLiteral("Bestelle Daten aus Zeugnismappe..."), 2000);
        pace(QStringLiteral("Ordne Daten zu..."), 2000);

        bool printed = false;
        if (state.complete) {
            pace(QStringLiteral("Formatiere Layout für ") + CleanFirstName(kind.Vorname) +
                     QStringLiteral("s Zeugnis..."),
                 2000);
            // The budget is checked before any page starts, so a report that does not fit opens
            // neither a job nor a page; printed stays false.
            const CompletePrint::Budget budget = completePrint->budget(slot);
            if (!budget.fits()) {
                // Named together at the end, so a long run is not held up by
                // one message per report.
                pace(QStringLiteral("Druck wurde abgebrochen..."), 1000);
                result.verweigert << slot;
            } else if (startPage(state)) {
                completePrint->draw(slot, budget, m_progress);
                // printed is true only once the page was finished. For a PDF file finishPage()
                // always succeeds.
                printed = finishPage(state);
                if (printed) {
                    pace(QStringLiteral("Übergebe Druckauftrag an Drucker..."), 2000);
                    if (m_progress)
                        m_progress->progress(0);
                    pace(QStringLiteral("Fertig !"), 2000);
                }
            }
        } else if (startPage(state)) {
            formPrint->draw(slot);
            printed = finishPage(state);
        }
        if (state.failed) {
            // abortJob() throws away the whole file, so the current slot is added to the list
            // first and every report lost, the current one included, is named.
            if (m_ziel == DruckZiel::PdfDatei) {
                // A file that cannot take the next page is not written at all.
                m_canvas.abortJob();
                state.jobOpen = false;
                state.inFile << slot;
                meldung(dateifehler(m_canvas.failure(), namensListe(namen, state.inFile),
                                    int(state.inFile.size())));
            } else {
                // weitere is true when rows follow in the list. For example, a failure at i = 0 of
                // 3 rows reports that the run stopped.
                meldung(druckerfehler(m_canvas.failure(), namen.value(slot), i + 1 < rows.size()));
            }
            break;
        }
        if (printed) {
            // A printer report counts at once. A PDF report waits in inFile until the file has
            // been written.
            if (m_ziel == DruckZiel::PdfDatei) {
                state.inFile << slot;
            } else {
                ++kind.DruckAnzahl;
                result.gedruckt << slot;
            }
        }
        // Runs for every row that got this far, refused reports included.
        pace(QStringLiteral("Warte auf o.k. vom Drucker..."), 7000);
    }

    // Only a PDF job can still be open here, because finishPage() closes every printer job and a
    // failed PDF page aborts the file.
    if (state.jobOpen) {
        state.jobOpen = false;
        if (m_canvas.endJob()) {
            for (const int slot : state.inFile) {
                ++klasse.Kinder[size_t(slot)].DruckAnzahl;
                result.gedruckt << slot;
            }
        } else {
            state.failed = true;
            meldung(dateifehler(m_canvas.failure(), namensListe(namen, state.inFile),
                                int(state.inFile.size())));
        }
    }
    // The refused reports are named once, even after a cancellation or a failure.
    if (!result.verweigert.isEmpty())
        meldung(passtNicht(namensListe(namen, result.verweigert), int(result.verweigert.size())));
    status(QString());
    if (m_progress)
        m_progress->progress(0);
    // A failure outranks a cancellation. When neither happened, the default Fertig stands.
    if (state.failed)
        result.ausgang = PrintRunResult::Ausgang::Druckerfehler;
    else if (cancelled())
        result.ausgang = PrintRunResult::Ausgang::Abgebrochen;
    return result;
}

QList<KlassenlistenEintrag> klassenlisteMitZaehlern(const TKlasse& klasse, NamensFolge folge) {
    QList<KlassenlistenEintrag> entries = klassenlistenEintraege(klasse, folge);
    for (KlassenlistenEintrag& entry : entries) {
        // DruckAnzahl 2 turns the entry text "Anna Berg" into "2 × [Anna Berg]"; a count of 0
        // leaves the text as it is.
        const int anzahl = klasse.Kinder.at(size_t(entry.slot)).DruckAnzahl;
        if (anzahl != 0)
            entry.text = QStringLiteral("%1 × [%2]").arg(anzahl).arg(entry.text);
    }
    return entries;
}
