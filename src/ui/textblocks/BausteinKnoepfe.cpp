/*
 * Builds the fixed-width column of block buttons. Four push buttons come from one lambda that sets
 * name, caption and tip; one icon tool button handles insertion; a checkable tool button is kept
 * hidden. The buttons are stacked top-down with a stretch below. anordnen later sets their
 * heights, and where the insert button's caption sits, from the window-height flags. The buttons
 * are public so the window can connect them to its commands.
 */
#include "ui/textblocks/BausteinKnoepfe.h"

#include "ui/shell/AppIcons.h"
#include "ui/shell/Schnellknopf.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The column's width in pixels, shared by every button in it.
constexpr int kBreite = 104;

} // namespace

BausteinKnoepfe::BausteinKnoepfe(QWidget* parent)
    : QWidget(parent) {
    setFixedWidth(kBreite);
    auto* spalte = new QVBoxLayout(this);
    // With no margins, the full 104 pixels go to the buttons.
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);
    // Each push button gets its object name, caption and tip in one place, with the column as
    // parent.
    auto knopf = [this](const char* name, const QString& caption, const QString& hint) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        setzeHinweis(button, hint);
        return button;
    };
    Button5 = knopf("Button5", QStringLiteral("Ent&fernen"),
                    QStringLiteral("Die markierten Textbausteine löschen"));
    BitBtn3 = knopf("BitBtn3", QStringLiteral("&Neu"),
                    QStringLiteral("Einen neuen Textbaustein schreiben"));
    B_InListe = knopf("B_InListe", QStringLiteral("In &Liste"),
                      QStringLiteral("Den geschriebenen Text als Textbaustein ablegen"));
    Button6 = knopf("Button6", QStringLiteral("&Ändern"),
                    QStringLiteral("Den markierten Textbaustein ändern"));
    BitBtn1 = new QToolButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("&Einfügen"));
    BitBtn1->setIcon(AppIcons::icon(QStringLiteral("einfuegen")));
    BitBtn1->setIconSize(QSize(24, 24));
    // Expanding width fills the column like the push buttons do; the height stays fixed because
    // anordnen sets it.
    BitBtn1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setzeHinweis(BitBtn1,
                 QStringLiteral("Den Textbaustein in die aufgeschlagene Bewertung einfügen"));
    // Never added to the layout and hidden from the start; it only holds a checked state, which
    // BausteinLeiste::ListBox4Click sets.
    SB_ImmerAnhangen = new QToolButton(this);
    SB_ImmerAnhangen->setObjectName(QStringLiteral("SB_ImmerAnhangen"));
    SB_ImmerAnhangen->setCheckable(true);
    SB_ImmerAnhangen->setVisible(false);
    spalte->addWidget(Button5);
    spalte->addWidget(BitBtn3);
    spalte->addWidget(B_InListe);
    spalte->addWidget(Button6);
    spalte->addWidget(BitBtn1);
    // The stretch keeps the buttons packed at the top when the column is taller than they need.
    spalte->addStretch(1);
}

void BausteinKnoepfe::anordnen(bool hoch, bool sehrHoch) {
    // Hidden again on every arrangement, so no layout change can reveal it.
    SB_ImmerAnhangen->setVisible(false);
    // sehrHoch matters only when hoch is set: hoch alone gives 45 pixels, both give 51, and
    // neither gives 28 with the caption beside the icon.
    if (hoch) {
        BitBtn1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        BitBtn1->setFixedHeight(sehrHoch ? 51 : 45);
    } else {
        BitBtn1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        BitBtn1->setFixedHeight(28);
    }
    for (QPushButton* b : {Button5, BitBtn3, B_InListe, Button6})
        b->setFixedHeight(hoch ? 26 : 24);
}
