#include "ui/classfolder/TEinrichtenDlg.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "core/classfolder/VorlageUebernahme.h"
#include "ui/classfolder/EinrichtenAllgemeinSeite.h"
#include "ui/classfolder/EinrichtenFaecherSeite.h"
#include "ui/classfolder/EinrichtenKlassenlisteSeite.h"
#include "ui/classfolder/TFachVarDlg.h"
#include "ui/classfolder/TKursEditDlg.h"
#include "ui/classfolder/TReihenDlg.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSeiteAllgemein = 0;
constexpr int kSeiteKlassenliste = 1;
constexpr int kSeiteFaecher = 2;

} // namespace

TEinrichtenDlg::TEinrichtenDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_prompter(prompter) {
    setObjectName(QStringLiteral("TEinrichtenDlg"));
    setWindowTitle(QStringLiteral("Zeugnismappe einrichten und bearbeiten"));
    ausfuehren = [](QDialog& dialog) {
        return dialog.exec();
    };
    hilfe = [this](const QString& topic) {
        HelpWindow::showTopicFrom(this, topic);
    };
    m_klasse.reset();
    m_folge = Reihenfolge::grundFolge();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_allgemein = new EinrichtenAllgemeinSeite;
    m_klassenliste = new EinrichtenKlassenlisteSeite(m_prompter, m_klasse);
    m_faecher = new EinrichtenFaecherSeite(m_klasse);
    PageControl1->addTab(m_allgemein, QStringLiteral("Allgemein"));
    PageControl1->addTab(m_klassenliste, QStringLiteral("Klassenliste"));
    PageControl1->addTab(m_faecher, QStringLiteral("Zensuren-Fächerliste"));
    connect(m_allgemein, &EinrichtenAllgemeinSeite::abschnitteGeaendert, this,
            &TEinrichtenDlg::zensurenRegel);
    connect(m_allgemein, &EinrichtenAllgemeinSeite::reihenfolgeGewuenscht, this,
            &TEinrichtenDlg::Button3Click);
    connect(m_allgemein, &EinrichtenAllgemeinSeite::vorlageGewuenscht, this,
            &TEinrichtenDlg::Button2Click);
    connect(m_faecher, &EinrichtenFaecherSeite::kurseGewuenscht, this,
            &TEinrichtenDlg::Button6Click);
    connect(m_faecher, &EinrichtenFaecherSeite::variableFaecherGewuenscht, this,
            &TEinrichtenDlg::Button7Click);
    // A page opened goes on with its first field, so the keyboard never has
    // to look for it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
        if (seite == kSeiteKlassenliste)
            m_klassenliste->gridFokussieren();
        else if (seite == kSeiteFaecher)
            m_faecher->erstesFachFokussieren();
        else
            m_allgemein->ersteUeberschriftFokussieren();
    });

    Button4 = dialogKnopf(this, "Button4", QStringLiteral("&Übernehmen"));
    Button5 = dialogKnopf(this, "Button5", QStringLiteral("&Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    connect(Button4, &QPushButton::clicked, this, &TEinrichtenDlg::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TEinrichtenDlg::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TEinrichtenDlg::BitBtn1Click);
    auto* knoepfe = knopfLeiste(BitBtn1, {Button4, Button5});
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(PageControl1);
    aussen->addLayout(knoepfe);
    resize(700, 460);
}

void TEinrichtenDlg::setNeueMappe(bool neu) {
    m_allgemein->setNeueMappe(neu);
}

void TEinrichtenDlg::setListenSchrift(const QFont& schrift) {
    m_klassenliste->setListenSchrift(schrift);
}

QFont TEinrichtenDlg::listenSchrift() const {
    return m_klassenliste->listenSchrift();
}

QString TEinrichtenDlg::zeichen() const {
    return m_klassenliste->zeichen();
}

// ------------------------------------------------------------- showing

void TEinrichtenDlg::showEvent(QShowEvent* event) {
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TEinrichtenDlg::FormShow() {
    m_abgebrochen = true;
    const EinrichtenEingaben e = Einrichten::laden(m_klasse);
    anzeigen(e, true);
    m_anzahlBeimZeigen = int(e.zeilen.size());
    m_klassenliste->zelleWaehlen(1, 1);
    m_folge = Reihenfolge::grundFolge();
    m_klassenliste->zeichenAnzeigen(Einrichten::zeichenAuswahl(), m_zeichen);
    switch (m_startSeite) {
    case 2:
        seiteZeigen(EinrichtenSeite::Klassenliste);
        m_klassenliste->gridFokussieren();
        break;
    case 3:
        seiteZeigen(EinrichtenSeite::Faecher);
        m_faecher->erstesFachFokussieren();
        break;
    default:
        seiteZeigen(EinrichtenSeite::Allgemein);
        m_allgemein->ersteUeberschriftFokussieren();
        break;
    }
}

void TEinrichtenDlg::anzeigen(const EinrichtenEingaben& e, bool mitListe) {
    m_allgemein->anzeigen(e);
    m_faecher->anzeigen(e);
    if (mitListe)
        m_klassenliste->anzeigen(e);
    zensurenRegel();
}

EinrichtenEingaben TEinrichtenDlg::sammeln() const {
    EinrichtenEingaben e;
    m_allgemein->sammeln(e);
    e.faecherSeiteSichtbar = PageControl1->isTabVisible(kSeiteFaecher);
    m_faecher->sammeln(e);
    m_klassenliste->sammeln(e);
    return e;
}

void TEinrichtenDlg::zensurenRegel() {
    const bool gesetzt =
        Einrichten::zensurenAbschnitt(m_allgemein->aktiv(), m_allgemein->ueberschriften());
    m_klasse.Daten.ZensurenAbschnitt = gesetzt ? 1 : 0;
    // Hidden and disabled: Ctrl+Tab passes over disabled pages only.
    PageControl1->setTabVisible(kSeiteFaecher, gesetzt);
    PageControl1->setTabEnabled(kSeiteFaecher, gesetzt);
}

void TEinrichtenDlg::seiteZeigen(EinrichtenSeite seite) {
    switch (seite) {
    case EinrichtenSeite::Allgemein:
        PageControl1->setCurrentIndex(kSeiteAllgemein);
        break;
    case EinrichtenSeite::Klassenliste:
        PageControl1->setCurrentIndex(kSeiteKlassenliste);
        break;
    case EinrichtenSeite::Faecher:
        if (PageControl1->isTabVisible(kSeiteFaecher))
            PageControl1->setCurrentIndex(kSeiteFaecher);
        break;
    }
}

int TEinrichtenDlg::aktuelleSeite() const {
    switch (PageControl1->currentIndex()) {
    case kSeiteKlassenliste:
        return 2;
    case kSeiteFaecher:
        return 3;
    default:
        return 1;
    }
}

// ------------------------------------------------------------- accepting

Einrichten::Rueckfragen TEinrichtenDlg::rueckfragen() {
    Einrichten::Rueckfragen r;
    r.frage = [this](const Message& frage) {
        switch (m_prompter.show(frage, Prompter::Button::Yes | Prompter::Button::No |
                                           Prompter::Button::Cancel)) {
        case Prompter::Answer::Yes:
            return Einrichten::Antwort::Ja;
        case Prompter::Answer::No:
            return Einrichten::Antwort::Nein;
        default:
            return Einrichten::Antwort::Abbrechen;
        }
    };
    r.meldung = [this](const Message& meldung) {
        m_prompter.show(meldung);
    };
    return r;
}

void TEinrichtenDlg::Button4Click() {
    m_klassenliste->editorAbschliessen();
    EinrichtenEingaben e = sammeln();
    const Einrichten::AnnahmeErgebnis ergebnis = Einrichten::annehmen(m_klasse, e, rueckfragen());

    // The controls show what was stored.
    m_allgemein->setKlasse(e.klasse);
    m_klassenliste->zeilenZeigen(e.zeilen);

    if (ergebnis.seite)
        seiteZeigen(*ergebnis.seite);
    if (ergebnis.fachFokus)
        m_faecher->erstesFachFokussieren();
    if (ergebnis.zeile > 0) {
        m_klassenliste->zelleWaehlen(ergebnis.spalte, ergebnis.zeile);
        m_klassenliste->gridFokussieren();
    }
    if (ergebnis.seite == EinrichtenSeite::Allgemein)
        m_allgemein->klasseFokussieren();
    if (ergebnis.angenommen) {
        m_abgebrochen = false;
        accept();
    }
}

void TEinrichtenDlg::reject() {
    if (m_abgebrochen && m_klassenliste->anzahl() > m_anzahlBeimZeigen) {
        const Message frage = Einrichten::abbrechenFrage();
        if (m_prompter.ask(frage.kind, frage.text, Prompter::Button::Yes | Prompter::Button::No) !=
            Prompter::Answer::Yes)
            return;
    }
    QDialog::reject();
}

void TEinrichtenDlg::done(int result) {
    m_startSeite = aktuelleSeite();
    QDialog::done(result);
}

void TEinrichtenDlg::BitBtn1Click() {
    switch (aktuelleSeite()) {
    case 2:
        hilfe(QStringLiteral("klassenlisteeingeben"));
        break;
    case 3:
        hilfe(QStringLiteral("fachereingeben"));
        break;
    default:
        hilfe(QStringLiteral("zeugnismappe"));
        break;
    }
}

// ------------------------------------------------------------- sub-dialogs

void TEinrichtenDlg::Button2Click() {
    Prompter::FileRequest anfrage;
    anfrage.title = VorlageUebernahme::kTitel;
    anfrage.filter = VorlageUebernahme::kFilter;
    anfrage.startDirectory = m_verzeichnis;
    anfrage.defaultSuffix = QStringLiteral("zkd");
    anfrage.mustExist = true;
    const QString pfad = m_prompter.openFile(anfrage);
    if (pfad.isEmpty())
        return;
    QList<Message> meldungen;
    {
        Hourglass hourglass;
        meldungen = VorlageUebernahme::uebernehmen(m_klasse, pfad, [this](const QString& zeile) {
            // The password is typed with the ordinary pointer.
            QGuiApplication::restoreOverrideCursor();
            const std::optional<QString> eingabe = m_prompter.password(zeile);
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            return eingabe;
        });
    }
    for (const Message& meldung : meldungen)
        m_prompter.show(meldung);
    anzeigen(Einrichten::laden(m_klasse), true);
}

void TEinrichtenDlg::Button3Click() {
    const EinrichtenEingaben e = sammeln();
    Einrichten::allgemeinSpeichern(m_klasse, e);
    const std::optional<Einrichten::Antwort> antwort =
        Einrichten::faecherSpeichern(m_klasse, e, rueckfragen());
    if (antwort == Einrichten::Antwort::Ja) {
        seiteZeigen(EinrichtenSeite::Faecher);
        m_faecher->erstesFachFokussieren();
        return;
    }
    if (antwort == Einrichten::Antwort::Abbrechen)
        return;

    TReihenDlg dialog(m_prompter, this);
    dialog.setDaten(m_klasse, e.faecherSeiteSichtbar, m_folge);
    ausfuehren(dialog);
    m_klasse = dialog.klasse();
    m_folge = dialog.folge();
    EinrichtenEingaben neu = e;
    Einrichten::seitenLaden(m_klasse, neu);
    anzeigen(neu, false);
}

void TEinrichtenDlg::Button6Click() {
    TKursEditDlg dialog(this);
    dialog.setDaten(m_klasse.Daten);
    ausfuehren(dialog);
    if (!dialog.abgebrochen())
        m_klasse.Daten = dialog.daten();
}

void TEinrichtenDlg::Button7Click() {
    TFachVarDlg dialog(this);
    dialog.setDaten(m_klasse.Daten);
    ausfuehren(dialog);
    if (!dialog.abgebrochen())
        m_klasse.Daten = dialog.daten();
}
