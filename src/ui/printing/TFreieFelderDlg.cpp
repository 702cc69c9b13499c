/*
 * Builds a dialog of kFelder rows, each holding a use checkbox, a one-line text box, a font button
 * and a "like Sonstige Schrift" checkbox, filled from the given Felder. Each row's font is kept in
 * m_schrift next to its text box, and only setEditFont writes it, so felder() reports the font
 * last applied to the box. Typing runs through textChanged, which normalises the text and keeps
 * the use box, the font button and the font in step with it. On "Übernehmen" the fields are first
 * tried on a scratch layout, and a returned message keeps the dialog open.
 */
#include "ui/printing/TFreieFelderDlg.h"

#include "render/SchriftConversion.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/printing/SchriftWahl.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFreieFelderDlg::TFreieFelderDlg(const FreieFelderEingabe::Felder& felder,
                                 const TSchriftMem& sonstigeSchrift, Prompter& prompter,
                                 std::function<void(const QString&)> hilfe, QWidget* parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_sonstige(sonstigeSchrift) {
    setObjectName(QStringLiteral("TFreieFelderDlg"));
    setWindowTitle(QStringLiteral("Freien Text und Linien verwenden"));

    Button1 = dialogKnopf(this, "Button1", QStringLiteral("&Übernehmen"));
    Button2 = dialogKnopf(this, "Button2", QStringLiteral("&Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    // A line is shown in the dialog's own font.
    m_standard = SchriftConversion::fromQFont(Button1->font(), QColor(Qt::black));

    FontBuf = new QLabel(this);
    FontBuf->setObjectName(QStringLiteral("FontBuf"));
    FontBuf->setFont(SchriftConversion::toQFont(sonstigeSchrift));
    FontBuf->hide();

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Einzeiliger Text und Linien"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Der zusätzlich zu druckende Text..."), page), 0, 1);

    // Row 0 holds the heading, so field k sits in grid row k + 1. Object names use 1-based
    // suffixes: k = 0 gives "Edit1", and the font-like-Sonstige box gets "CheckBox11".
    for (int k = 0; k < kFelder; ++k) {
        const QString n = QString::number(k + 1);
        CheckBox[k] = new QCheckBox(QStringLiteral("Feld ") + n, page);
        CheckBox[k]->setObjectName(QStringLiteral("CheckBox") + n);
        Edit[k] = new QLineEdit(page);
        Edit[k]->setObjectName(QStringLiteral("Edit") + n);
        Edit[k]->setMaxLength(TFreiesFeld::kTextWidth);
        Edit[k]->setValidator(new FilterValidator(Edit[k]));
        SpeedButton[k] = new QToolButton(page);
        SpeedButton[k]->setObjectName(QStringLiteral("SpeedButton") + n);
        SpeedButton[k]->setText(QStringLiteral("Aa"));
        SpeedButton[k]->setToolTip(QStringLiteral("Schrift ändern"));
        CheckBox1k[k] = new QCheckBox(QStringLiteral("Schrift wie \"Sonstige Schrift\""), page);
        CheckBox1k[k]->setObjectName(QStringLiteral("CheckBox1") + n);
        grid->addWidget(CheckBox[k], k + 1, 0);
        grid->addWidget(Edit[k], k + 1, 1);
        grid->addWidget(SpeedButton[k], k + 1, 2);
        grid->addWidget(CheckBox1k[k], k + 1, 3);
    }
    grid->setColumnStretch(1, 1);

    // Fill before connecting, so the stored flags are shown as they are.
    for (int k = 0; k < kFelder; ++k) {
        // Entry k of the stored fields fills row k.
        const FreieFelderEingabe::Feld& feld = felder.at(size_t(k));
        // The stored font is applied even when the text is a line. The reset to the dialog font
        // happens only when the user edits, so a stored line keeps its stored font until it is
        // touched.
        setEditFont(k, feld.schrift);
        Edit[k]->setText(feld.text);
        CheckBox[k]->setChecked(feld.benutzen);
        CheckBox1k[k]->setChecked(feld.wieSonstigeSchrift);
        // A stored line starts with its font button disabled, just as textChanged would leave it.
        SpeedButton[k]->setEnabled(!FreieFelderEingabe::istLinie(feld.text));
    }

    for (int k = 0; k < kFelder; ++k) {
        // textEdited fires only on user input, not on setText. The filling above therefore
        // triggers nothing, and the rewrite inside textChanged does not call it again.
        connect(Edit[k], &QLineEdit::textEdited, this, [this, k] { textChanged(k); });
        connect(Edit[k], &QLineEdit::returnPressed, this, [this, k] {
            // Return moves focus to the next box and wraps around: for the last row, k + 1 modulo
            // kFelder gives 0, so focus goes back to the first box.
            QLineEdit* next = Edit[size_t((k + 1) % kFelder)];
            next->setFocus();
            next->selectAll();
        });
        connect(SpeedButton[k], &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k); });
        connect(CheckBox1k[k], &QCheckBox::clicked, this, [this, k] { CheckBox1kClick(k); });
    }

    auto* buttons = knopfLeiste(BitBtn1, {Button1, Button2});
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    main->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TFreieFelderDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // With an empty callback, the manual button does nothing.
    connect(BitBtn1, &QPushButton::clicked, this, [hilfe] {
        if (hilfe)
            hilfe(QStringLiteral("freiefelder"));
    });
    // Enter belongs to the text boxes (next field), not to a default button.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
}

