#pragma once
// The tab "Zusatztext" of the print window (complete print with the extra
// text on): the extra text printed under every report, with "&Neu", "Text
// &laden", "Text &speichern", the file it belongs to and a character count.
//
// At opening the text comes from the file that applies to the class
// (zusatztextDateiFuer, the rule the command line uses as well); a file
// loaded or saved here becomes the file of the class and of the settings.

#include "ui/printing/DruckKopien.h"
#include "ui/printing/DruckUmgebung.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ZusatztextSeite : public QWidget {
    Q_OBJECT
public:
    ZusatztextSeite(const DruckUmgebung& umgebung, DruckKopien& kopien, QWidget* parent = nullptr);

    // Loads the text of the file that applies to the class.
    void oeffnen();
    QString text() const;
    // The file the text belongs to.
    const QString& datei() const { return m_pfad; }
    bool geaendert() const { return m_geaendert; }
    // Asks whether a changed text is to be saved first: false when the
    // teacher cancelled (or saving failed).
    bool aenderungenSichern();

private:
    void textGeaendert();
    void neu();
    void laden();
    bool speichernUnter();
    void dateiZeigen();
    void dateiUebernehmen(const QString& path);

    const DruckUmgebung& m_env;
    DruckKopien& m_kopien;

    QPlainTextEdit* MemoZusatz = nullptr;
    QPushButton* B_TextNeu = nullptr;
    QPushButton* B_TextLaden = nullptr;
    QPushButton* B_TextSpeichern = nullptr;
    QLabel* LabelZusatzDatei = nullptr;
    QLabel* LabelZeichen = nullptr;

    QString m_pfad;
    bool m_geaendert = false;
    bool m_fuellt = false;
};
