// Hauptfenster: the hyphenation list in the main window: taking a hyphenated word
// from a section text, the preview of the break points, and the dictionary
// dialog. The list itself is read from LocalStr.bin at start and written at
// close (HauptfensterStart.cpp).
#include "ui/shell/Hauptfenster.h"

#include "core/settings/SettingsDirectory.h"
#include "core/texttools/WoerterbuchDatei.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"
#include "ui/textblocks/TextBoxState.h"
#include "ui/texttools/TTrennDlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace {

bool istWorttrenner(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// A double click selects the whole word between blanks, hyphens and
// punctuation included ("Haus-auf-ga-be,"), as the teacher wrote it.
void selectBlankDelimitedWord(SectionTextBox* box) {
    const QString text = box->toPlainText();
    QTextCursor cursor = box->textCursor();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (start == end && (start >= text.size() || istWorttrenner(text[start])))
        return;
    while (start > 0 && !istWorttrenner(text[start - 1]))
        --start;
    while (end < text.size() && !istWorttrenner(text[end]))
        ++end;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

} // namespace

void Hauptfenster::connectTrennung() {
    for (int i = 0; i < kAbschnitte; ++i) {
        connect(Memo[size_t(i)], &SectionTextBox::doubleClicked, this,
                [this, i] { memoDoubleClicked(i); });
    }
    connect(SB_InTrennliste, &QToolButton::clicked, this, &Hauptfenster::SB_InTrennlisteClick);
    connect(PU_InTrennliste, &QAction::triggered, this, &Hauptfenster::SB_InTrennlisteClick);
    connect(PU_TWZeigen, &QAction::triggered, this, &Hauptfenster::PU_TWZeigenClick);
    connect(Silbentrennungbearbeiten1, &QAction::triggered, this,
            &Hauptfenster::Silbentrennungbearbeiten1Click);
    // Taking a word into the list waits for a double click on it.
    setCommandEnabled(SB_InTrennliste, false);
    setCommandEnabled(PU_InTrennliste, false);
}

// --- Taking a word from a text ---

void Hauptfenster::memoDoubleClicked(int index) {
    SectionTextBox* box = Memo[size_t(index)];
    if (box->isReadOnly())
        return;
    selectBlankDelimitedWord(box);
    const QString selected = box->textCursor().selectedText();
    if (!selected.isEmpty())
        QApplication::clipboard()->setText(selected);
    const bool hyphen = selected.contains(QLatin1Char('-'));
    setCommandEnabled(SB_InTrennliste, hyphen);
    setCommandEnabled(PU_InTrennliste, hyphen);
}

void Hauptfenster::SB_InTrennlisteClick() {
    endHyphenationPreview();
    setCommandEnabled(SB_InTrennliste, false);
    setCommandEnabled(PU_InTrennliste, false);
    SectionTextBox* box = activeTextBox();
    if (!box || box->isReadOnly() || m_shownSlot < 1)
        return;
    syncSeite();
    const std::optional<TextState> neu = m_bearbeitung.wortInTrennliste(TextBoxState::of(box));
    if (!neu)
        return;
    TextBoxState::apply(box, *neu);
    QApplication::clipboard()->clear();
    box->setFocus();
}

// --- Preview ---

void Hauptfenster::PU_TWZeigenClick() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    m_previewSaved = box->recordText();
    m_previewBox = box;
    // Showing the break points is no edit: the box changes as when a pupil
    // is shown.
    const bool zeigte = m_showingPupil;
    m_showingPupil = true;
    box->setRecordText(m_trennliste.vorschau(m_previewSaved));
    m_showingPupil = zeigte;
    // What is typed into the preview would be lost when it ends.
    box->setReadOnly(true);
}

void Hauptfenster::endHyphenationPreview() {
    SectionTextBox* box = m_previewBox;
    if (!box)
        return;
    m_previewBox = nullptr;
    // The caret and selection keep their place in the real text, so a
    // command that ends the preview acts where the teacher pointed.
    const TextState shown = TextBoxState::of(box);
    const int start = m_trennliste.textPosition(m_previewSaved, shown.selectionStart);
    const int end =
        m_trennliste.textPosition(m_previewSaved, shown.selectionStart + shown.selectionLength);
    const bool zeigte = m_showingPupil;
    m_showingPupil = true;
    box->setRecordText(m_previewSaved);
    m_showingPupil = zeigte;
    box->setReadOnly(false);
    TextBoxState::apply(box, {m_previewSaved, start, std::max(0, end - start)});
    m_previewSaved.clear();
}

QString Hauptfenster::sectionRecordText(int index) const {
    const SectionTextBox* box = Memo[size_t(index)];
    if (box == m_previewBox)
        return m_previewSaved;
    return box->recordText();
}

// --- Dictionary dialog ---

void Hauptfenster::Silbentrennungbearbeiten1Click() {
    endHyphenationPreview();
    TTrennliste kopie = m_trennliste;
    bool accepted = false;
    if (runWoerterbuch) {
        accepted = runWoerterbuch(kopie);
    } else {
        TTrennDlg dialog(kopie, *m_env.prompter, m_settings.wordListStartPage(), this);
        // The spelling word list of the page "Rechtschreibung"; a file that
        // cannot be read is told and left as it is.
        const QString pfad = WoerterbuchDatei::pfad(SettingsDirectory::path());
        const Leseergebnis<Woerterbuch> gelesen = WoerterbuchDatei::lesen(pfad);
        if (gelesen.ok())
            dialog.setWoerterbuch(*gelesen.dokument);
        else if (gelesen.meldung)
            m_env.prompter->show(*gelesen.meldung);
        dialog.setWoerterbuchBearbeitbar(gelesen.ok());
        accepted = dialog.exec() == QDialog::Accepted;
        m_settings.setWordListStartPage(dialog.seite());
        if (accepted) {
            kopie = dialog.liste();
            if (gelesen.ok() && !(dialog.woerterbuch() == *gelesen.dokument)) {
                const Schreibergebnis geschrieben =
                    WoerterbuchDatei::schreiben(dialog.woerterbuch(), pfad);
                if (!geschrieben.ok && geschrieben.meldung)
                    m_env.prompter->show(*geschrieben.meldung);
            }
        }
    }
    if (accepted)
        m_sitzung.setTrennliste(kopie);
}
