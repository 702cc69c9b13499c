/*
 * Builds the section list panel: a row of two tool buttons above ListBox3, which takes all
 * remaining height. setBreite fixes the panel width. From that width it derives the copy button's
 * maximum width and its caption, and it drops the button to icon only when MainWindowRules returns
 * an empty caption.
 */
#include "ui/textblocks/Fachliste.h"

#include "core/shell/MainWindowRules.h"
#include "ui/shell/Schnellknopf.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

Fachliste::Fachliste(QWidget* parent)
    : QWidget(parent) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(2);
    SB_InFachListe = schnellknopf(this, "SB_InFachListe", QStringLiteral("infachliste"),
                                  QStringLiteral("Die markierten Textbausteine in die Fachliste "
                                                 "dieser Seite kopieren"));
    // This is only a starting style; setBreite chooses it again once the caption for the width is
    // known.
    SB_InFachListe->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SB_InFachListe->setAutoRaise(false);
    SB_AusFachListe = schnellknopf(this, "SB_AusFachListe", QStringLiteral("ausfachliste"),
                                   QStringLiteral("Die markierten Textbausteine aus der Fachliste "
                                                  "entfernen"));
    SB_AusFachListe->setAutoRaise(false);
    // Stretch 1 lets the copy button take the row's spare width, while the remove button keeps its
    // own size.
    knoepfe->addWidget(SB_InFachListe, 1);
    knoepfe->addWidget(SB_AusFachListe);
    ListBox3 = new QListWidget(this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    // Extended selection lets several blocks be marked at once, which the copy and remove buttons
    // act on.
    ListBox3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setzeHinweis(ListBox3, QStringLiteral("Fachliste für den aufgeschlagenen Bewertungsabschnitt"));
    spalte->addLayout(knoepfe);
    spalte->addWidget(ListBox3, 1);
}

void Fachliste::setBreite(int breite) {
    setFixedWidth(breite);
    // The maximum width works out to breite - 5, floored at 0: for example, 200 gives 195 and 3
    // gives 0.
    SB_InFachListe->setMaximumWidth(qMax(0, breite - 45 + 40));
    SB_InFachListe->setText(MainWindowRules::inFachListeCaption(breite));
    // An empty caption with text beside the icon would leave an empty text area, so the button
    // switches to icon only.
    SB_InFachListe->setToolButtonStyle(
        SB_InFachListe->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}
