#pragma once
// A grade field (Edit100..Edit119, Edit1..Edit8): shows its value through the
// grade conversion on every change, so typing "2" shows "gut" (or "  2").
// Refuses "<", ">", "|" and characters Windows-1252 cannot store.

#include <QLineEdit>

class GradeField : public QLineEdit {
    Q_OBJECT
public:
    explicit GradeField(QWidget* parent = nullptr);

    // Words (true) or digits mode of the folder.
    void setWordsMode(bool words);

    // Shows a stored grade in its display form.
    void showGrade(const QString& stored);

signals:
    void enterPressed();
    // Any key but Enter, before it takes effect.
    void keyTyped();
    void doubleClicked();
    void refused(const QString& characters);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void convert();
    bool m_words = true;
    bool m_converting = false;
};
