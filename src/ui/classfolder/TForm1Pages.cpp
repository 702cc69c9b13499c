// TForm1: the section pages, the grades page and the courses page.
#include "ui/shell/TForm1.h"

#include "core/classfolder/SectionPages.h"
#include "core/classfolder/ShortHeading.h"
#include "core/classfolder/ZensurenPlan.h"
#include "core/common/Zensurtext.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/SectionTextBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Items of a course or variant box; the text shown stays as it was.
void setItems(QComboBox* box, const QStringList& items) {
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

QStringList katalog(const std::array<QString, kKurseImKatalog>& kurse) {
    QStringList namen;
    for (const QString& kurs : kurse) {
        if (!kurs.isEmpty())
            namen << kurs;
    }
    namen << kLinieMarker;
    return namen;
}

// Room a field needs for "/Linie/" in its own font, frame included.
int linieBreite(const QWidget* field) {
    return QFontMetrics(field->font()).horizontalAdvance(kLinieMarker) + 12;
}

} // namespace

int TForm1::activePageNumber() const {
    QWidget* current = PageControl1->currentWidget();
    for (int i = 0; i < 10; ++i) {
        if (TabSheet[size_t(i)] == current)
            return i + 1;
    }
    return 0;
}

void TForm1::activatePage(int page) {
    if (page < 1 || page > 10)
        return;
    const int index = PageControl1->indexOf(TabSheet[size_t(page - 1)]);
    if (index >= 0)
        PageControl1->setCurrentIndex(index);
}

SectionTextBox* TForm1::activeTextBox() const {
    const int page = activePageNumber();
    if (!istAbschnittsSeite(page))
        return nullptr;
    return Memo[size_t(page - 1)];
}

SectionTextBox* TForm1::commandTextBox() const {
    if (m_middleFocus)
        return MemoX;
    return activeTextBox();
}

void TForm1::LayoutSectionPages() {
    const KlassenDaten& daten = m_mappe.Klasse.Daten;
    m_layingOutPages = true;
    {
        const QSignalBlocker blocker(PageControl1);
        PageControl1->clear();
        for (const SeitenEintrag& seite : sichtbareSeiten(daten)) {
            QWidget* sheet = TabSheet[size_t(seite.seite - 1)];
            const int index = PageControl1->addTab(sheet, seite.titel);
            PageControl1->setTabToolTip(index, seite.hinweis);
            if (istAbschnittsSeite(seite.seite)) {
                SectionTextBox* memo = Memo[size_t(seite.seite - 1)];
                memo->setToolTip(seite.hinweis);
                memo->setStatusTip(seite.hinweis);
            }
        }
        // Before a folder is open the first page carries the instruction text.
        if (PageControl1->count() == 0)
            PageControl1->addTab(TabSheet[0], ShortHeading(daten.Ueberschrift[0]));
        PageControl1->setCurrentIndex(0);
    }

    for (int gruppe = 1; gruppe <= kVariableGruppen; ++gruppe) {
        QComboBox* box = ComboBox[size_t(8 + gruppe - 1)];
        setItems(box, variantenNamen(daten, gruppe));
        box->setVisible(varianteVerwendet(daten, gruppe));
    }
    for (int i = 0; i < 4; ++i) {
        setItems(ComboBox[size_t(i)], katalog(daten.Wahlpflichtkurse));
        setItems(ComboBox[size_t(4 + i)], katalog(daten.WahlfreieKurse));
    }
    Label4->setText(daten.TitelWahlpflicht);
    Label5->setText(daten.TitelWahlfrei);

    const bool words = daten.ZensurenAlsText != 0;
    for (GradeField* field : GradeEdit)
        field->setWordsMode(words);
    for (GradeField* field : CourseEdit)
        field->setWordsMode(words);
    m_layingOutPages = false;
    LayoutGradesPage();
    LayoutCoursesPage();
}

void TForm1::LayoutGradesPage() {
    gradesScroll->verticalScrollBar()->setValue(0);
    layoutGradesPageNow();
}

