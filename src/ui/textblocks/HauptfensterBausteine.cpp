// Hauptfenster: the block area (BausteinLeiste) put into the window, and the
// menu entries of the block lists. The window's handlers of the block
// controls hand over to the block area under the same names.
#include "ui/shell/Hauptfenster.h"

#include "ui/shell/Prompter.h"
#include "ui/textblocks/BausteinLeiste.h"
#include "ui/textblocks/TTitelDlg.h"

#include <QAction>

// Gathers into an Umgebung the window callbacks the block area needs, builds the BausteinLeiste
// over the block panels and ListBox1, and then wires the menu actions. It must run before any of
// the forwarding handlers below, because they all call through m_bausteinLeiste.
void Hauptfenster::connectBausteine() {
    BausteinLeiste::Umgebung umgebung;
    // Page 0 means no class folder is open.
    umgebung.seite = [this] {
        return m_sitzung.hasFolder() ? activePageNumber() : 0;
    };
    // When no pupil is shown (a slot below 1), there is no first name; otherwise the shown pupil's
    // Vorname is read from the folder's class.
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
    // When askBlockName is set, it replaces the modal TTitelDlg. Either way, the "non" result
    // becomes nullopt, so a name typed as "non" counts as cancelled.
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

    // Neu2 starts a new block through the same handler as the button BitBtn3.
    connect(Neu2, &QAction::triggered, this, &Hauptfenster::BitBtn3Click);
    connect(M_AusFachliste, &QAction::triggered, this, &Hauptfenster::M_AusFachlisteClick);
    connect(Neu1, &QAction::triggered, this, &Hauptfenster::Neu1Click);
    connect(ffnen1, &QAction::triggered, this, &Hauptfenster::ffnen1Click);
    // The lambda drops the bool that M_SpeicherBausteinClick returns.
    connect(M_SpeicherBaustein, &QAction::triggered, this, [this] { M_SpeicherBausteinClick(); });
    connect(Speichernunter1, &QAction::triggered, this, &Hauptfenster::Speichernunter1Click);
}

// From here on, each handler forwards unchanged to the block area under the same name.
QListWidget* Hauptfenster::activeBlockList() const {
    return m_bausteinLeiste->activeBlockList();
}

bool Hauptfenster::composing() const {
    return m_bausteinLeiste->composing();
}

void Hauptfenster::refillBlockLists() {
    m_bausteinLeiste->refillBlockLists();
}

void Hauptfenster::refillSectionList() {
    m_bausteinLeiste->refillSectionList();
}

void Hauptfenster::fillBlockListAfterRead() {
    m_bausteinLeiste->fillBlockListAfterRead();
}

void Hauptfenster::updateBlockCommandStates() {
    m_bausteinLeiste->updateBlockCommandStates();
}

void Hauptfenster::ListBox1Click() {
    m_bausteinLeiste->ListBox1Click();
}

void Hauptfenster::ListBox3Click() {
    m_bausteinLeiste->ListBox3Click();
}

void Hauptfenster::ListBox4Click() {
    m_bausteinLeiste->ListBox4Click();
}

void Hauptfenster::BitBtn3Click() {
    m_bausteinLeiste->BitBtn3Click();
}

// Returns whether the new block was taken into the library; Button1Click inserts nothing while
// composing if this is false.
bool Hauptfenster::B_InListeClick() {
    return m_bausteinLeiste->B_InListeClick();
}

void Hauptfenster::Button6Click() {
    m_bausteinLeiste->Button6Click();
}

void Hauptfenster::Button5Click() {
    m_bausteinLeiste->Button5Click();
}

void Hauptfenster::SB_InFachListeClick() {
    m_bausteinLeiste->SB_InFachListeClick();
}

void Hauptfenster::SB_AusFachListeClick() {
    m_bausteinLeiste->SB_AusFachListeClick();
}

void Hauptfenster::M_AusFachlisteClick() {
    m_bausteinLeiste->M_AusFachlisteClick();
}
