/*
 * Builds the block text panel: a stack holding MemoX and ListBox4, with a tab bar below it. The
 * tab bar's current index drives the stack's page, so tab 0 shows MemoX and tab 1 shows ListBox4.
 * zeigeText puts both back on the text page.
 */
#include "ui/textblocks/BausteinText.h"

#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Schnellknopf.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

BausteinText::BausteinText(QWidget* parent)
    : QWidget(parent) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);
    stapel = new QStackedWidget(this);
    MemoX = new SectionTextBox(stapel);
    MemoX->setObjectName(QStringLiteral("MemoX"));
    MemoX->setMaxLength(255);
    setzeHinweis(MemoX, QStringLiteral("Diesen Text können Sie einfügen..."));
    ListBox4 = new QListWidget(stapel);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    setzeHinweis(ListBox4, QStringLiteral("Text der Bausteine in der Fachliste"));
    stapel->addWidget(MemoX);
    stapel->addWidget(ListBox4);
    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->addTab(QStringLiteral("Text"));
    TabSet1->addTab(QStringLiteral("Liste"));
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(false);
    // The tab indices must match the order of the addWidget calls above: index 0 is MemoX and 1 is
    // ListBox4.
    connect(TabSet1, &QTabBar::currentChanged, stapel, &QStackedWidget::setCurrentIndex);
    // Stretch 1 gives the stack all spare height, while the tab bar keeps its natural height
    // beneath it.
    spalte->addWidget(stapel, 1);
    spalte->addWidget(TabSet1);
}

void BausteinText::zeigeText() {
    TabSet1->setCurrentIndex(0);
    // currentChanged fires only when the index actually changes, so the stack is set directly as
    // well; it then shows MemoX even when tab 0 was already current.
    stapel->setCurrentWidget(MemoX);
}
