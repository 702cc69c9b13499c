#pragma once
// The confirmation window "Ersetzen" of a replacement run: a small tool
// window that stays on top beside the main window and asks "Soll dieser
// Text ersetzt werden ?" at each match. Each button only sets the answer:
// "Ja" replaces this match, "Nein" (the default button) skips it,
// "Abbruch" stops, "Alle" replaces this and every following match. Closing
// the window answers "Abbruch".

#include "core/session/Textsuche.h"

#include <QDialog>

#include <optional>

class TErsetzenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TErsetzenDlg(QWidget* parent = nullptr);

    // The answer given since the last call of abwarten(), if any.
    const std::optional<Textsuche::Antwort>& antwort() const { return m_antwort; }
    // Keeps the window's events going until an answer is given, and takes
    // it (an answer already given is taken at once).
    Textsuche::Antwort abwarten();

signals:
    // An answer was given.
    void beantwortet();

protected:
    void reject() override;

private:
    void antworten(Textsuche::Antwort antwort);

    std::optional<Textsuche::Antwort> m_antwort;
};
