#pragma once
// The find dialog of the main window (object name "FindDialog1"): the text
// to search for, "Nur ganzes Wort" and "Groß-/Kleinschreibung beachten".
// It searches downwards only, so it offers no direction. The dialog stays
// open beside the window until "Weitersuchen" asks for a search.

#include "core/texttools/Suche.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Suchdialog : public QDialog {
    Q_OBJECT
public:
    explicit Suchdialog(QWidget* parent = nullptr);

    QString suchtext() const;
    Suche::Optionen optionen() const;

signals:
    // "&Weitersuchen" with the text and options entered.
    void weitersuchen(const QString& text, Suche::Optionen optionen);

private:
    QLineEdit* m_text = nullptr;
    QCheckBox* m_ganzesWort = nullptr;
    QCheckBox* m_grossKlein = nullptr;
    QPushButton* m_weiter = nullptr;
};
