#pragma once
// "Reihenfolge ändern": the order of the assessment sections and of the
// grade subjects. Every move carries the pupils' texts or grades and, when
// the folder has a form-layout file, the placements on the form;
// "&Übernehmen" writes that file back at once. Cancelling leaves record,
// section order map and layout file as they were handed in.

#include "core/classfolder/Reihenfolge.h"

#include <QDialog>

#include <functional>
#include <memory>

class Prompter;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TReihenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TReihenDlg(Prompter& prompter, QWidget* parent = nullptr);
    ~TReihenDlg() override;

    // The folder, whether its page of subjects is shown, and the section
    // order map so far. Reads the folder's layout file when there is one.
    void setDaten(const TKlasse& klasse, bool faecherSichtbar, const AbschnittsFolge& folge);
    // The record and map: the moved ones after "&Übernehmen", else those
    // handed in.
    const TKlasse& klasse() const { return m_klasse; }
    const AbschnittsFolge& folge() const { return m_folge; }
    bool abgebrochen() const { return m_abgebrochen; }
    // True when the layout file was read and is rewritten on "&Übernehmen".
    bool mitLayout() const;

    std::function<void(const QString& topic)> hilfe;

    void B_GoUpClick();
    void B_GoDownClick();
    void B_GoUp2Click();
    void B_GoDown2Click();
    void B_nachLB3Click();
    void B_nachLB2Click();
    void Button5Click();

    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QPushButton* B_GoUp = nullptr;
    QPushButton* B_GoDown = nullptr;
    QPushButton* B_GoUp2 = nullptr;
    QPushButton* B_GoDown2 = nullptr;
    QPushButton* B_nachLB3 = nullptr;
    QPushButton* B_nachLB2 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    void listenFuellen();
    void knoepfeSetzen();
    // The selected subject 1..20, or 0.
    int gewaehltesFach() const;
    void fachWaehlen(int fach);

    Prompter& m_prompter;
    TKlasse m_klasse;
    AbschnittsFolge m_folge{};
    std::unique_ptr<ReihenfolgeBearbeitung> m_arbeit;
    bool m_abgebrochen = true;
};
