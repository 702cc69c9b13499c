/*
 * Shows a distance box in millimetres and four direction radio buttons over a copy of the layout.
 * "Verschieben" reads the distance, shows it again with two decimals, converts that text to tenths
 * of a millimetre and shifts the copy with Korrektur::verschieben before accepting. "Abbrechen"
 * rejects without touching the copy. The manual button passes a fixed key to the help callback, if
 * one was given.
 */
#include "ui/printing/TKorrekturDlg.h"

#include "ui/shell/DialogKnopf.h"

#include "core/layout/Korrektur.h"
#include "core/layout/Laengeneingabe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TKorrekturDlg::TKorrekturDlg(const TFormularLayout& layout,
                             std::function<void(const QString&)> hilfe, QWidget* parent)
    : QDialog(parent)
    , m_layout(layout) {
    setObjectName(QStringLiteral("TKorrekturDlg"));
    setWindowTitle(QStringLiteral("Korrektur aller Felder"));

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Korrektur"));
    auto* group = new QGroupBox(QStringLiteral("Markierte Felder verschieben   "), page);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);

    Edit1 = new QLineEdit(QStringLiteral("0,00"), group);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Eight characters allow, for example, "12345,67".
    Edit1->setMaxLength(8);
    Edit1->setToolTip(QStringLiteral("Um diesen Wert werden die Felder verschoben..."));
    auto* distance = new QHBoxLayout;
    distance->addWidget(Edit1);
    distance->addWidget(new QLabel(QStringLiteral("in mm"), group));
    distance->addStretch();

    const auto radio = [group](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, group);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    RB_Oben = radio("RB_Oben", QStringLiteral("nach &oben"));
    RB_Rechts = radio("RB_Rechts", QStringLiteral("nach &rechts"));
    RB_Links = radio("RB_Links", QStringLiteral("nach &links"));
    RB_Unten = radio("RB_Unten", QStringLiteral("nach &unten"));
    // "Oben" is preselected, so one direction is always checked.
    RB_Oben->setChecked(true);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(distance);
    for (QRadioButton* b : {RB_Oben, RB_Rechts, RB_Links, RB_Unten})
        groupLayout->addWidget(b);

    B_Verschieben = new QPushButton(QStringLiteral("&Verschieben"), this);
    B_Verschieben->setObjectName(QStringLiteral("B_Verschieben"));
    // As the default button, "Verschieben" is triggered by Enter from the distance box.
    B_Verschieben->setDefault(true);
    B_Abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    B_Abbrechen->setObjectName(QStringLiteral("B_Abbrechen"));
    BitBtn1 = new QPushButton(QStringLiteral("&Handbuch"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* buttons = knopfLeiste(BitBtn1, {B_Verschieben, B_Abbrechen});

    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    main->addLayout(buttons);

    connect(B_Verschieben, &QPushButton::clicked, this, &TKorrekturDlg::ButtonVerschiebenClick);
    connect(B_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, [hilfe] {
        if (hilfe)
            hilfe(QStringLiteral("druckdlgformular"));
    });
    // With the text selected, the first keystroke replaces the initial "0,00".
    Edit1->setFocus();
    Edit1->selectAll();
}

void TKorrekturDlg::ButtonVerschiebenClick() {
    // The sign is read with Vorzeichen::Ignorieren; the direction comes only from the radio
    // buttons.
    const double mm = Laengeneingabe::lesen(Edit1->text(), Laengeneingabe::Vorzeichen::Ignorieren);
    Edit1->setText(Laengeneingabe::zweiStellen(mm));
    // The tenths are taken from the rewritten text rather than from mm. The shift therefore
    // matches the two-place value the user now sees.
    const qint32 abstand = Laengeneingabe::mmZuZehntelmm(Edit1->text());
    // The buttons are tested in this order, and "Oben" is the fallback when none of the other
    // three is checked.
    const Korrektur::Richtung richtung = RB_Rechts->isChecked()  ? Korrektur::Richtung::Rechts
                                         : RB_Links->isChecked() ? Korrektur::Richtung::Links
                                         : RB_Unten->isChecked() ? Korrektur::Richtung::Unten
                                                                 : Korrektur::Richtung::Oben;
    // Only the copy changes; the caller reads it back through layout().
    Korrektur::verschieben(m_layout, abstand, richtung);
    accept();
}
