// Hauptfenster: inserting the Textbaustein of MemoX into a pupil's section text
// (for one pupil or, with "Durchschlagen", for several), and the exchange
// of a first name and "er"/"sie".
#include "ui/shell/Hauptfenster.h"

#include "core/textblocks/TextCommands.h"
#include "ui/classfolder/KlassenlistenLeiste.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/textblocks/TextBoxState.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QToolButton>

void Hauptfenster::connectInsertion() {
    connect(BitBtn1, &QToolButton::clicked, this, &Hauptfenster::Button1Click);
    connect(SpeedButton2, &QToolButton::toggled, this, &Hauptfenster::SpeedButton2Click);
    connect(SB_ErSieName, &QToolButton::clicked, this, &Hauptfenster::SB_ErSieNameClick);
    connect(M_ErSieName, &QAction::triggered, this, &Hauptfenster::SB_ErSieNameClick);
    connect(PU_ErSieName, &QAction::triggered, this, &Hauptfenster::SB_ErSieNameClick);
}

void Hauptfenster::SpeedButton2Click() {
    m_klassenliste->setMehrfachauswahl(SpeedButton2->isChecked());
    if (!SpeedButton2->isChecked() && m_currentSlot > 0)
        SelectPupilInList(m_currentSlot);
}

void Hauptfenster::InsertIntoSection(const QString& block) {
    // Inserted into the preview, the block would vanish when the preview ends.
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    if (const std::optional<TextState> neu = m_einfuegung.einfuegen(
            feldStand(), TextBoxState::of(box), block, SB_ImmerAnhangen->isChecked()))
        TextBoxState::apply(box, *neu);
}

void Hauptfenster::Button1Click() {
    endLastReportDisplay();
    endHyphenationPreview();
    const QString block = MemoX->recordText();
    bool insert = true;
    if (m_einfuegung.leerenBausteinAblehnen(block)) {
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
            const QList<int> ausgewaehlt = m_klassenliste->markierteSlots();
            endHyphenationPreview();
            const std::optional<TextState> letzter = m_einfuegung.durchschlagen(
                feldStand(), ausgewaehlt, stored, SB_ImmerAnhangen->isChecked());
            // The last pupil handled is shown, its box as the insertion left it.
            if (letzter) {
                ShowPupil(m_shownSlot);
                TextBoxState::apply(activeTextBox(), *letzter);
            }
        } else {
            InsertIntoSection(stored);
        }
    }

    UpdateSpaceGauge();
    updateCounter();
    SpeedButton2->setChecked(false);
    m_klassenliste->setMehrfachauswahl(false);
    if (m_currentSlot > 0)
        SelectPupilInList(m_currentSlot);
    if (ListBox2->isEnabled())
        ListBox2->setFocus();
}

void Hauptfenster::SB_ErSieNameClick() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    const std::optional<TextState> neu = m_einfuegung.erSieName(feldStand(), TextBoxState::of(box));
    if (!neu)
        return;
    TextBoxState::apply(box, *neu);
    box->setFocus();
}
