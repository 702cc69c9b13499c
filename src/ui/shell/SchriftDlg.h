#pragma once
// The font dialog: face, style, size and effects, offering exactly what a
// stored font (TSchriftMem) can keep. Faces are the scalable ones, which
// the screen and the printer draw alike; the styles are "Standard",
// "Kursiv", "Fett" and "Fett Kursiv" (a face's own light, condensed or
// black styles cannot be stored, so they are not offered); the effects are
// "Durchgestrichen" and "Unterstrichen"; the size is in whole points.

#include <QDialog>
#include <QFont>

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

class SchriftDlg : public QDialog {
    Q_OBJECT
public:
    SchriftDlg(const QFont& initial, const QString& title, QWidget* parent = nullptr);

    // The styles offered, in order.
    static QStringList schnitte();

    // The font as chosen.
    QFont schrift() const;

private:
    void zeigeBeispiel();

    QListWidget* ListeSchriftart = nullptr;
    QListWidget* ListeSchnitt = nullptr;
    QSpinBox* SpinGrad = nullptr;
    QCheckBox* CB_Durchgestrichen = nullptr;
    QCheckBox* CB_Unterstrichen = nullptr;
    QLabel* LabelBeispiel = nullptr;
};
