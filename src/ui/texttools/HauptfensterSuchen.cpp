// Hauptfenster: find and replace in the section texts (the Suchen menu).
// The search itself and its state are the session's (Textsuche); the
// window opens the dialogs, hands the search the pupil as the controls
// hold it, and shows the pupil, page and match each step arrives at.
#include "ui/shell/Hauptfenster.h"

#include "core/classfolder/SectionPages.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/textblocks/TextBoxState.h"
#include "ui/texttools/Ersetzdialog.h"
#include "ui/texttools/Suchdialog.h"
#include "ui/texttools/TErsetzenDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QTextCursor>

// The three scope actions form one exclusive group, so checking one unchecks the others, and the
// session's scope is what decides which one is checked.
void Hauptfenster::connectSuchen() {
    connect(Suchen2, &QAction::triggered, this, &Hauptfenster::Suchen2Click);
    connect(Ersetzen1, &QAction::triggered, this, &Hauptfenster::Ersetzen1Click);
    connect(Suchewiederholen1, &QAction::triggered, this, &Hauptfenster::Suchewiederholen1Click);

    auto* bereiche = new QActionGroup(this);
    bereiche->setExclusive(true);
    const std::pair<QAction*, SearchScope> eintraege[] = {{M_TextSearch, SearchScope::TextBox},
                                                          {M_SchulerSearch, SearchScope::Pupil},
                                                          {M_MappeSearch, SearchScope::Folder}};
    for (const auto& [eintrag, bereich] : eintraege) {
        bereiche->addAction(eintrag);
        // Each action sets its own scope, copied into the lambda, and setSuchbereich then sets all
        // three checks from the session again.
        connect(eintrag, &QAction::triggered, this, [this, b = bereich] { setSuchbereich(b); });
    }
    // The checks start from the session's scope, not from the actions' own checked state.
    suchbereichZeigen();

    // Both dialogs are made once and kept for the window's lifetime; both "weitersuchen" signals
    // lead to suchenStarten, and only the replace dialog leads to ersetzenStarten.
    m_suchdialog = new Suchdialog(this);
    connect(m_suchdialog, &Suchdialog::weitersuchen, this, &Hauptfenster::suchenStarten);
    m_ersetzdialog = new Ersetzdialog(this);
    connect(m_ersetzdialog, &Ersetzdialog::weitersuchen, this, &Hauptfenster::suchenStarten);
    connect(m_ersetzdialog, &Ersetzdialog::ersetzen, this, &Hauptfenster::ersetzenStarten);
}

void Hauptfenster::suchbereichZeigen() {
    const SearchScope bereich = m_suche.bereich();
    M_TextSearch->setChecked(bereich == SearchScope::TextBox);
    M_SchulerSearch->setChecked(bereich == SearchScope::Pupil);
    M_MappeSearch->setChecked(bereich == SearchScope::Folder);
}

void Hauptfenster::setSuchbereich(SearchScope bereich) {
    m_suche.setBereich(bereich);
    suchbereichZeigen();
}

void Hauptfenster::Suchen2Click() {
    if (!hasFolder())
        return;
    // Opening either dialog starts the search afresh and hides the other dialog, so at most one of
    // the two is open.
    m_suche.neuBeginnen();
    m_ersetzdialog->hide();
    m_suchdialog->show();
    m_suchdialog->raise();
    m_suchdialog->activateWindow();
}

void Hauptfenster::Ersetzen1Click() {
    if (!hasFolder())
        return;
    m_suche.neuBeginnen();
    m_suchdialog->hide();
    m_ersetzdialog->show();
    m_ersetzdialog->raise();
    m_ersetzdialog->activateWindow();
}

void Hauptfenster::Suchewiederholen1Click() {
    if (!hasFolder())
        return;
    // The preview ends before feldStand() reads the controls, so the search sees the real text
    // rather than the shown break points.
    endHyphenationPreview();
    sucheZeigen(m_suche.weitersuchen(feldStand()));
}

void Hauptfenster::suchenStarten(const QString& text, Suche::Optionen optionen) {
    // Both dialogs are hidden before the step is shown, so the focus and selection set by
    // sucheZeigen stay in the text box.
    m_suchdialog->hide();
    m_ersetzdialog->hide();
    endHyphenationPreview();
    sucheZeigen(m_suche.suchen(feldStand(), text, optionen));
}

void Hauptfenster::sucheZeigen(const Textsuche::Schritt& schritt) {
    // The search may have moved on to another pupil and page.
    const int slot = m_sitzung.gezeigterSlot();
    // Whatever the outcome, the pupil the session now shows is shown; a slot of 0 or less leaves
    // the controls as they are.
    if (slot > 0)
        ShowPupil(slot);
    // With no match, the pupil has been shown but nothing is selected.
    if (schritt.ausgang == Textsuche::Schritt::Ausgang::Nichts)
        return;
    const Textsuche::Auswahl& a = schritt.auswahl;
    // Only a page that istAbschnittsSeite accepts is activated; if the active page still differs
    // afterwards, or there is no active box, no selection is made.
    if (istAbschnittsSeite(a.seite) && a.seite != activePageNumber())
        activatePage(a.seite);
    SectionTextBox* box = activeTextBox();
    if (!box || activePageNumber() != a.seite)
        return;
    const QString text = box->recordText();
    QTextCursor cursor = box->textCursor();
    // a.start and a.laenge count in the record text, and toBoxPosition maps each end into the box;
    // the first setPosition sets the anchor, the second extends with KeepAnchor, so the match is
    // selected with the caret at its end.
    cursor.setPosition(TextBoxState::toBoxPosition(text, a.start));
    cursor.setPosition(TextBoxState::toBoxPosition(text, a.start + a.laenge),
                       QTextCursor::KeepAnchor);
    box->setFocus();
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

void Hauptfenster::ersetzenStarten(const QString& text, const QString& ersatz,
                                   Suche::Optionen optionen) {
    m_suchdialog->hide();
    m_ersetzdialog->hide();
    endHyphenationPreview();
    // The confirmation window lives on the stack for the whole run and opens at the offset from
    // the main window stored last time.
    TErsetzenDlg fenster(this);
    fenster.move(pos() + m_settings.replaceDialogPos());
    fenster.show();
    // The session calls this for each match: it shows the match as a found step, lets the optional
    // ersetzenBeantworten hook answer the window, and waits; an answer the hook already gave is
    // taken at once by abwarten.
    const auto frage = [this, &fenster](const Textsuche::Auswahl& treffer) {
        sucheZeigen({Textsuche::Schritt::Ausgang::Gefunden, treffer});
        if (ersetzenBeantworten)
            ersetzenBeantworten(fenster);
        return fenster.abwarten();
    };
    const Textsuche::Ersetzung ergebnis =
        m_suche.ersetzen(feldStand(), text, ersatz, optionen, frage);
    // The offset from the main window is stored, so the next run opens the window at the same
    // place beside it.
    m_settings.setReplaceDialogPos(fenster.pos() - pos());
    fenster.hide();
    // The texts changed in the folder; the controls show them again.
    if (m_sitzung.gezeigterSlot() > 0)
        ShowPupil(m_sitzung.gezeigterSlot());
    // The counter and space gauge are updated only when the result names at least one pupil.
    if (!ergebnis.schueler.isEmpty()) {
        updateCounter();
        UpdateSpaceGauge();
    }
}
