#pragma once
// The tab "Formular einrichten" of the print window, the form designer: the
// directory of all fields with the placement of the selected one
// (FeldPlatzierung), the layout files ("&Neu", "S&peichern...",
// "&Öffnen..."), the measuring-line and check prints, and the correction,
// free-field and autoformat dialogs.
//
// The designer owns the form layout of the window and its changed flag.
// In form print the window hands it the spacing and margins of the spin
// boxes as they change.

#include "core/common/Message.h"
#include "core/layout/FeldVerzeichnis.h"
#include "core/layout/TFormularLayout.h"
#include "ui/printing/DruckKopien.h"
#include "ui/printing/DruckUmgebung.h"

#include <QWidget>

#include <functional>
#include <optional>

class FeldPlatzierung;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

class FormularDesigner : public QWidget {
    Q_OBJECT
public:
    // `sonstigeSchrift` gives the "Sonstige Schrift" of the print settings
    // as the window shows it (the font of new layouts and free fields).
    FormularDesigner(const DruckUmgebung& umgebung, DruckKopien& kopien,
                     std::function<TSchriftMem()> sonstigeSchrift, QWidget* parent = nullptr);

    // At opening: the layout named in the class folder, or a new one.
    void oeffnen();

    const TFormularLayout& layout() const { return m_layout; }
    bool geaendert() const { return m_geaendert; }
    int feldCode() const { return m_feldCode; }
    const QList<FeldEintrag>& verzeichnis() const { return m_verzeichnis; }

    // Selects the directory entry of `code` as a click would.
    void feldWaehlen(int code);
    // Takes the values on screen into the placement of the selected field.
    void platzierungSpeichern();
    // Form print: spacing (0.1 mm) and margins (mm) of the form as the spin
    // boxes show them; a change by the teacher marks the layout changed.
    void abstaendeSetzen(int zeilenabstand, int links, int rechts, bool vomLehrer);
    // "A&utoformat  Zensuren..." is offered when grades are printed.
    void autoformatAnbieten(bool anbieten);

    // Loads a layout file as "&Öffnen..." does, without the dialog.
    bool laden(const QString& path);
    bool speichern(const QString& path);
    // The closing question about a changed layout: false when cancelled.
    bool aenderungenSichern();

signals:
    // The layout brings spacing and margins of its own (loaded, corrected).
    void abstaendeNeu();

private:
    void verzeichnisAufbauen();
    void feldGewechselt(QListWidgetItem* current);
    void platzierungZeigen();
    void nutzungGeklickt();
    void alleMarkieren();
    void markieren() { m_geaendert = true; }
    void dateiZeigen();
    bool fragenUndSichern(const Message& question);
    bool speichernUnter();
    std::optional<qint32> farbeWaehlen(const QString& title);
    void neu();
    void speichernGeklickt();
    void oeffnenGeklickt();
    void messlinien();
    void kontrolldruck();
    void korrektur();
    void freieFelder();
    void autoformat();

    const DruckUmgebung& m_env;
    DruckKopien& m_kopien;
    std::function<TSchriftMem()> m_sonstigeSchrift;

    QListWidget* ListBoxFelder = nullptr;
    QPushButton* B_AlleMarkieren = nullptr;
    QPushButton* B_Korrektur = nullptr;
    QPushButton* B_FreieFelder = nullptr;
    QPushButton* B_Autoformat = nullptr;
    FeldPlatzierung* m_platzierung = nullptr;
    QPushButton* B_Neu = nullptr;
    QPushButton* B_Messlinien = nullptr;
    QPushButton* B_Kontrolldruck = nullptr;
    QPushButton* B_Speichern = nullptr;
    QPushButton* B_Oeffnen = nullptr;
    QLabel* LabelDatei = nullptr;
    QPlainTextEdit* MemoAnleitung = nullptr;

    TFormularLayout m_layout;
    bool m_geaendert = false;
    QString m_pfad;
    int m_feldCode = 0;
    QList<FeldEintrag> m_verzeichnis;
    qint32 m_farbeMesslinien = 0xFF0000;
};
