#pragma once
// A grade field (Edit100..Edit119, Edit1..Edit8): converts what was typed
// through the grade conversion once, when the field is left (Enter or the
// focus going elsewhere), so typing "2" shows "gut" (or "  2") from then on.
// A stored grade is shown in the same form, so shown and stored agree.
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
    // The grade to store: the field's text converted as when it is left.
    QString grade() const;

signals:
    void enterPressed();
    // Any key but Enter, before it takes effect.
    void keyTyped();
    void doubleClicked();
    void refused(const QString& characters);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void convert();
    bool m_words = true;
};
