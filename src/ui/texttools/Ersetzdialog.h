#pragma once
// The replace dialog of the main window (object name "ReplaceDialog1"):
// the text to search for, its replacement, "Nur ganzes Wort" and
// "Groß-/Kleinschreibung beachten". "Ersetzen" and "Alle ersetzen" both
// start replacing; each match is then confirmed in the window "Ersetzen".

#include "core/texttools/Suche.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Ersetzdialog : public QDialog {
    Q_OBJECT
public:
    explicit Ersetzdialog(QWidget* parent = nullptr);

    QString suchtext() const;
    QString ersatz() const;
    Suche::Optionen optionen() const;

signals:
    // "&Weitersuchen": a search as in the find dialog.
    void weitersuchen(const QString& text, Suche::Optionen optionen);
    // "&Ersetzen" or "&Alle ersetzen".
    void ersetzen(const QString& text, const QString& ersatz, Suche::Optionen optionen);

private:
    QLineEdit* m_text = nullptr;
    QLineEdit* m_ersatz = nullptr;
    QCheckBox* m_ganzesWort = nullptr;
    QCheckBox* m_grossKlein = nullptr;
};
