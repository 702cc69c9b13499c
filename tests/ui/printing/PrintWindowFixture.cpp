/*
 * Builds the print window under test and its surroundings: a class folder of three pupils, default
 * settings with the test print and marked-only printing off and names shown surname first, and an
 * environment that hands the window the scripted prompter, the recording waiter, the fake printer,
 * the temporary settings folder, a help hook and a fixed date. open() builds a new window on
 * copies of the folder and settings each time, replacing any earlier one, and TearDown destroys it
 * while the fixture's fakes still exist. directoryTexts() and select() work on the field directory
 * of the open window, so they need open() first.
 */
#include "ui/printing/PrintWindowFixture.h"

#include "support/MappenBauer.h"
#include "ui/printing/SchriftKnopf.h"

#include <QListWidget>

// The button's object name is "SB_Schrift" followed by the font's number.
SchriftKnopf* schriftKnopf(const QWidget& fenster, PrintFont font) {
    return kontrolle<SchriftKnopf>(fenster,
                                   QStringLiteral("SB_Schrift") + QString::number(int(font)));
}

void PrintWindowFixture::SetUp() {
    // The settings folder of every window lies in this temporary folder, so the test cannot go on
    // without it.
    ASSERT_TRUE(m_dir.isValid());
}

void PrintWindowFixture::TearDown() {
    m_window.reset();
}

// The builder collects the class, its sections and subjects, and each pupil; returning it yields
// the TKlasse.
TKlasse PrintWindowFixture::klasse() {
    MappenBauer mappe;
    mappe.klasse(QStringLiteral("3b"))
        .schuljahr(QStringLiteral("2023-24"), false)
        .ortUndDatum(QStringLiteral("Hamburg"), QStringLiteral("12.07.2024"))
        .abschnitte({QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                     QStringLiteral("Zensuren")})
        .zensurenAbschnitt()
        .geburtsortVerwenden()
        .faecher({QStringLiteral("Deutsch"), QStringLiteral("Mathematik")})
        .fach(10, QStringLiteral("Sport"));
    const struct {
        const char* vorname;
        const char* nachname;
        const char* ort;
    } kinder[] = {
        {"Jonas", "Berg", "Kiel"}, {"Anna", "Adler", "Lübeck"}, {"Carla", "Cordes", "Hamburg"}};
    // Berg is added first and is the only boy; the births run 01.03.2015, 02.03.2015 and
    // 03.03.2015 after i + 1, and every pupil gets the same two texts and grades.
    for (int i = 0; i < 3; ++i) {
        mappe
            .schueler(QString::fromUtf8(kinder[i].vorname), QString::fromUtf8(kinder[i].nachname),
                      i > 0 ? Geschlecht::w : Geschlecht::m)
            .geboren(QStringLiteral("0%1.03.2015").arg(i + 1), QString::fromUtf8(kinder[i].ort))
            .text(0, QStringLiteral("# arbeitet sorgfältig und ausdauernd."))
            .text(1, QStringLiteral("# ist hilfsbereit."))
            .zensuren({QStringLiteral("2"), QStringLiteral("3")})
            .zensur(10, QStringLiteral("1"));
    }
    return mappe;
}

SettingsRecord PrintWindowFixture::settings() {
    // Starts from the defaults for a folder that does not exist, then fixes the options that the
    // tests expect to be off.
    SettingsRecord s = SettingsRecord::defaults(QStringLiteral("/nicht/vorhanden"));
    s.setPrintOption(PrintOption::TestPrint, false);
    s.setPrintOption(PrintOption::MarkedOnly, false);
    s.setNamensFolge(NamensFolge::NachnameVorname);
    return s;
}

TFormularPrinter::Environment PrintWindowFixture::environment() {
    TFormularPrinter::Environment env;
    env.prompter = &m_prompter;
    env.waiter = &m_waiter;
    env.drucker = &m_drucker;
    env.settingsDir = m_dir.path();
    // Help requests are only collected in m_helpTopics, so a test can check which topic was asked
    // for.
    env.hilfe = [this](const QString& topic) {
        m_helpTopics << topic;
    };
    // A fixed day keeps date-dependent output the same on every run.
    env.heute = QDate(2024, 7, 1);
    return env;
}

TFormularPrinter& PrintWindowFixture::open(const TKlasse& k, const SettingsRecord& s,
                                           bool zensurenGezeigt) {
    // Assigning the new window destroys the one opened before.
    m_window =
        std::make_unique<TFormularPrinter>(environment(), k, s, TTrennliste(), zensurenGezeigt);
    return *m_window;
}

QStringList PrintWindowFixture::directoryTexts() const {
    QStringList texts;
    auto* liste = kontrolle<QListWidget>(*m_window, "ListBoxFelder");
    for (int row = 0; row < liste->count(); ++row)
        texts << liste->item(row)->text();
    return texts;
}

// Selects through the window's own method, then checks that the selected field code is the one
// asked for.
void PrintWindowFixture::select(int code) {
    m_window->selectField(code);
    ASSERT_EQ(m_window->feldCode(), code);
}
