// TForm1: the block area (BausteinLeiste) put into the window, and the
// menu entries of the block lists. The window's handlers of the block
// controls hand over to the block area under the same names.
#include "ui/shell/TForm1.h"

#include "ui/shell/Prompter.h"
#include "ui/textblocks/BausteinLeiste.h"
#include "ui/textblocks/TTitelDlg.h"

#include <QAction>

// Builds the block area for TForm1. It first fills an Umgebung with the window's callbacks, then
// creates the BausteinLeiste over the block panels and ListBox1, and finally connects the block
// menu actions. The forwarding handlers below rely on m_bausteinLeiste, so this must run before
// any of them.
void TForm1::connectBausteine() {
    BausteinLeiste::Umgebung umgebung;
    // With no folder open, the block area is told page 0.
    umgebung.seite = [this] {
        return m_sitzung.hasFolder() ? activePageNumber() : 0;
    };
    // Slots below 1 mean no pupil is shown, so there is no first name; otherwise the shown pupil's
    // Vorname is used.
    umgebung.vorname = [this]() -> std::optional<QString> {
        if (m_shownSlot < 1)
            return std::nullopt;
        return m_mappe.Klasse.Kinder[size_t(m_shownSlot)].Vorname;
    };
    umgebung.befehlBeginnt = [this] {
        endLastReportDisplay();
    };
    umgebung.freigeben = [this](QObject* befehl, bool an) {
        setCommandEnabled(befehl, an);
    };
    // A set askBlockName takes the place of the dialog. A result equal to TTitelDlg::kAbgebrochen
    // ("non") is turned into nullopt, as for a cancel.
    umgebung.namensDialog = [this](const QString& vorschlag) -> std::optional<QString> {
        const QString ergebnis =
            askBlockName ? askBlockName(vorschlag) : TTitelDlg::frage(this, vorschlag);
        if (ergebnis == TTitelDlg::kAbgebrochen)
            return std::nullopt;
        return ergebnis;
    };
    m_bausteinLeiste =
        new BausteinLeiste(m_sitzung, *m_env.prompter, *m_bausteinText, *m_bausteinKnoepfe,
                           *m_fachliste, *ListBox1, std::move(umgebung), this);

    // The menu entry Neu2 runs the same handler as BitBtn3.
    connect(Neu2, &QAction::triggered, this, &TForm1::BitBtn3Click);
    connect(M_AusFachliste, &QAction::triggered, this, &TForm1::M_AusFachlisteClick);
    connect(Neu1, &QAction::triggered, this, &TForm1::Neu1Click);
    connect(ffnen1, &QAction::triggered, this, &TForm1::ffnen1Click);
    // The lambda discards the bool returned by the save handler.
    connect(M_SpeicherBaustein, &QAction::triggered, this, [this] { M_SpeicherBausteinClick(); });
    connect(Speichernunter1, &QAction::triggered, this, &TForm1::Speichernunter1Click);
}

// This and each handler after it passes straight through to the block area.
QListWidget* TForm1::activeBlockList() const {
    return m_bausteinLeiste->activeBlockList();
}

bool TForm1::composing() const {
    return m_bausteinLeiste->composing();
}

void TForm1::refillBlockLists() {
    m_bausteinLeiste->refillBlockLists();
}

void TForm1::refillSectionList() {
    m_bausteinLeiste->refillSectionList();
}

void TForm1::fillBlockListAfterRead() {
    m_bausteinLeiste->fillBlockListAfterRead();
}

void TForm1::updateBlockCommandStates() {
    m_bausteinLeiste->updateBlockCommandStates();
}

void TForm1::ListBox1Click() {
    m_bausteinLeiste->ListBox1Click();
}

void TForm1::ListBox3Click() {
    m_bausteinLeiste->ListBox3Click();
}

void TForm1::ListBox4Click() {
    m_bausteinLeiste->ListBox4Click();
}

void TForm1::BitBtn3Click() {
    m_bausteinLeiste->BitBtn3Click();
}

// The bool reports whether the block entered the library; Button1Click skips the insertion when it
// is false while composing.
bool TForm1::B_InListeClick() {
    return m_bausteinLeiste->B_InListeClick();
}

void TForm1::Button6Click() {
    m_bausteinLeiste->Button6Click();
}

void TForm1::Button5Click() {
    m_bausteinLeiste->Button5Click();
}

void TForm1::SB_InFachListeClick() {
    m_bausteinLeiste->SB_InFachListeClick();
}

void TForm1::SB_AusFachListeClick() {
    m_bausteinLeiste->SB_AusFachListeClick();
}

void TForm1::M_AusFachlisteClick() {
    m_bausteinLeiste->M_AusFachlisteClick();
}
