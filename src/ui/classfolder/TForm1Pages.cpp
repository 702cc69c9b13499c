// TForm1: the pages of the pupil editor, laid out from the open folder.
#include "ui/shell/TForm1.h"

#include "ui/classfolder/SchuelerEditor.h"

int TForm1::activePageNumber() const {
    return m_editor->seite();
}

void TForm1::activatePage(int page) {
    m_editor->aktiviereSeite(page);
}

SectionTextBox* TForm1::activeTextBox() const {
    return m_editor->aktiverTextBox();
}

// Commands go to MemoX when it was the last box clicked (m_middleFocus). Otherwise they go to the
// active page's text box, which may be null.
SectionTextBox* TForm1::commandTextBox() const {
    if (m_middleFocus)
        return MemoX;
    return activeTextBox();
}

void TForm1::LayoutSectionPages() {
    // The stacked-grades setting is read again on every layout call, so a changed setting applies
    // at the next layout.
    m_editor->seitenEinrichten(m_mappe.Klasse.Daten, m_settings.gradesStacked());
    syncSeite();
}

void TForm1::LayoutGradesPage() {
    m_editor->zensurenSeiteEinrichten(m_mappe.Klasse.Daten, m_settings.gradesStacked());
}

void TForm1::LayoutCoursesPage() {
    m_editor->kurseSeiteEinrichten(m_mappe.Klasse.Daten, m_settings.gradesStacked());
}
