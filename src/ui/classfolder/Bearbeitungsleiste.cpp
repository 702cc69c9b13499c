/*
 * Builds the editing row as one horizontal strip: six flat tool buttons made by a shared helper,
 * then a stretching space gauge and a right-aligned character counter. The buttons are public
 * members that the owner connects to; the row itself only sets their icons, names and hints. The
 * owner keeps the gauge and the counter current by calling setPlatz and setZaehler.
 */
#include "ui/classfolder/Bearbeitungsleiste.h"

#include "ui/shell/AppIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace {

// The same text serves as the hover tooltip and as the status-bar message.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// Each button takes its object name from the C string and its icon from AppIcons by key, and stays
// flat until hovered (auto-raise).
QToolButton* knopf(QWidget* parent, const char* name, const QString& icon, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(AppIcons::icon(icon));
    button->setAutoRaise(true);
    setHint(button, hint);
    return button;
}

} // namespace

Bearbeitungsleiste::Bearbeitungsleiste(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("EditRow"));
    auto* layout = new QHBoxLayout(this);
    // No margins and 1-pixel spacing keep the row compact.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    Kopieren = knopf(this, "Kopieren", QStringLiteral("copy"),
                     QStringLiteral("Markierten Text als Textbaustein kopieren (Strg+C)"));
    Ausschneiden = knopf(this, "Ausschneiden", QStringLiteral("cut"),
                         QStringLiteral("Markierten Text ausschneiden (Strg+X)"));
    Einfugen = knopf(this, "Einfugen", QStringLiteral("paste"),
                     QStringLiteral("Text für diesen Schüler einfügen (Strg+V)"));
    SB_InTrennliste = knopf(this, "SB_InTrennliste", QStringLiteral("trennliste"),
                            QStringLiteral("Markiertes Wort in die Silbentrennung aufnehmen"));
    SB_ErSieName = knopf(this, "SB_ErSieName", QStringLiteral("ersiename"),
                         QStringLiteral("Er / Sie / Name ersetzen"));
    SB_LetztesZeugnis = knopf(this, "SB_LetztesZeugnis", QStringLiteral("letzteszeugnis"),
                              QStringLiteral("Text des letzten Zeugnisses anzeigen"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(14);
    ProgressBar1->setMinimumWidth(0);
    setHint(ProgressBar1, QStringLiteral("So voll ist das Zeugnis im Komplettdruck ungefähr"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setMinimumWidth(70);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setHint(Label3, QStringLiteral("Zeichen in dieser Bewertung / in allen Bewertungen"));
    for (QToolButton* b :
         {Kopieren, Ausschneiden, Einfugen, SB_InTrennliste, SB_ErSieName, SB_LetztesZeugnis})
        layout->addWidget(b);
    layout->addSpacing(10);
    // Stretch factor 1 gives the gauge all spare width, while the buttons and the counter keep
    // their size hints.
    layout->addWidget(ProgressBar1, 1);
    layout->addSpacing(6);
    layout->addWidget(Label3);
}

void Bearbeitungsleiste::setZaehler(const QString& text) {
    Label3->setText(text);
}

void Bearbeitungsleiste::setPlatz(int maximum, int position) {
    // A QProgressBar with range 0..0 shows a busy indicator, so an unknown size is shown as 0 of
    // 1, an empty bar.
    if (maximum <= 0) {
        ProgressBar1->setRange(0, 1);
        ProgressBar1->setValue(0);
        return;
    }
    ProgressBar1->setRange(0, maximum);
    // Overflow is clamped: maximum 800 and position 950 show a full bar.
    ProgressBar1->setValue(qMin(position, maximum));
}
