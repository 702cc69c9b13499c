#pragma once
// The colour dialog of the prints (font colours, line colours, measuring
// and check prints): the sixteen solid colours that the exposé names, one
// button each, and nothing else, so every colour chosen has its name on the
// exposé. A colour that is not one of them is shown with none selected.

#include <QColor>
#include <QDialog>

class QButtonGroup;
class QPushButton;

class FarbWahlDlg : public QDialog {
    Q_OBJECT
public:
    FarbWahlDlg(const QColor& initial, const QString& title, QWidget* parent = nullptr);

    // The colour chosen; invalid while none is selected.
    QColor farbe() const;
    // Selects the button of `color` as a click would (none when it has none).
    void waehlen(const QColor& color);

private:
    QButtonGroup* m_gruppe = nullptr;
    QPushButton* m_ok = nullptr;
};
