#pragma once
// TTitelDlg, "Textbaustein neu/ändern": asks for the name of a text block.
// The result is the text of the name field when "&OK" was pressed and
// "non" when the dialog was cancelled or closed.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TTitelDlg : public QDialog {
    Q_OBJECT
public:
    // The result of a dialog that was not accepted.
    static inline const QString kAbgebrochen = QStringLiteral("non");

    explicit TTitelDlg(const QString& vorschlag, QWidget* parent = nullptr);

    // "non" until "&OK" is pressed, then the name field's text.
    QString ergebnis() const { return m_ergebnis; }

    // Shows the dialog modally with `vorschlag` in the name field.
    static QString frage(QWidget* parent, const QString& vorschlag);

private:
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QString m_ergebnis = kAbgebrochen;
};
