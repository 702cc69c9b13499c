#pragma once
// The middle box of the block area: on the tab "Text" MemoX, the selected
// block or the text of a new one; on the tab "Liste" ListBox4, the texts of
// the blocks listed for the shown page. TabSet1 switches between them.

#include <QWidget>

class QListWidget;
class QStackedWidget;
class QTabBar;
class SectionTextBox;

class BausteinText : public QWidget {
    Q_OBJECT
public:
    explicit BausteinText(QWidget* parent = nullptr);

    // Shows the tab "Text" with MemoX.
    void zeigeText();

    SectionTextBox* MemoX = nullptr;
    QListWidget* ListBox4 = nullptr;
    QTabBar* TabSet1 = nullptr;
    QStackedWidget* stapel = nullptr;
};
