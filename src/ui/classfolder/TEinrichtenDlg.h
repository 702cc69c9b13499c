#pragma once
// "Zeugnismappe einrichten und bearbeiten": the frame of one class folder on
// three pages. "Allgemein": the eight section headings, class name, school
// year and half-year. "Klassenliste": up to 40 pupils. "Zensuren-Fächerliste"
// (shown while a checked section is headed "Zensuren"): grade display, the
// twenty subjects, variable subjects and courses.
//
// The dialog works on a copy of the whole folder. The caller hands it in
// with setKlasse() before showing the dialog and takes it back with klasse()
// only when abgebrochen() is false afterwards; the checks and questions of
// "&Übernehmen" are those of Einrichten::annehmen. Sub-dialogs (courses,
// variable subjects, order) work on the copy as well. Each page is its own
// widget; tests reach the controls by their object names.

#include "core/classfolder/EinrichtenAnnahme.h"
#include "core/classfolder/Reihenfolge.h"
#include "core/classfolder/TKlasse.h"

#include <QDialog>
#include <QFont>

#include <array>
#include <functional>

class EinrichtenAllgemeinSeite;
class EinrichtenFaecherSeite;
class EinrichtenKlassenlisteSeite;
class Prompter;
class QPushButton;
class QTabWidget;

class TEinrichtenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEinrichtenDlg(Prompter& prompter, QWidget* parent = nullptr);

    // --- Handed in before the dialog is shown ---
    void setKlasse(const TKlasse& klasse) { m_klasse = klasse; }
    // A new folder: the template button is offered.
    void setNeueMappe(bool neu);
    // Directory of the last folder operation (start of the template chooser).
    void setVerzeichnis(const QString& verzeichnis) { m_verzeichnis = verzeichnis; }
    // The character the "#" key types in the class list.
    void setZeichen(const QString& zeichen) { m_zeichen = zeichen; }
    void setListenSchrift(const QFont& schrift);
    // 1 "Allgemein", 2 "Klassenliste", 3 "Zensuren-Fächerliste".
    void setStartSeite(int seite) { m_startSeite = seite; }

    // --- Results ---
    const TKlasse& klasse() const { return m_klasse; }
    bool abgebrochen() const { return m_abgebrochen; }
    QString zeichen() const;
    QFont listenSchrift() const;
    // The page showing when the dialog closed.
    int startSeite() const { return m_startSeite; }
    // Entry k = old position of the section now at position k.
    const AbschnittsFolge& reihenfolge() const { return m_folge; }

    // Runs a sub-dialog modally; tests drive it instead.
    std::function<int(QDialog& dialog)> ausfuehren;
    // Opens the manual at a topic; by default the program's help window.
    std::function<void(const QString& topic)> hilfe;

    // --- Handlers, named after their controls ---
    void Button4Click(); // "&Übernehmen"
    void Button2Click(); // template
    void Button3Click(); // order of sections and subjects
    void Button6Click(); // courses
    void Button7Click(); // variable subjects
    void BitBtn1Click(); // help

    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // Fills the controls; the class list only with `mitListe`.
    void anzeigen(const EinrichtenEingaben& e, bool mitListe);
    EinrichtenEingaben sammeln() const;
    // The grade-block rule: the flag in the copy and the subject page.
    void zensurenRegel();
    void seiteZeigen(EinrichtenSeite seite);
    int aktuelleSeite() const;
    Einrichten::Rueckfragen rueckfragen();

    Prompter& m_prompter;
    TKlasse m_klasse;
    QString m_verzeichnis;
    QString m_zeichen;
    int m_startSeite = 1;
    AbschnittsFolge m_folge{};
    bool m_abgebrochen = true;
    bool m_gezeigt = false;
    int m_anzahlBeimZeigen = 1;

    QTabWidget* PageControl1 = nullptr;
    EinrichtenAllgemeinSeite* m_allgemein = nullptr;       // TabSheet1
    EinrichtenKlassenlisteSeite* m_klassenliste = nullptr; // TabSheet2
    EinrichtenFaecherSeite* m_faecher = nullptr;           // TabSheet3
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
