// Hauptfenster: the pages of the pupil editor, laid out from the open folder.
#include "ui/shell/Hauptfenster.h"

#include "ui/classfolder/SchuelerEditor.h"

int Hauptfenster::activePageNumber() const {
    return m_editor->seite();
}

void Hauptfenster::activatePage(int page) {
    m_editor->aktiviereSeite(page);
}

SectionTextBox* Hauptfenster::activeTextBox() const {
    return m_editor->aktiverTextBox();
}

// After MemoX was clicked (m_middleFocus set), the clipboard and editing commands act on MemoX;
// otherwise they act on the active page's text box.
SectionTextBox* Hauptfenster::commandTextBox() const {
    if (m_middleFocus)
        return MemoX;
    return activeTextBox();
}

void Hauptfenster::LayoutSectionPages() {
    // The session's page is synced after the rebuild so it matches the page the editor now shows.
    m_editor->seitenEinrichten(m_mappe.Klasse.Daten, m_settings.gradesStacked());
    syncSeite();
}

void Hauptfenster::LayoutGradesPage() {
    m_editor->zensurenSeiteEinrichten(m_mappe.Klasse.Daten, m_settings.gradesStacked());
}

void Hauptfenster::LayoutCoursesPage() {
    m_editor->kurseSeiteEinrichten(m_mappe.Klasse.Daten, m_settings.gradesStacked());
}
