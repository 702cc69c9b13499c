#pragma once
// The class list on the left of the main window: the sorted pupil list
// ListBox2 and below it the toggle SpeedButton2 "Durchschlagen", while which
// several pupils can be selected. Each entry carries its pupil's slot.
//
// It reports what the teacher does (a pupil chosen, the arrow keys, the list
// entered) and changes no document.

#include "core/classfolder/KlassenlistenEintraege.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QToolButton;

class KlassenlistenLeiste : public QWidget {
    Q_OBJECT
public:
    explicit KlassenlistenLeiste(QWidget* parent = nullptr);

    // Fills the list; no pupil is chosen by it.
    void fuellen(const QList<KlassenlistenEintrag>& eintraege);
    // The pupil slot an entry stands for (0 for none).
    static int slotVon(const QListWidgetItem* item);
    // The pupil chosen: the entry just clicked when it is highlighted, else
    // the last highlighted one; 0 when none.
    int gewaehlterSlot() const;
    // The highlighted pupils in list order.
    QList<int> markierteSlots() const;
    // Highlights the entry of `slot` (in addition to the others while
    // "Durchschlagen" is down) without reporting a choice.
    void waehle(int slot);
    // Single selection, or several pupils while "Durchschlagen" is down.
    void setMehrfachauswahl(bool mehrere);

    QListWidget* ListBox2 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // "Durchschlagen"

signals:
    // The teacher chose a pupil (click or keys).
    void schuelerGewaehlt();
    // Right (+1) or Left (-1) arrow in the list: the next or previous page.
    void blaettern(int richtung);
    // The list got the focus.
    void betreten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_waehlt = false; // waehle() is selecting
};
