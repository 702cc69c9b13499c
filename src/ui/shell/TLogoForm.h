#pragma once
// The splash window shown while the program starts: name, version and a
// progress bar that the start sequence advances.

#include <QDialog>

class QProgressBar;

class TLogoForm : public QDialog {
    Q_OBJECT
public:
    explicit TLogoForm(QWidget* parent = nullptr);
    void setProgress(int position);
    int progress() const;

private:
    QProgressBar* m_progress;
};
