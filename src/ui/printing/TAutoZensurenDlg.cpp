/*
 * Dialog that lays out the grade fields from two corners: left and top edge of the top-left and
 * the bottom-right field, plus one alignment. The corners are prefilled from the layout's current
 * grade fields, and positions are divided by 100 for the entries and multiplied by 100 when read.
 * On "Übernehmen" AutoZensuren::anwenden works on a copy of the layout. Only when it returns no
 * refusal does the copy replace m_layout and the dialog accept; otherwise the message is shown and
 * the dialog stays open with m_layout unchanged.
 */
#include "ui/printing/TAutoZensurenDlg.h"

#include "core/layout/AutoZensuren.h"
#include "core/layout/FeldCode.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/Prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The stored value is scaled by 0.01 for display; 250, for example, shows as 2.5 formatted by
// zweiStellen.
QLineEdit* entry(QWidget* parent, const char* name, qint32 tenths) {
    auto* edit = new QLineEdit(AutoZensuren::zweiStellen(tenths * 0.01), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(8);
    return edit;
}

// The out-parameters hand the new edits and label back, so the constructor fills Edit1 to Edit4,
// Label4 and Label5 with it.
QGroupBox* corner(const QString& title, QLineEdit*& left, QLineEdit*& top, QLabel*& fach,
                  const char* leftName, const char* topName, const char* fachName,
                  const TFeldPos& pos, const QString& name) {
    // The group has no parent yet; adding it to the page layout parents it to the page.
    auto* group = new QGroupBox(title);
    left = entry(group, leftName, pos.X);
    top = entry(group, topName, pos.Y);
    fach = new QLabel(QStringLiteral("Fach: ") + name, group);
    fach->setObjectName(QString::fromLatin1(fachName));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Linker Rand"), group), 0, 0);
    grid->addWidget(left, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("in cm"), group), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Oberer Rand"), group), 1, 0);
    grid->addWidget(top, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("in cm"), group), 1, 2);
    grid->addWidget(fach, 2, 0, 1, 3);
    return group;
}

} // namespace

TAutoZensurenDlg::TAutoZensurenDlg(const TFormularLayout& layout, const QString& fachOben,
                                   const QString& fachUnten, Prompter& prompter,
                                   std::function<void(const QString&)> hilfe, QWidget* parent)
    : QDialog(parent)
    , m_layout(layout)
    , m_prompter(prompter) {
    setObjectName(QStringLiteral("TAutoZensurenDlg"));
    setWindowTitle(QStringLiteral("Autoformat Zensuren"));

    // The two corner fields come from AutoZensuren::obenLinks and untenRechts, and their stored
    // positions prefill the entries.
    const TFeldPos a = layout.feld(FeldCode::fachzensur(AutoZensuren::obenLinks(layout)));
    const TFeldPos b = layout.feld(FeldCode::fachzensur(AutoZensuren::untenRechts(layout)));

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Zensuren"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(corner(QStringLiteral("Oberes linkes Feld"), Edit1, Edit2, Label4,
                                 "Edit1", "Edit2", "Label4", a, fachOben));
    pageLayout->addWidget(corner(QStringLiteral("Unteres rechtes Feld"), Edit3, Edit4, Label5,
                                 "Edit3", "Edit4", "Label5", b, fachUnten));

    RB_left = new QRadioButton(QStringLiteral("&linksbündig"), page);
    RB_left->setObjectName(QStringLiteral("RB_left"));
    RB_center = new QRadioButton(QStringLiteral("&zentriert "), page);
    RB_center->setObjectName(QStringLiteral("RB_center"));
    RB_right = new QRadioButton(QStringLiteral("&rechtsbündig"), page);
    RB_right->setObjectName(QStringLiteral("RB_right"));
    auto* alignments = new QHBoxLayout;
    alignments->addWidget(RB_left);
    alignments->addWidget(RB_center);
    alignments->addWidget(RB_right);
    pageLayout->addLayout(alignments);
    // The alignment preset follows the top-left field; Zentriert is tested first, so a field with
    // both flags set shows centred.
    if (a.Zentriert)
        RB_center->setChecked(true);
    else if (a.Rechts)
        RB_right->setChecked(true);
    else
        RB_left->setChecked(true);

    Button1 = dialogKnopf(this, "Button1", QStringLiteral("&Übernehmen"));
    Button2 = dialogKnopf(this, "Button2", QStringLiteral("&Abbrechen"));
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    auto* buttons = knopfLeiste(BitBtn1, {Button1, Button2});
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    main->addLayout(buttons);

    // Return in an entry moves to the next and selects its text, wrapping from Edit4 back to Edit1
    // through (i + 1) % 4.
    const std::array<QLineEdit*, 4> order = {Edit1, Edit2, Edit3, Edit4};
    for (size_t i = 0; i < order.size(); ++i) {
        QLineEdit* next = order.at((i + 1) % order.size());
        connect(order.at(i), &QLineEdit::returnPressed, this, [next] {
            next->setFocus();
            next->selectAll();
        });
    }
    connect(Button1, &QPushButton::clicked, this, &TAutoZensurenDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // hilfe may be empty; the button then does nothing.
    connect(BitBtn1, &QPushButton::clicked, this, [hilfe] {
        if (hilfe)
            hilfe(QStringLiteral("druckdlgformular"));
    });
    Edit1->setFocus();
    Edit1->selectAll();
}

void TAutoZensurenDlg::Button1Click() {
    // Each entry is parsed against its maximum and written back normalised, so the teacher sees
    // the value used even when the format is refused; 2.5, for example, becomes 250.
    const auto read = [](QLineEdit* edit, double max) {
        const double value = AutoZensuren::eingabe(edit->text(), max);
        edit->setText(AutoZensuren::zweiStellen(value));
        return qint32(std::lround(value * 100.0));
    };
    AutoZensuren::Vorgabe vorgabe;
    vorgabe.x1 = read(Edit1, AutoZensuren::kMaxLinks);
    vorgabe.y1 = read(Edit2, AutoZensuren::kMaxOben);
    vorgabe.x2 = read(Edit3, AutoZensuren::kMaxLinks);
    vorgabe.y2 = read(Edit4, AutoZensuren::kMaxOben);
    // Centred wins over right, and left is the fallback when neither is checked.
    vorgabe.ausrichtung = RB_center->isChecked()  ? TFeldPos::Ausrichtung::Zentriert
                          : RB_right->isChecked() ? TFeldPos::Ausrichtung::Rechts
                                                  : TFeldPos::Ausrichtung::Links;
    // Working on a copy keeps m_layout as it was when the format is refused.
    TFormularLayout result = m_layout;
    if (const auto refusal = AutoZensuren::anwenden(result, vorgabe)) {
        m_prompter.show(*refusal);
        return;
    }
    m_layout = result;
    accept();
}
