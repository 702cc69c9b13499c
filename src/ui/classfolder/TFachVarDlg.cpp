/*
 * Builds the variable-subjects dialog as one tab with a grid column per variable group, each
 * holding a labelled FilterMemo, and a read-only hint box spanning all columns below. setDaten
 * copies the class data, resets the cancelled flag and fills each memo from its group's stored
 * variants. Button1Click writes every memo's lines back into the copy, clears the flag and
 * accepts. Cancel goes straight to reject, so the flag stays true and the caller keeps its own
 * data. setDaten must run before the dialog is shown, because the memos start empty.
 */
#include "ui/classfolder/TFachVarDlg.h"

#include "core/classfolder/Kataloge.h"
#include "ui/classfolder/FilterMemo.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/HelpWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFachVarDlg::TFachVarDlg(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TFachVarDlg"));
    setWindowTitle(QStringLiteral("Variable Fächer einrichten"));
    // This is only the default. The help button's lambda calls whatever hilfe holds at click time,
    // so it can be replaced after construction.
    hilfe = [this](const QString& topic) {
        HelpWindow::showTopicFrom(this, topic);
    };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* seite = new QWidget;
    PageControl1->addTab(seite, QStringLiteral("Auswahl bestimmen"));
    auto* raster = new QGridLayout(seite);
    for (int g = 0; g < kVariableGruppen; ++g) {
        auto* memo = new FilterMemo(seite);
        memo->setObjectName(QStringLiteral("Memo%1").arg(g + 1));
        Memo[size_t(g)] = memo;
        // "&%1" makes the group's digit the mnemonic, and setBuddy sends Alt+digit to the memo
        // under the label.
        auto* label = new QLabel(QStringLiteral("Fächer für var&%1:").arg(g + 1), seite);
        label->setBuddy(memo);
        raster->addWidget(label, 0, g);
        raster->addWidget(memo, 1, g);
    }
    Memo5 = new QPlainTextEdit(seite);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setReadOnly(true);
    Memo5->setFocusPolicy(Qt::NoFocus);
    Memo5->setMaximumHeight(70);
    // The hint goes in row 2, column 0, and spans all kVariableGruppen columns under the memos.
    raster->addWidget(Memo5, 2, 0, 1, kVariableGruppen);

    Button1 = dialogKnopf(this, "Button1", QStringLiteral("Übernehmen"));
    Button2 = dialogKnopf(this, "Button2", QStringLiteral("Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    connect(Button1, &QPushButton::clicked, this, &TFachVarDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { hilfe(QStringLiteral("variablefacher")); });

    auto* knoepfe = knopfLeiste(BitBtn1, {Button1, Button2});
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(PageControl1);
    aussen->addLayout(knoepfe);
    resize(640, 400);
}

void TFachVarDlg::setDaten(const KlassenDaten& daten) {
    m_daten = daten;
    // The flag is reset on each hand-over, so a reused dialog counts as cancelled until
    // Button1Click runs.
    m_abgebrochen = true;
    for (int g = 0; g < kVariableGruppen; ++g)
        Memo[size_t(g)]->setZeilen(Kataloge::variantenAlsZeilen(daten.VariableFaecher[size_t(g)]));
    Memo5->setPlainText(Kataloge::variantenHinweis());
}

void TFachVarDlg::Button1Click() {
    for (int g = 0; g < kVariableGruppen; ++g)
        Kataloge::variantenSpeichern(m_daten.VariableFaecher[size_t(g)], Memo[size_t(g)]->zeilen());
    // The flag is cleared before accept(), so it already reads false when the caller's exec
    // returns.
    m_abgebrochen = false;
    accept();
}
