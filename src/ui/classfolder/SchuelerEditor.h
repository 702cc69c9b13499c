#pragma once
// The pupil editor of the main window (PageControl1): one page per section
// in use (TabSheet1..TabSheet8 with the text boxes Memo1..Memo8), the grades
// page (TabSheet9: Edit100..Edit119 with their labels, the variant boxes
// ComboBox9..ComboBox12) and the courses page (TabSheet10: ComboBox1..
// ComboBox8 with the grade fields Edit1..Edit8).
//
// It shows a pupil record and gives back what the controls hold; the pages
// are laid out from the class data. It changes no document: it reports what
// the teacher does by signals, and the window hands what it gives back to
// the session. Enter and double click in the grade fields move the focus
// here.

#include "core/classfolder/TKlasse.h"
#include "ui/classfolder/SectionTextBox.h"

#include <QTabWidget>

#include <array>
#include <functional>

class GradeField;
class QComboBox;
class QLabel;
class QScrollArea;

class SchuelerEditor : public QTabWidget {
    Q_OBJECT
public:
    explicit SchuelerEditor(QWidget* parent = nullptr);

    // --- Pages ---
    // 1..8 section pages, 9 grades, 10 courses, 0 none.
    int seite() const;
    void aktiviereSeite(int seite);
    // The text box of the open section page, or nothing on other pages.
    SectionTextBox* aktiverTextBox() const;
    // Pages, captions, hints, variant and course choices from the class
    // data; the first page becomes the open one (without a page-change
    // signal). `untereinander`: the option to show grades one below the other.
    void seitenEinrichten(const KlassenDaten& daten, bool untereinander);
    void zensurenSeiteEinrichten(const KlassenDaten& daten, bool untereinander);
    void kurseSeiteEinrichten(const KlassenDaten& daten, bool untereinander);
    // The pages are being laid out: page changes are no user's.
    bool richtetEin() const { return m_richtetEin; }

    // --- The pupil ---
    // The controls show `kind`.
    void zeigen(const TKindMem& kind);
    // Every control empty.
    void leeren();
    // `basis` with what the controls hold; `abschnittText(i)` gives the
    // text of section box i (0..7) as the record is to hold it.
    template <typename TextVon> TKindMem ausFeldern(TKindMem basis, TextVon abschnittText) const {
        for (int i = 0; i < kAbschnitte; ++i)
            basis.Abschnitte[size_t(i)].Text = abschnittText(i);
        feldwerteEintragen(basis);
        return basis;
    }
    // Sum of the stored lengths of the eight section texts.
    int zeichenSumme() const;

    // The "#" key of the section boxes inserts the name this gives.
    void setVornamenQuelle(const std::function<QString()>& quelle);

    // Focus to the grade field `index` (0..19) or the next visible one in
    // the cyclic order; `weiter`: start after it.
    void zensurFokussieren(int index, bool weiter);
    // Focus to the course grade field `index` (0..7) when it is visible.
    void kursFokussieren(int index);

    // --- The controls, by their object names ---
    std::array<QWidget*, 10> TabSheet{};     // TabSheet1..TabSheet10
    std::array<SectionTextBox*, 8> Memo{};   // Memo1..Memo8
    std::array<GradeField*, 20> GradeEdit{}; // Edit100..Edit119
    std::array<QLabel*, 20> GradeLabel{};    // Label100..Label119
    std::array<QComboBox*, 12> ComboBox{};   // ComboBox1..ComboBox12
    std::array<GradeField*, 8> CourseEdit{}; // Edit1..Edit8
    std::array<QLabel*, 8> CourseLabel{};    // Label11..Label18
    std::array<QLabel*, 8> CourseNumber{};   // "1." .. "4." of both groups
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QScrollArea* gradesScroll = nullptr;
    QWidget* gradesCanvas = nullptr;
    QScrollArea* coursesScroll = nullptr;
    QWidget* coursesCanvas = nullptr;

signals:
    // A section box (0..7) was clicked, double-clicked, or its text changed.
    void abschnittGeklickt(int index);
    void abschnittDoppelklick(int index);
    void abschnittGeaendert();
    // A section box, course or variant box was entered or left: the moments
    // an undo step is taken.
    void feldGewechselt();
    // A blank typed into a section box (also the one after a "#" name).
    void leerzeichen();
    // Characters refused in any field of the editor.
    void abgelehnt(const QString& zeichen);
    // Cut, copy or paste key in a section box.
    void zwischenablageTaste(SectionTextBox::ClipboardKey taste);
    // Any key but Enter in a grade or course grade field.
    void zensurTaste();
    // An entry chosen in ComboBox1..12 (`index` 0..11), or a name typed.
    void auswahlGetroffen(int index);
    void kursGetippt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void verbinden();
    void abschnittSeitenAnlegen();
    void zensurenSeiteAnlegen();
    void kurseSeiteAnlegen();
    void feldwerteEintragen(TKindMem& kind) const;
    void zensurenAnordnen(const KlassenDaten& daten, bool untereinander);
    void kurseAnordnen(const KlassenDaten& daten, bool untereinander);

    bool m_richtetEin = false;
};
