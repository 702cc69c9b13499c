#pragma once
// The password dialog: one line of text above a masked entry, OK and
// Abbrechen. Used at program start, when a protected folder is opened and by
// the protection options.

#include <QDialog>

class QLabel;
class QLineEdit;

class TPassInDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPassInDlg(const QString& line, QWidget* parent = nullptr);

    QString enteredText() const;
    QLineEdit* entry() const { return m_entry; }

private:
    QLabel* m_line;
    QLineEdit* m_entry;
};
