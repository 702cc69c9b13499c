/*
 * Builds the pupil editor, a tab widget whose ten pages are created once: eight section text
 * pages, a grades page and a courses page. seitenEinrichten picks which pages appear as tabs for a
 * folder, fills the course and variant boxes, and lays out the grade and course fields from
 * KlassenDaten. zeigen loads a TKindMem into the fields with box signals blocked,
 * feldwerteEintragen writes grades, variants and courses back, and leeren empties everything. The
 * twelve combo boxes share one array: indices 0–3 are compulsory courses and 4–7 optional courses
 * on the courses page, and 8–11 are variant boxes on the grades page.
 */
#include "ui/classfolder/SchuelerEditor.h"

#include "core/classfolder/ZensurenPlan.h"
#include "core/classfolder/SectionPages.h"
#include "core/classfolder/ShortHeading.h"
#include "core/common/Zensurtext.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/SectionTextBox.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The same text serves as tooltip and status-bar tip.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// Items of a course or variant box; the text shown stays as it was.
void setItems(QComboBox* box, const QStringList& items) {
    // With signals blocked, neither clearing nor refilling reports a change. Index -1 followed by
    // setEditText keeps the shown text even when the new list lacks it. For example, "Kunst" stays
    // visible after a catalog without "Kunst" is loaded.
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Empty catalog names are skipped, and the line marker is always the last item.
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

SchuelerEditor::SchuelerEditor(QWidget* parent)
    : QTabWidget(parent) {
    setObjectName(QStringLiteral("PageControl1"));
    setDocumentMode(false);
    // The order matters. kurseSeiteAnlegen parents the variant boxes to gradesCanvas, which exists
    // only after zensurenSeiteAnlegen. verbinden needs every array filled.
    abschnittSeitenAnlegen();
    zensurenSeiteAnlegen();
    kurseSeiteAnlegen();
    // Pages not shown for a folder stay hidden children of the editor, so
    // every control can be found by its name at any time.
    for (QWidget* sheet : TabSheet) {
        // Sheets are created without a parent. Here they become children of the editor even while
        // they are not tabs.
        sheet->setParent(this);
        sheet->hide();
    }
    verbinden();
}

void SchuelerEditor::verbinden() {
    for (int i = 0; i < kAbschnitte; ++i) {
        SectionTextBox* memo = Memo[size_t(i)];
        // Each section's index i is captured, so listeners learn which page was clicked.
        connect(memo, &SectionTextBox::clicked, this, [this, i] { emit abschnittGeklickt(i); });
        connect(memo, &SectionTextBox::doubleClicked, this,
                [this, i] { emit abschnittDoppelklick(i); });
        connect(memo, &QPlainTextEdit::textChanged, this, &SchuelerEditor::abschnittGeaendert);
        connect(memo, &SectionTextBox::entered, this, &SchuelerEditor::feldGewechselt);
        connect(memo, &SectionTextBox::left, this, &SchuelerEditor::feldGewechselt);
        connect(memo, &SectionTextBox::spaceTyped, this, &SchuelerEditor::leerzeichen);
        connect(memo, &SectionTextBox::refused, this, &SchuelerEditor::abgelehnt);
        connect(memo, &SectionTextBox::clipboardKey, this, &SchuelerEditor::zwischenablageTaste);
    }
    for (int i = 0; i < kFaecher; ++i) {
        GradeField* field = GradeEdit[size_t(i)];
        // Enter moves to the next visible grade field (the last wraps to the
        // first); a double click to this one or the next visible.
        connect(field, &GradeField::enterPressed, this, [this, i] { zensurFokussieren(i, true); });
        connect(field, &GradeField::doubleClicked, this,
                [this, i] { zensurFokussieren(i, false); });
        connect(field, &GradeField::keyTyped, this, &SchuelerEditor::zensurTaste);
        connect(field, &GradeField::refused, this, &SchuelerEditor::abgelehnt);
    }
    // Enter cycles through all eight course fields whether visible or not: field 7 goes to field
    // 0.
    for (int i = 0; i < 8; ++i) {
        GradeField* field = CourseEdit[size_t(i)];
        connect(field, &GradeField::enterPressed, this, [this, i] {
            GradeField* next = CourseEdit[size_t((i + 1) % 8)];
            next->setFocus();
            next->selectAll();
        });
        // A double click focuses this course field only if it is visible.
        connect(field, &GradeField::doubleClicked, this, [this, i] { kursFokussieren(i); });
        connect(field, &GradeField::keyTyped, this, &SchuelerEditor::zensurTaste);
        connect(field, &GradeField::refused, this, &SchuelerEditor::abgelehnt);
    }
    for (int i = 0; i < 12; ++i) {
        QComboBox* box = ComboBox[size_t(i)];
        // The validator is parented to its box; its refusals are forwarded as abgelehnt.
        auto* validator = new FilterValidator(box);
        connect(validator, &FilterValidator::refused, this, &SchuelerEditor::abgelehnt);
        box->lineEdit()->setValidator(validator);
        // The filter catches the box's focus events, which become feldGewechselt in eventFilter.
        box->installEventFilter(this);
        connect(box, &QComboBox::activated, this, [this, i] { emit auswahlGetroffen(i); });
        // textEdited fires only on typing, not on the setEditText calls in zeigen, leeren or
        // setItems.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, &SchuelerEditor::kursGetippt);
    }
}

bool SchuelerEditor::eventFilter(QObject* watched, QEvent* event) {
    // Only combo boxes are filtered; other watched objects pass straight through.
    if (qobject_cast<QComboBox*>(watched) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The box's own drop-down takes the focus only for a moment.
        if (static_cast<const QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            emit feldGewechselt();
    }
    return QTabWidget::eventFilter(watched, event);
}

void SchuelerEditor::setVornamenQuelle(const std::function<QString()>& quelle) {
    // All eight section boxes share one first-name source.
    for (SectionTextBox* memo : Memo)
        memo->setFirstNameSource(quelle);
}

void SchuelerEditor::abschnittSeitenAnlegen() {
    // Sheet i holds Memo i, so page numbers 1..8 equal array index + 1 (TabSheet1/Memo1 is index
    // 0).
    for (int i = 0; i < 8; ++i) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* memo = new SectionTextBox(sheet);
        memo->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        memo->setMaxLength(Breite::Abschnittstext);
        layout->addWidget(memo);
        TabSheet[size_t(i)] = sheet;
        Memo[size_t(i)] = memo;
    }
}

void SchuelerEditor::zensurenSeiteAnlegen() {
    // Grades: a scrolling page with twenty label/field pairs and the variant boxes.
    auto* grades = new QWidget;
    grades->setObjectName(QStringLiteral("TabSheet9"));
    auto* gradesLayout = new QVBoxLayout(grades);
    gradesLayout->setContentsMargins(0, 0, 0, 0);
    gradesScroll = new QScrollArea(grades);
    gradesScroll->setObjectName(QStringLiteral("ScrollBox1"));
    gradesScroll->setFrameShape(QFrame::NoFrame);
    gradesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradesCanvas = new QWidget;
    gradesCanvas->setObjectName(QStringLiteral("GradesCanvas"));
    gradesScroll->setWidget(gradesCanvas);
    gradesScroll->setWidgetResizable(false);
    gradesLayout->addWidget(gradesScroll);
    // Label100..119 and Edit100..119 belong to subject slots 1..20; slot s uses index s-1.
    for (int i = 0; i < 20; ++i) {
        auto* label = new QLabel(gradesCanvas);
        label->setObjectName(QStringLiteral("Label%1").arg(100 + i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        auto* field = new GradeField(gradesCanvas);
        field->setObjectName(QStringLiteral("Edit%1").arg(100 + i));
        setHint(field, QStringLiteral("Zensur als Ziffer eingeben: 1-6, 0 = nicht erteilt, "
                                      "7 = nicht teilgenommen, 8 = Linie, 9 = kein Druck"));
        GradeLabel[size_t(i)] = label;
        GradeEdit[size_t(i)] = field;
    }
    // The grades sheet is page 9 (index 8); seite and aktiviereSeite rely on this.
    TabSheet[8] = grades;
}

void SchuelerEditor::kurseSeiteAnlegen() {
    // Courses: four compulsory and four optional courses with their grades.
    auto* courses = new QWidget;
    courses->setObjectName(QStringLiteral("TabSheet10"));
    auto* coursesLayout = new QVBoxLayout(courses);
    coursesLayout->setContentsMargins(0, 0, 0, 0);
    coursesScroll = new QScrollArea(courses);
    coursesScroll->setObjectName(QStringLiteral("ScrollBox2"));
    coursesScroll->setFrameShape(QFrame::NoFrame);
    coursesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coursesCanvas = new QWidget;
    coursesCanvas->setObjectName(QStringLiteral("CoursesCanvas"));
    coursesScroll->setWidget(coursesCanvas);
    coursesScroll->setWidgetResizable(false);
    coursesLayout->addWidget(coursesScroll);
    Label4 = new QLabel(coursesCanvas);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(coursesCanvas);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel* title : {Label4, Label5}) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setTextFormat(Qt::PlainText);
    }
    for (int i = 0; i < 12; ++i) {
        // Boxes 1..8 sit on the courses page and 9..12 on the grades canvas.
        QWidget* owner = i < 8 ? coursesCanvas : gradesCanvas;
        auto* box = new QComboBox(owner);
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // Course and variant names are capped at Breite::Name characters.
        box->lineEdit()->setMaxLength(Breite::Name);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        ComboBox[size_t(i)] = box;
        setHint(box,
                i < 8 ? QStringLiteral("Kurs auswählen oder eingeben; /Linie/ entwertet den Kurs")
                      : QStringLiteral("Das Fach dieser Schülerin / dieses Schülers auswählen"));
    }
    for (int i = 0; i < 8; ++i) {
        // Both groups are numbered 1. to 4.; for example, i = 5 shows "2.".
        auto* number = new QLabel(QStringLiteral("%1.").arg(i % 4 + 1), coursesCanvas);
        number->setObjectName(QStringLiteral("CourseNumber%1").arg(i + 1));
        CourseNumber[size_t(i)] = number;
        auto* label = new QLabel(coursesCanvas);
        label->setObjectName(QStringLiteral("Label%1").arg(11 + i));
        // Course labels stay hidden; kurseAnordnen copies each box's text into them.
        label->setVisible(false);
        CourseLabel[size_t(i)] = label;
        auto* field = new GradeField(coursesCanvas);
        field->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        setHint(field, QStringLiteral("Zensur des Kurses"));
        CourseEdit[size_t(i)] = field;
    }
    TabSheet[9] = courses;
}

// --- Pages ---

int SchuelerEditor::seite() const {
    QWidget* current = currentWidget();
    // Returns 1..10 from the position of the current sheet in TabSheet, or 0 when no tab is
    // current.
    for (int i = 0; i < 10; ++i) {
        if (TabSheet[size_t(i)] == current)
            return i + 1;
    }
    return 0;
}

void SchuelerEditor::aktiviereSeite(int seite) {
    // Out-of-range pages are ignored. A sheet that is not currently a tab has index -1 and is not
    // activated.
    if (seite < 1 || seite > 10)
        return;
    const int index = indexOf(TabSheet[size_t(seite - 1)]);
    if (index >= 0)
        setCurrentIndex(index);
}

SectionTextBox* SchuelerEditor::aktiverTextBox() const {
    const int page = seite();
    // Only section pages have a text box; their page number minus one indexes Memo.
    if (!istAbschnittsSeite(page))
        return nullptr;
    return Memo[size_t(page - 1)];
}

void SchuelerEditor::seitenEinrichten(const KlassenDaten& daten, bool untereinander) {
    // m_richtetEin stays set while tabs and boxes are rebuilt, and is cleared before the layout
    // steps.
    m_richtetEin = true;
    {
        // Blocking the editor's own signals keeps the tab rebuild from reporting page changes.
        const QSignalBlocker blocker(this);
        // clear only removes the tabs; the sheets stay children of the editor for the next addTab.
        clear();
        for (const SeitenEintrag& seite : sichtbareSeiten(daten)) {
            QWidget* sheet = TabSheet[size_t(seite.seite - 1)];
            const int index = addTab(sheet, seite.titel);
            setTabToolTip(index, seite.hinweis);
            if (istAbschnittsSeite(seite.seite)) {
                SectionTextBox* memo = Memo[size_t(seite.seite - 1)];
                memo->setToolTip(seite.hinweis);
                memo->setStatusTip(seite.hinweis);
            }
        }
        // Before a folder is open the first page carries the instruction text.
        if (count() == 0)
            addTab(TabSheet[0], ShortHeading(daten.Ueberschrift[0]));
        setCurrentIndex(0);
    }

    // Group g uses ComboBox[8 + g - 1]; for example, group 2 uses ComboBox10. zensurenAnordnen
    // later hides any box whose subject is not placed.
    for (int gruppe = 1; gruppe <= kVariableGruppen; ++gruppe) {
        QComboBox* box = ComboBox[size_t(8 + gruppe - 1)];
        setItems(box, variantenNamen(daten, gruppe));
        box->setVisible(varianteVerwendet(daten, gruppe));
    }
    for (int i = 0; i < 4; ++i) {
        // All four compulsory boxes get the same catalog, and so do the four optional boxes.
        setItems(ComboBox[size_t(i)], katalog(daten.Wahlpflichtkurse));
        setItems(ComboBox[size_t(4 + i)], katalog(daten.WahlfreieKurse));
    }
    Label4->setText(daten.TitelWahlpflicht);
    Label5->setText(daten.TitelWahlfrei);

    // A nonzero ZensurenAlsText puts every grade field into words mode.
    const bool words = daten.ZensurenAlsText != 0;
    for (GradeField* field : GradeEdit)
        field->setWordsMode(words);
    for (GradeField* field : CourseEdit)
        field->setWordsMode(words);
    m_richtetEin = false;
    zensurenSeiteEinrichten(daten, untereinander);
    kurseSeiteEinrichten(daten, untereinander);
}

void SchuelerEditor::zensurenSeiteEinrichten(const KlassenDaten& daten, bool untereinander) {
    // Each new setup starts the grades page scrolled to the top.
    gradesScroll->verticalScrollBar()->setValue(0);
    zensurenAnordnen(daten, untereinander);
}

void SchuelerEditor::zensurenAnordnen(const KlassenDaten& daten, bool untereinander) {
    // The canvas does not resize with the scroll area, so positions are computed from the viewport
    // size.
    const QSize page = gradesScroll->viewport()->size();
    const int feldHoehe = GradeEdit[0]->sizeHint().height();
    const bool kompakt = kompaktesLayout(daten.ZensurenAlsText != 0, page.width(), untereinander);
    const ZensurenPlan plan = zensurenPlan(daten, kompakt);
    const ZensurenGeometrie g = zensurenGeometrie(page.width(), page.height(), feldHoehe,
                                                  linieBreite(GradeEdit[0]), kompakt, plan.zeilen);

    // Tracks which slots the plan placed, so every other label and field can be hidden afterwards.
    std::array<bool, kFaecher> platziert{};
    std::array<bool, kVariableGruppen> varianteGezeigt{};
    QWidget* previous = nullptr;
    for (const ZensurPlatz& platz : plan.plaetze) {
        const int i = platz.slot - 1;
        platziert[size_t(i)] = true;
        const QString name = daten.Faecher[size_t(i)].FachName;
        const int labelEnde = platz.spalte == 0 ? g.labelEndeLinks : g.labelEndeRechts;
        // The vertical position comes from the plan row; for example, row 3 sits at kErsteZeile -
        // 4 + 3 * zeilenHoehe.
        const int top = kErsteZeile - 4 + platz.zeile * g.zeilenHoehe;
        // Column 1 starts 4 px past the middle of the page.
        const int links = platz.spalte == 0 ? 4 : page.width() / 2 + 4;

        QLabel* label = GradeLabel[size_t(i)];
        const QString kurz = ShortHeading(name);
        const int breite = qMax(0, labelEnde - links);
        // The label shows a shortened, elided heading; the full subject name is in its tooltip.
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
            // An empty box is sized for its first item.
            const QString text =
                box->currentText().isEmpty() ? box->itemText(0) : box->currentText();
            // The box gets its text width plus 47 px, at least 80. The room up to the label end
            // caps it, and this cap wins. For example, a 60 px text needs 107 px, but with only 90
            // px of room the box is 90 px wide.
            const int boxBreite =
                qMin(qMax(80, QFontMetrics(box->font()).horizontalAdvance(text) + 23 + 24),
                     labelEnde + 6 - links);
            // The box is right-aligned so that it ends at labelEnde + 6, over the hidden label.
            box->setGeometry(labelEnde + 6 - boxBreite, top, boxBreite, feldHoehe);
            box->setVisible(true);
            label->setVisible(false);
            varianteGezeigt[size_t(gruppe - 1)] = true;
            // Tab order follows the plan: a variant box comes before its grade field.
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
    // Subjects the plan did not place are hidden, label and field together.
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
    // The canvas is at least as tall as the viewport, so a short page does not scroll.
    gradesCanvas->resize(page.width(), qMax(page.height(), g.scrollHoehe + feldHoehe));
}

void SchuelerEditor::kurseSeiteEinrichten(const KlassenDaten& daten, bool untereinander) {
    coursesScroll->verticalScrollBar()->setValue(0);
    kurseAnordnen(daten, untereinander);
}

void SchuelerEditor::kurseAnordnen(const KlassenDaten& daten, bool untereinander) {
    const QSize page = coursesScroll->viewport()->size();
    const int feldHoehe = CourseEdit[0]->sizeHint().height();
    const bool kompakt = kompaktesLayout(daten.ZensurenAlsText != 0, page.width(), untereinander);
    const int zeilenH = zeilenHoehe(feldHoehe, 5, page.height(), true);
    // Compact layouts size the field for the line marker plus 5 px; otherwise it is 150 px wide.
    const int feldBreite = kompakt ? linieBreite(CourseEdit[0]) + 5 : 150;
    const int spaltenBreite = kompakt ? page.width() / 2 : page.width();

    for (int gruppe = 0; gruppe < 2; ++gruppe) {
        // Compact puts the optional courses in the right half. Otherwise both groups stack in one
        // column.
        const int spalteX = kompakt && gruppe == 1 ? page.width() / 2 : 0;
        // Row index of the group title, followed by its four course rows. Stacked group 1 has its
        // title in row 5 and its courses in rows 6–9.
        const int ersteZeile = kompakt || gruppe == 0 ? 0 : 5;
        QLabel* titel = gruppe == 0 ? Label4 : Label5;
        titel->setGeometry(spalteX + 10, kErsteZeile - 4 + ersteZeile * zeilenH,
                           qMax(0, spaltenBreite - 20), feldHoehe);
        const int boxX = spalteX + 34;
        // The box width is clamped to 80..320, and the lower bound wins. For example, a 600 px
        // column with a 150 px field gives 392, which becomes 320.
        const int boxBreite = qMax(80, qMin(320, spaltenBreite - 34 - feldBreite - 24));
        for (int r = 0; r < 4; ++r) {
            const int i = gruppe * 4 + r;
            const int top = kErsteZeile - 4 + (ersteZeile + 1 + r) * zeilenH;
            // The number label is 20 px wide and ends 4 px left of the box.
            CourseNumber[size_t(i)]->setGeometry(boxX - 20 - 4, top, 20, feldHoehe);
            ComboBox[size_t(i)]->setGeometry(boxX, top, boxBreite, feldHoehe);
            CourseEdit[size_t(i)]->setGeometry(boxX + boxBreite + 10, top, feldBreite, feldHoehe);
            CourseLabel[size_t(i)]->setText(ComboBox[size_t(i)]->currentText());
        }
    }
    // Compact needs five rows (a title plus four courses); stacked needs ten.
    const int zeilen = kompakt ? 5 : 10;
    coursesCanvas->resize(page.width(),
                          qMax(page.height(), zeilen * zeilenH + kErsteZeile - 8 + feldHoehe));
    QWidget* previous = nullptr;
    // Tab order runs course 1 to 8, each box followed by its grade field.
    for (int i = 0; i < 8; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(ComboBox[size_t(i)]),
                           static_cast<QWidget*>(CourseEdit[size_t(i)])}) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

// --- The pupil ---

void SchuelerEditor::zeigen(const TKindMem& kind) {
    for (int i = 0; i < kAbschnitte; ++i)
        Memo[size_t(i)]->setRecordText(kind.Abschnitte[size_t(i)].Text);
    for (int i = 0; i < kFaecher; ++i)
        GradeEdit[size_t(i)]->showGrade(kind.Zensuren[size_t(i)]);
    for (int k = 0; k < kVariableGruppen; ++k) {
        QComboBox* box = ComboBox[size_t(8 + k)];
        const QSignalBlocker blocker(box);
        // findText gives -1 for a name not in the list, but setEditText still shows the stored
        // name.
        box->setCurrentIndex(box->findText(kind.Varianten[size_t(k)]));
        box->setEditText(kind.Varianten[size_t(k)]);
    }
    for (int i = 0; i < kKurseJeSchueler; ++i) {
        const std::array<const TWFPZensurenMem*, 2> kurse = {&kind.Wahlpflicht[size_t(i)],
                                                             &kind.Wahlfrei[size_t(i)]};
        for (int gruppe = 0; gruppe < 2; ++gruppe) {
            // Group 0 uses boxes and fields 0–3, group 1 uses 4–7.
            QComboBox* box = ComboBox[size_t(gruppe * 4 + i)];
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(box->findText(kurse[size_t(gruppe)]->Kurs));
            box->setEditText(kurse[size_t(gruppe)]->Kurs);
            CourseEdit[size_t(gruppe * 4 + i)]->showGrade(kurse[size_t(gruppe)]->Zensur);
        }
    }
}

void SchuelerEditor::leeren() {
    for (SectionTextBox* memo : Memo)
        memo->setRecordText(QString());
    for (GradeField* field : GradeEdit)
        field->clear();
    for (GradeField* field : CourseEdit)
        field->clear();
    for (QComboBox* box : ComboBox) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void SchuelerEditor::feldwerteEintragen(TKindMem& kind) const {
    // Variant and course names are stored without surrounding whitespace.
    for (int i = 0; i < kFaecher; ++i)
        kind.Zensuren[size_t(i)] = GradeEdit[size_t(i)]->grade();
    for (int k = 0; k < kVariableGruppen; ++k)
        kind.Varianten[size_t(k)] = ComboBox[size_t(8 + k)]->currentText().trimmed();
    for (int i = 0; i < kKurseJeSchueler; ++i) {
        kind.Wahlpflicht[size_t(i)].Kurs = ComboBox[size_t(i)]->currentText().trimmed();
        kind.Wahlpflicht[size_t(i)].Zensur = CourseEdit[size_t(i)]->grade();
        kind.Wahlfrei[size_t(i)].Kurs = ComboBox[size_t(4 + i)]->currentText().trimmed();
        kind.Wahlfrei[size_t(i)].Zensur = CourseEdit[size_t(4 + i)]->grade();
    }
    kind.updateGewaehlt();
}

// Adds up the record lengths of all eight sections, whether their pages are shown or not.
int SchuelerEditor::zeichenSumme() const {
    int summe = 0;
    for (const SectionTextBox* memo : Memo)
        summe += memo->recordLength();
    return summe;
}

void SchuelerEditor::zensurFokussieren(int index, bool weiter) {
    // The next (or this) visible grade field in the cyclic order 100..119.
    for (int step = 0; step < kFaecher; ++step) {
        // With weiter the search starts after index, otherwise at index itself, and wraps. For
        // example, index 19 with weiter tries 0 first. If no field is visible, nothing changes.
        const int i = (index + (weiter ? step + 1 : step)) % kFaecher;
        GradeField* field = GradeEdit[size_t(i)];
        // Visibility is checked against the canvas, so hidden slots are skipped even while another
        // page is shown.
        if (field->isVisibleTo(gradesCanvas)) {
            field->setFocus();
            field->selectAll();
            return;
        }
    }
}

void SchuelerEditor::kursFokussieren(int index) {
    GradeField* field = CourseEdit[size_t(index)];
    // A hidden course field is not focused.
    if (field->isVisibleTo(coursesCanvas)) {
        field->setFocus();
        field->selectAll();
    }
}
