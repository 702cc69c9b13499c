#pragma once
// The check dialog "Prüfung" of the spelling walk over the class folder:
// on its page "Rechtschreibung" the text in which an unknown word was found
// (Memo1, the word selected), the word (Label2), the replacement (Edit1)
// and the four answers "&Ersetzen", "In &Wörterbuch aufnehmen",
// "&Ignorieren" and "&Abbrechen". Closing the window answers "&Abbrechen".
//
// The walk itself is the session's (Pruefung); it shows each unknown word
// here with zeigen() and waits for the teacher's answer with abwarten().

#include "core/session/Pruefung.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TKPRechtDlg : public QDialog {
    Q_OBJECT
public:
    explicit TKPRechtDlg(QWidget* parent = nullptr);

    // Shows the unknown word: its text, the word, and the word again as the
    // replacement to edit (selected, with the focus).
    virtual void zeigen(const Rechtschreibpruefung::Fund& fund);
    // Keeps the window's events going until an answer is given, and takes it.
    Pruefung::Antwort abwarten();

signals:
    void beantwortet();

protected:
    void reject() override;
    // Label4, the title line the library check shows above the text.
    QLabel* titelZeile() const { return m_titel; }

private:
    void antworten(Pruefung::Antwort::Art art);

    QPlainTextEdit* m_text = nullptr;
    QLabel* m_wort = nullptr;
    QLineEdit* m_ersatz = nullptr;
    QPushButton* m_ersetzen = nullptr;
    QLabel* m_titel = nullptr;
    std::optional<Pruefung::Antwort> m_antwort;
};
