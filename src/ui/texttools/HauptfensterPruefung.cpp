// Hauptfenster: "Format und &Rechtschreibung überprüfen" (F9, tool bar,
// pop-up menu) over the class folder and "&Rechtschreibprüfung
// Textbausteine" over the library. The passes are the session's
// (Pruefung); the window shows the hourglass and the progress of the format
// pass, and answers the spelling walk through the check dialog.
#include "ui/shell/Hauptfenster.h"

#include "core/settings/SettingsDirectory.h"
#include "core/texttools/WoerterbuchDatei.h"
#include "ui/shell/Hourglass.h"
#include "ui/texttools/TKPRechtDlg.h"
#include "ui/texttools/TKPTBRechtDlg.h"

#include <QAction>
#include <QListWidget>
#include <QProgressBar>
#include <QToolButton>

namespace {

QString woerterbuchPfad() {
    return WoerterbuchDatei::pfad(SettingsDirectory::path());
}

} // namespace

void Hauptfenster::connectPruefung() {
    connect(SB_CheckWortsatz, &QToolButton::clicked, this, &Hauptfenster::SB_CheckWortsatzClick);
    connect(M_CheckWortSatz, &QAction::triggered, this, &Hauptfenster::SB_CheckWortsatzClick);
    connect(PU_CheckWortSatz, &QAction::triggered, this, &Hauptfenster::SB_CheckWortsatzClick);
    connect(RechtschreibprfungTextbausteien1, &QAction::triggered, this,
            &Hauptfenster::RechtschreibprfungTextbausteien1Click);
}

Pruefung::Antwort Hauptfenster::pruefungFragen(TKPRechtDlg& dialog,
                                               const Rechtschreibpruefung::Fund& fund) {
    dialog.zeigen(fund);
    if (pruefungBeantworten)
        pruefungBeantworten(dialog);
    return dialog.abwarten();
}

void Hauptfenster::SB_CheckWortsatzClick() {
    if (!hasFolder())
        return;
    endHyphenationPreview();
    {
        Hourglass sanduhr;
        // The format pass runs over every pupil of the list, eight sections each.
        ProgressBar1->setRange(0, 8 * ListBox2->count());
        ProgressBar1->setValue(0);
        m_pruefung.formatieren(feldStand());
        ProgressBar1->setValue(ProgressBar1->maximum());
    }
    if (m_currentSlot > 0)
        ShowPupil(m_currentSlot);
    UpdateSpaceGauge();

    TKPRechtDlg dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    m_pruefung.mappePruefen(woerterbuchPfad(), [this, &dialog](const auto& fund) {
        return pruefungFragen(dialog, fund);
    });
    dialog.hide();
    // The checked copy is the folder now; the controls show it.
    if (m_currentSlot > 0)
        ShowPupil(m_currentSlot);
    updateCounter();
    UpdateSpaceGauge();
}

void Hauptfenster::RechtschreibprfungTextbausteien1Click() {
    TKPTBRechtDlg dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    m_pruefung.bibliothekPruefen(woerterbuchPfad(), [this, &dialog](const auto& fund) {
        return pruefungFragen(dialog, fund);
    });
    dialog.hide();
    refillBlockLists();
}
