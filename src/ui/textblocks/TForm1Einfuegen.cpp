// TForm1: inserting the Textbaustein of MemoX into a pupil's section text
// (for one pupil or, with "Durchschlagen", for several), and the exchange
// of a first name and "er"/"sie".
#include "ui/shell/TForm1.h"

#include "core/textblocks/TextCommands.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"
#include "ui/textblocks/TextBoxState.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QToolButton>

void TForm1::connectInsertion() {
    connect(BitBtn1, &QToolButton::clicked, this, &TForm1::Button1Click);
    connect(SpeedButton2, &QToolButton::toggled, this, &TForm1::SpeedButton2Click);
    connect(SB_ErSieName, &QToolButton::clicked, this, &TForm1::SB_ErSieNameClick);
    connect(M_ErSieName, &QAction::triggered, this, &TForm1::SB_ErSieNameClick);
    connect(PU_ErSieName, &QAction::triggered, this, &TForm1::SB_ErSieNameClick);
}

void TForm1::SpeedButton2Click() {
    // Several pupils can be selected exactly while "Durchschlagen" is down,
    // as in every desktop list: a click selects one pupil, Ctrl+click adds or
    // removes one, Shift+click selects a range.
    const QSignalBlocker blocker(ListBox2);
    if (SpeedButton2->isChecked()) {
        ListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    } else {
        ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
        if (m_currentSlot > 0)
            SelectPupilInList(m_currentSlot);
    }
}

void TForm1::InsertIntoSection(const QString& block) {
    // Inserted into the preview, the block would vanish when the preview ends.
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    recordUndoStep();
    const TKindMem& kind = m_mappe.Klasse.Kinder[size_t(m_shownSlot)];
    const TextState result =
        ::InsertIntoSection(TextBoxState::of(box), block, kind.Vorname, kind.Weiblich != 0,
                            SB_ImmerAnhangen->isChecked(), box->maxLength());
    TextBoxState::apply(box, result);
    recordUndoStep();
}

void TForm1::Button1Click() {
    endLastReportDisplay();
    endHyphenationPreview();
    const QString block = MemoX->recordText();
    bool insert = true;
    if (const std::optional<Message> refusal = RefuseEmptyBlock(block)) {
        m_env.prompter->show(*refusal);
        MemoX->setFocus();
        insert = false;
    } else if (composing() && !B_InListeClick()) {
        // The new block was not taken into the library: nothing is inserted.
        insert = false;
    }

    if (insert && activeTextBox() && m_shownSlot > 0) {
        // The block goes into the texts through the clipboard, where it stays.
        const QString stored = MemoX->recordText();
        QApplication::clipboard()->setText(SectionTextBox::fromRecord(stored));
        if (SpeedButton2->isChecked()) {
            // The highlighted pupils, and only they, in list order.
            QList<int> ausgewaehlt;
            for (int row = 0; row < ListBox2->count(); ++row) {
                if (ListBox2->item(row)->isSelected())
                    ausgewaehlt.append(pupilSlotOf(ListBox2->item(row)));
            }
            for (const int slot : ausgewaehlt) {
                StorePupil();
                if (slot < 1)
                    continue;
                ShowPupil(slot);
                InsertIntoSection(stored);
            }
        } else {
            InsertIntoSection(stored);
        }
        m_sitzung.setMappeGeaendert(true);
    }

    UpdateSpaceGauge();
    updateCounter();
    SpeedButton2->setChecked(false);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_currentSlot > 0)
        SelectPupilInList(m_currentSlot);
    if (ListBox2->isEnabled())
        ListBox2->setFocus();
}

void TForm1::SB_ErSieNameClick() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    const TKindMem& kind = m_mappe.Klasse.Kinder[size_t(m_shownSlot)];
    const TextState before = TextBoxState::of(box);
    if (before.selectionLength == 0) {
        m_env.prompter->show(
            *ToggleNameAndPronoun(before, kind.Vorname, kind.Weiblich != 0).message);
        return;
    }
    recordUndoStep();
    const ToggleResult result =
        ToggleNameAndPronoun(TextBoxState::of(box), kind.Vorname, kind.Weiblich != 0);
    if (result.message)
        m_env.prompter->show(*result.message);
    if (result.changed) {
        TextBoxState::apply(box, result.box);
        m_sitzung.setMappeGeaendert(true);
    }
    recordUndoStep();
    box->setFocus();
}
