/*
 * Shows the exposé's named colours as checkable buttons in one exclusive group. Each button's id
 * is its index in Expose::benannteFarben, so farbe and waehlen translate between ids and colours
 * through that list. waehlen runs last in the constructor, after m_ok exists, because it enables
 * OK only while a colour is selected.
 */
#include "ui/shell/FarbWahlDlg.h"

#include "core/print/Expose.h"
#include "render/WindowsColor.h"
#include "ui/shell/DialogKnopf.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Buttons fill rows of four: the button at index 6 lands in row 1, column 2.
constexpr int kSpalten = 4;
constexpr int kKante = 36; // pixels of a colour button
} // namespace

FarbWahlDlg::FarbWahlDlg(const QColor& initial, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FarbWahlDlg"));
    setWindowTitle(title);
    m_gruppe = new QButtonGroup(this);
    m_gruppe->setExclusive(true);
    auto* raster = new QGridLayout;
    const QList<Expose::BenannteFarbe>& farben = Expose::benannteFarben();
    for (int i = 0; i < farben.size(); ++i) {
        const Expose::BenannteFarbe& farbe = farben.at(i);
        auto* knopf = new QPushButton(this);
        knopf->setObjectName(QStringLiteral("Farbe_") + farbe.name);
        knopf->setCheckable(true);
        knopf->setAutoDefault(false);
        knopf->setFixedSize(kKante, kKante);
        knopf->setToolTip(farbe.name);
        knopf->setAccessibleName(farbe.name);
        // The checked button gets a thick frame, so the choice shows on every colour.
        knopf->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }"
                           "QPushButton:checked { border: 4px solid palette(highlight); }")
                .arg(WindowsColor::toQColor(farbe.wert).name()));
        m_gruppe->addButton(knopf, i);
        raster->addWidget(knopf, i / kSpalten, i % kSpalten);
    }
    m_ok = dialogKnopf(this, "B_OK", QStringLiteral("OK"));
    QPushButton* abbrechen = dialogKnopf(this, "B_Abbrechen", QStringLiteral("Abbrechen"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Every toggle checks the choice again, so OK stays disabled while no button is checked.
    connect(m_gruppe, &QButtonGroup::idToggled, this,
            [this] { m_ok->setEnabled(farbe().isValid()); });
    auto* leiste = new QHBoxLayout;
    leiste->addStretch();
    leiste->addWidget(m_ok);
    leiste->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addLayout(leiste);
    waehlen(initial);
}

QColor FarbWahlDlg::farbe() const {
    // checkedId is -1 when no button is checked, which gives the invalid colour.
    const int id = m_gruppe->checkedId();
    if (id < 0)
        return QColor();
    return WindowsColor::toQColor(Expose::benannteFarben().at(id).wert);
}

void FarbWahlDlg::waehlen(const QColor& color) {
    // An invalid colour is compared as -1. When several entries share a value, the last one wins.
    const qint32 wert = color.isValid() ? WindowsColor::fromQColor(color) : -1;
    const QList<Expose::BenannteFarbe>& farben = Expose::benannteFarben();
    int id = -1;
    for (int i = 0; i < farben.size(); ++i) {
        if (farben.at(i).wert == wert)
            id = i;
    }
    if (id >= 0) {
        m_gruppe->button(id)->setChecked(true);
    } else if (QAbstractButton* checked = m_gruppe->checkedButton()) {
        m_gruppe->setExclusive(false);
        checked->setChecked(false);
        m_gruppe->setExclusive(true);
    }
    m_ok->setEnabled(farbe().isValid());
}
