#pragma once
// The page "Rechtschreibung" of the dictionary dialog TTrennDlg: the
// teacher's spelling word list (ListBox2, sorted, "Wörterbuch (N
// Einträge)" above it in Label5) with the entry field Edit1 and the
// commands "Ein&fügen", "&Ändern", "&Entfernen", "&Liste löschen" and
// "Mehrere Einträge auswählen". The page edits its own copy of the list;
// the dialog's caller writes it only when the dialog is accepted.

#include "core/texttools/Woerterbuch.h"

#include <QWidget>

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class WoerterbuchSeite : public QWidget {
    Q_OBJECT
public:
    explicit WoerterbuchSeite(Prompter& prompter, QWidget* parent = nullptr);

    void setWoerterbuch(const Woerterbuch& woerterbuch);
    const Woerterbuch& woerterbuch() const { return m_woerterbuch; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void B_NeuRechtClick();
    void B_AndernRechtClick();
    void Button5Click();
    void Button6Click();
    void setzeMehrfachauswahl(bool an);
    // Fills the list again and selects `wort` when given.
    void fuellen(const QString& wort = {});
    bool ja(const Message& frage);

    QListWidget* ListBox2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* B_NeuRecht = nullptr;
    QPushButton* B_AndernRecht = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QCheckBox* CB_Multi2 = nullptr;

    Prompter& m_prompter;
    Woerterbuch m_woerterbuch;
};