// Keeps the font and the box's look together: the font is stored for felder(), and its colour goes
// into the palette's Text role, because a QFont carries no colour.
void TFreieFelderDlg::setEditFont(int k, const TSchriftMem& schrift) {
    m_schrift[size_t(k)] = schrift;
    Edit[k]->setFont(SchriftConversion::toQFont(schrift));
    QPalette palette = Edit[k]->palette();
    palette.setColor(QPalette::Text, SchriftConversion::color(schrift));
    Edit[k]->setPalette(palette);
}

// Clearing a box unticks its use checkbox, and any non-empty text ticks it, whatever the user set
// before.
void TFreieFelderDlg::textChanged(int k) {
    QLineEdit* edit = Edit[k];
    const QString text = FreieFelderEingabe::nachEingabe(edit->text());
    // The box is rewritten only when normalisation changed the text, since setText moves the
    // cursor to the end.
    if (text != edit->text())
        edit->setText(text);
    CheckBox[k]->setChecked(!text.isEmpty());
    const bool linie = FreieFelderEingabe::istLinie(text);
    SpeedButton[k]->setEnabled(!linie);
    // A line takes the dialog's own font and overwrites any chosen one. If the text stops being a
    // line, the box keeps that font until a new one is picked.
    if (linie)
        setEditFont(k, m_standard);
}

// With nothing chosen, the font stays as it was. The title numbers the field from 1.
void TFreieFelderDlg::SpeedButtonClick(int k) {
    if (const auto chosen =
            SchriftWahl::waehlen(m_prompter, m_schrift.at(size_t(k)),
                                 QStringLiteral("Schrift für Feld ") + QString::number(k + 1)))
        setEditFont(k, *chosen);
}

// Each click applies the Sonstige font, whether the box was ticked or unticked. The font from
// before the click is not brought back.
void TFreieFelderDlg::CheckBox1kClick(int k) {
    setEditFont(k, m_sonstige);
}

// The use and font-like-Sonstige flags come from the checkboxes as they stand; they are not worked
// out from the text.
FreieFelderEingabe::Felder TFreieFelderDlg::felder() const {
    FreieFelderEingabe::Felder result;
    for (int k = 0; k < kFelder; ++k) {
        FreieFelderEingabe::Feld& feld = result.at(size_t(k));
        feld.text = Edit[k]->text();
        feld.schrift = m_schrift.at(size_t(k));
        feld.benutzen = CheckBox[k]->isChecked();
        feld.wieSonstigeSchrift = CheckBox1k[k]->isChecked();
    }
    return result;
}

void TFreieFelderDlg::Button1Click() {
    // Checked here as well, so a refusal keeps the dialog open.
    TFormularLayout probe;
    if (const auto message = FreieFelderEingabe::uebernehmen(probe, felder())) {
        m_prompter.show(*message);
        return;
    }
    accept();
}
