#include "ui/printing/PrintWindowFixture.h"

#include "ui/printing/SchriftKnopf.h"

#include <QListWidget>

SchriftKnopf* schriftKnopf(const QWidget& fenster, PrintFont font) {
    return kontrolle<SchriftKnopf>(fenster,
                                   QStringLiteral("SB_Schrift") + QString::number(int(font)));
}

void PrintWindowFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
}

void PrintWindowFixture::TearDown() {
    m_window.reset();
}

TKlasse PrintWindowFixture::klasse() {
    TKlasse k;
    k.reset();
    KlassenDaten& d = k.Daten;
    d.Klasse = QStringLiteral("3b");
    d.Schuljahr = QStringLiteral("2023-24");
    d.ErstesHalbjahr = 0;
    d.Ort = QStringLiteral("Hamburg");
    d.Datum = QStringLiteral("12.07.2024");
    d.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
    d.Ueberschrift = {QStringLiteral("Arbeitsverhalten"),
                      QStringLiteral("Sozialverhalten"),
                      QStringLiteral("Zensuren"),
                      QString(),
                      QString(),
                      QString(),
                      QString(),
                      QString()};
    d.ZensurenAbschnitt = 1;
    d.GeburtsortVerwenden = 1;
    d.NeuAngelegt = 0;
    for (auto& fach : d.Faecher)
        fach = TFach();
    d.Faecher[0] = {1, QStringLiteral("Deutsch")};
    d.Faecher[1] = {1, QStringLiteral("Mathematik")};
    d.Faecher[10] = {1, QStringLiteral("Sport")};
    d.FormularDatei.clear();
    d.ZusatztextDatei.clear();
    const struct {
        const char* vorname;
        const char* nachname;
        const char* ort;
    } kinder[] = {
        {"Jonas", "Berg", "Kiel"}, {"Anna", "Adler", "Lübeck"}, {"Carla", "Cordes", "Hamburg"}};
    d.SchuelerAnzahl = 3;
    for (int i = 0; i < 3; ++i) {
        TKindMem& kind = k.Kinder[size_t(i + 1)];
        kind.Belegt = 1;
        kind.Vorname = QString::fromUtf8(kinder[i].vorname);
        kind.Nachname = QString::fromUtf8(kinder[i].nachname);
        kind.Weiblich = i > 0;
        kind.Geburtsdatum = QStringLiteral("0%1.03.2015").arg(i + 1);
        kind.Geburtsort = QString::fromUtf8(kinder[i].ort);
        kind.Abschnitte[0].Text = QStringLiteral("# arbeitet sorgfältig und ausdauernd.");
        kind.Abschnitte[1].Text = QStringLiteral("# ist hilfsbereit.");
        kind.Zensuren[0] = QStringLiteral("2");
        kind.Zensuren[1] = QStringLiteral("3");
        kind.Zensuren[10] = QStringLiteral("1");
    }
    return k;
}

SettingsRecord PrintWindowFixture::settings() {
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
    env.hilfe = [this](const QString& topic) {
        m_helpTopics << topic;
    };
    env.heute = QDate(2024, 7, 1);
    return env;
}

TFormularPrinter& PrintWindowFixture::open(const TKlasse& k, const SettingsRecord& s,
                                           bool zensurenGezeigt) {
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

void PrintWindowFixture::select(int code) {
    m_window->selectField(code);
    ASSERT_EQ(m_window->feldCode(), code);
}