void TForm1::layoutGradesPageNow() {
    const KlassenDaten& daten = m_mappe.Klasse.Daten;
    const QSize page = gradesScroll->viewport()->size();
    const int feldHoehe = GradeEdit[0]->sizeHint().height();
    const bool kompakt =
        kompaktesLayout(daten.ZensurenAlsText != 0, page.width(), m_settings.gradesStacked());
    const ZensurenPlan plan = zensurenPlan(daten, kompakt);
    const ZensurenGeometrie g = zensurenGeometrie(page.width(), page.height(), feldHoehe,
                                                  linieBreite(GradeEdit[0]), kompakt, plan.zeilen);

    std::array<bool, kFaecher> platziert{};
    std::array<bool, kVariableGruppen> varianteGezeigt{};
    QWidget* previous = nullptr;
    for (const ZensurPlatz& platz : plan.plaetze) {
        const int i = platz.slot - 1;
        platziert[size_t(i)] = true;
        const QString name = daten.Faecher[size_t(i)].FachName;
        const int labelEnde = platz.spalte == 0 ? g.labelEndeLinks : g.labelEndeRechts;
        const int top = kErsteZeile - 4 + platz.zeile * g.zeilenHoehe;
        const int links = platz.spalte == 0 ? 4 : page.width() / 2 + 4;

        QLabel* label = GradeLabel[size_t(i)];
        const QString kurz = ShortHeading(name);
        const int breite = qMax(0, labelEnde - links);
        label->setText(QFontMetrics(label->font()).elidedText(kurz, Qt::ElideRight, breite));
        label->setToolTip(name);
        label->setGeometry(links, top, breite, feldHoehe);

        GradeField* field = GradeEdit[size_t(i)];
        field->setGeometry(labelEnde + 10, top, g.feldBreite, feldHoehe);
        field->setVisible(true);

        const int gruppe = variantenGruppe(name);
        if (gruppe > 0) {
            // The pupil's variant is chosen in a box over the label.
            QComboBox* box = ComboBox[size_t(8 + gruppe - 1)];
            const QString text =
                box->currentText().isEmpty() ? box->itemText(0) : box->currentText();
            const int boxBreite =
                qMin(qMax(80, QFontMetrics(box->font()).horizontalAdvance(text) + 23 + 24),
                     labelEnde + 6 - links);
            box->setGeometry(labelEnde + 6 - boxBreite, top, boxBreite, feldHoehe);
            box->setVisible(true);
            label->setVisible(false);
            varianteGezeigt[size_t(gruppe - 1)] = true;
            if (previous)
                QWidget::setTabOrder(previous, box);
            previous = box;
        } else {
            label->setVisible(true);
        }
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
    for (int i = 0; i < kFaecher; ++i) {
        if (!platziert[size_t(i)]) {
            GradeLabel[size_t(i)]->setVisible(false);
            GradeEdit[size_t(i)]->setVisible(false);
        }
    }
    for (int k = 0; k < kVariableGruppen; ++k) {
        if (!varianteGezeigt[size_t(k)])
            ComboBox[size_t(8 + k)]->setVisible(false);
    }
    gradesCanvas->resize(page.width(), qMax(page.height(), g.scrollHoehe + feldHoehe));
}

void TForm1::LayoutCoursesPage() {
    coursesScroll->verticalScrollBar()->setValue(0);
    layoutCoursesPageNow();
}

void TForm1::layoutCoursesPageNow() {
    const KlassenDaten& daten = m_mappe.Klasse.Daten;
    const QSize page = coursesScroll->viewport()->size();
    const int feldHoehe = CourseEdit[0]->sizeHint().height();
    const bool kompakt =
        kompaktesLayout(daten.ZensurenAlsText != 0, page.width(), m_settings.gradesStacked());
    const int zeilenH = zeilenHoehe(feldHoehe, 5, page.height(), true);
    const int feldBreite = kompakt ? linieBreite(CourseEdit[0]) + 5 : 150;
    const int spaltenBreite = kompakt ? page.width() / 2 : page.width();

    for (int gruppe = 0; gruppe < 2; ++gruppe) {
        const int spalteX = kompakt && gruppe == 1 ? page.width() / 2 : 0;
        const int ersteZeile = kompakt || gruppe == 0 ? 0 : 5;
        QLabel* titel = gruppe == 0 ? Label4 : Label5;
        titel->setGeometry(spalteX + 10, kErsteZeile - 4 + ersteZeile * zeilenH,
                           qMax(0, spaltenBreite - 20), feldHoehe);
        const int boxX = spalteX + 34;
        const int boxBreite = qMax(80, qMin(320, spaltenBreite - 34 - feldBreite - 24));
        for (int r = 0; r < 4; ++r) {
            const int i = gruppe * 4 + r;
            const int top = kErsteZeile - 4 + (ersteZeile + 1 + r) * zeilenH;
            CourseNumber[size_t(i)]->setGeometry(boxX - 20 - 4, top, 20, feldHoehe);
            ComboBox[size_t(i)]->setGeometry(boxX, top, boxBreite, feldHoehe);
            CourseEdit[size_t(i)]->setGeometry(boxX + boxBreite + 10, top, feldBreite, feldHoehe);
            CourseLabel[size_t(i)]->setText(ComboBox[size_t(i)]->currentText());
        }
    }
    const int zeilen = kompakt ? 5 : 10;
    coursesCanvas->resize(page.width(),
                          qMax(page.height(), zeilen * zeilenH + kErsteZeile - 8 + feldHoehe));
    QWidget* previous = nullptr;
    for (int i = 0; i < 8; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(ComboBox[size_t(i)]),
                           static_cast<QWidget*>(CourseEdit[size_t(i)])}) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}
