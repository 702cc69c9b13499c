/*
 * Builds the main window's menu bar with six menus, plus two pop-up menus that are not attached to
 * the bar, creating each command as a `QAction` owned by the window. Pointers to the menus and
 * actions are kept in public fields so the window can connect them to its commands. One local
 * helper sets the object name, caption, optional shortcut and optional status tip, and appends the
 * action to a menu when one is given. Object names are set explicitly and do not always match the
 * field name. `spaetereBefehle` hands back seven of the created commands as plain objects.
 */
#include "ui/shell/Hauptmenue.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The actions and menus are parented to `fenster`, so they live as long as the window, not as long
// as this object.
Hauptmenue::Hauptmenue(QMainWindow& fenster) {
    // A command of a menu: object name, caption, key and status-line hint.
    const auto befehl = [&fenster](QMenu* menu, const char* name, const QString& caption,
                                   const QKeySequence& key = {}, const QString& hint = {}) {
        auto* action = new QAction(caption, &fenster);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        if (!hint.isEmpty())
            action->setStatusTip(hint);
        if (menu)
            menu->addAction(action);
        return action;
    };

    // `menuBar()` creates an empty menu bar when the window has none yet, so this works on a fresh
    // window.
    QMenuBar* bar = fenster.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Datei1 = bar->addMenu(QStringLiteral("&Datei"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    M_NeueKlasse = befehl(Datei1, "M_NeueKlasse", QStringLiteral("&Neue Zeugnismappe..."), {},
                          QStringLiteral("Eine neue Zeugnismappe anlegen"));
    Klasseffnen1 = befehl(Datei1, "Klasseffnen1", QStringLiteral("Zeugnismappe &öffnen..."), {},
                          QStringLiteral("Eine vorhandene Zeugnismappe öffnen"));
    // F2 saves the class folder, while Ctrl+F2 further down saves the text-block file.
    Klassespeichern1 = befehl(Datei1, "Klassespeichern1", QStringLiteral("Zeugnismappe &speichern"),
                              Qt::Key_F2, QStringLiteral("Die Zeugnismappe speichern"));
    Klassespeichernunter1 =
        befehl(Datei1, "Klassespeichernunter1", QStringLiteral("Zeugnismappe speichern &unter..."),
               {}, QStringLiteral("Die Zeugnismappe unter neuem Namen speichern"));
    Datei1->addSeparator();
    Sicherheitskopieverwenden2 =
        befehl(Datei1, "Sicherheitskopieverwenden2",
               QStringLiteral("Dateien importieren und &exportieren..."), {},
               QStringLiteral("Sicherheitskopien zurückholen, Formulardaten austauschen"));
    Datei1->addSeparator();
    M_Zeugnisdrucken = befehl(Datei1, "M_Zeugnisdrucken", QStringLiteral("&Drucken..."), Qt::Key_F4,
                              QStringLiteral("Zeugnisse drucken"));
    Datei1->addSeparator();
    Beenden1 = befehl(Datei1, "Beenden1", QStringLiteral("&Beenden"), {},
                      QStringLiteral("Den Klassenpiloten beenden"));

    Bearbeiten1 = bar->addMenu(QStringLiteral("&Bearbeiten"));
    Bearbeiten1->setObjectName(QStringLiteral("Bearbeiten1"));
    // Undo is Ctrl+Z and redo is Shift+Ctrl+Z.
    M_Undo = befehl(Bearbeiten1, "M_Undo", QStringLiteral("&Rückgängig"),
                    QKeySequence(Qt::CTRL | Qt::Key_Z));
    M_Redo = befehl(Bearbeiten1, "M_Redo", QStringLiteral("&Widerrufen"),
                    QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    Bearbeiten1->addSeparator();
    M_Cut = befehl(Bearbeiten1, "M_Cut", QStringLiteral("Markierten Text a&usschneiden"),
                   QKeySequence(Qt::CTRL | Qt::Key_X));
    M_Copy = befehl(Bearbeiten1, "M_Copy", QStringLiteral("Markierten Text &kopieren"),
                    QKeySequence(Qt::CTRL | Qt::Key_C));
    M_Paste = befehl(Bearbeiten1, "M_Paste", QStringLiteral("Text &einfügen"),
                     QKeySequence(Qt::CTRL | Qt::Key_V));
    M_Loschen = befehl(Bearbeiten1, "M_Loschen", QStringLiteral("Markierten Text l&öschen"),
                       QKeySequence(Qt::Key_Delete));
    M_SelectAll = befehl(Bearbeiten1, "M_SelectAll", QStringLiteral("Alles ausw&ählen"));
    Bearbeiten1->addSeparator();
    M_ErSieName = befehl(Bearbeiten1, "M_ErSieName", QStringLiteral("Er / Sie / &Name ersetzen"));
    Bearbeiten1->addSeparator();
    BewertungsthemabeiallenSchlernleeren1 =
        befehl(Bearbeiten1, "BewertungsthemabeiallenSchlernleeren1",
               QStringLiteral("&Aufgeschlagene Bewertung komplett löschen"), {},
               QStringLiteral("Die aufgeschlagene Seite bei allen Schülern leeren"));
    Zeugnismappekomplettleeren1 = befehl(Bearbeiten1, "Zeugnismappekomplettleeren1",
                                         QStringLiteral("Alle Bewertungen komplett &löschen"), {},
                                         QStringLiteral("Alle Bewertungen aller Schüler leeren"));

    Suchen1 = bar->addMenu(QStringLiteral("&Suchen"));
    Suchen1->setObjectName(QStringLiteral("Suchen1"));
    Suchen2 = befehl(Suchen1, "Suchen2", QStringLiteral("S&uchen..."),
                     QKeySequence(Qt::CTRL | Qt::Key_F));
    Ersetzen1 = befehl(Suchen1, "Ersetzen1", QStringLiteral("&Ersetzen..."),
                       QKeySequence(Qt::CTRL | Qt::Key_R));
    Suchewiederholen1 =
        befehl(Suchen1, "Suchewiederholen1", QStringLiteral("Suche &wiederholen"), Qt::Key_F3);
    Suchen1->addSeparator();
    M_TextSearch = befehl(Suchen1, "M_TextSearch", QStringLiteral("&Textbox durchsuchen"));
    M_SchulerSearch = befehl(Suchen1, "M_SchulerSearch", QStringLiteral("&Schüler durchsuchen"));
    M_MappeSearch = befehl(Suchen1, "M_MappeSearch", QStringLiteral("&Zeugnismappe durchsuchen"));
    // The three search scopes are made checkable but are not put in a `QActionGroup` here.
    // Checking one therefore does not uncheck the others by itself.
    for (QAction* scope : {M_TextSearch, M_SchulerSearch, M_MappeSearch})
        scope->setCheckable(true);
    Suchen1->addSeparator();
    LeereFeldersuchen1 =
        befehl(Suchen1, "LeereFeldersuchen1", QStringLiteral("&Nach leeren Feldern suchen"),
               Qt::Key_F8, QStringLiteral("Leere Bewertungen und Zensuren finden"));

    Textbausteine1 = bar->addMenu(QStringLiteral("&Textbausteine"));
    Textbausteine1->setObjectName(QStringLiteral("Textbausteine1"));
    Neu1 = befehl(Textbausteine1, "Neu1", QStringLiteral("&Neue Textbausteindatei..."));
    ffnen1 = befehl(Textbausteine1, "ffnen1", QStringLiteral("&Öffnen..."));
    M_SpeicherBaustein = befehl(Textbausteine1, "M_SpeicherBaustein", QStringLiteral("&Speichern"),
                                QKeySequence(Qt::CTRL | Qt::Key_F2));
    Speichernunter1 =
        befehl(Textbausteine1, "Speichernunter1", QStringLiteral("Speichern &unter..."));
    Textbausteine1->addSeparator();
    RechtschreibprfungTextbausteien1 = befehl(Textbausteine1, "RechtschreibprfungTextbausteien1",
                                              QStringLiteral("&Rechtschreibprüfung Textbausteine"));
    M_AusFachliste = befehl(Textbausteine1, "M_AusFachliste",
                            QStringLiteral("Sichtbare Fachliste &entleeren"), Qt::Key_F12);

    // Function keys F5, F6, F9 and F7 go to this menu. Ctrl+S opens the script editor here rather
    // than saving anything.
    Extra1 = bar->addMenu(QStringLiteral("&Extras"));
    Extra1->setObjectName(QStringLiteral("Extra1"));
    M_KlasseEdit = befehl(Extra1, "M_KlasseEdit",
                          QStringLiteral("&Zeugnismappe Grundeinstellungen..."), Qt::Key_F5);
    Optionen2 = befehl(Extra1, "Optionen2", QStringLiteral("&Optionen..."), Qt::Key_F6);
    Extra1->addSeparator();
    M_CheckWortSatz = befehl(Extra1, "M_CheckWortSatz",
                             QStringLiteral("Format und &Rechtschreibung überprüfen"), Qt::Key_F9);
    Silbentrennungbearbeiten1 = befehl(Extra1, "Silbentrennungbearbeiten1",
                                       QStringLiteral("&Wörterbuch bearbeiten..."), Qt::Key_F7);
    M_ScriptEditor = befehl(Extra1, "M_ScriptEditor", QStringLiteral("Script&Editor..."),
                            QKeySequence(Qt::CTRL | Qt::Key_S));

    Hilfe1 = bar->addMenu(QStringLiteral("&Hilfe"));
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    Hilfethemen1 = befehl(Hilfe1, "Hilfethemen1", QStringLiteral("&Hilfe + Handbuch"), Qt::Key_F1,
                          QStringLiteral("Das Handbuch öffnen"));
    Hilfeverwenden1 =
        befehl(Hilfe1, "Hilfeverwenden1", QStringLiteral("Wie die Hilfe &verwenden?"));
    Hilfe1->addSeparator();
    TipdesTages1 = befehl(Hilfe1, "TipdesTages1", QStringLiteral("Tip des Tages..."));
    Verknpfungerstellen1 =
        befehl(Hilfe1, "Verknpfungerstellen1", QStringLiteral("Klassenpilot &Startverknüpfung..."));
    Hilfe1->addSeparator();
    Info1 = befehl(Hilfe1, "Info1", QStringLiteral("Inf&o..."), QKeySequence(Qt::CTRL | Qt::Key_I));

    // The pop-up menus are parented to the window but not added to the menu bar. They only appear
    // when shown explicitly.
    PopupMenu1 = new QMenu(&fenster);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Here the object names differ from the field names: `PU_Cut` is "Ausschneiden2", `PU_Copy` is
    // "Kopieren2" and `PU_Paste` is "Einfgen2". A lookup by name must use these strings.
    PU_Cut = befehl(PopupMenu1, "Ausschneiden2", QStringLiteral("A&usschneiden"));
    PU_Copy = befehl(PopupMenu1, "Kopieren2", QStringLiteral("&Kopieren"));
    PU_Paste = befehl(PopupMenu1, "Einfgen2", QStringLiteral("&Einfügen"));
    Allesmarkieren1 = befehl(PopupMenu1, "Allesmarkieren1", QStringLiteral("&Alles markieren"));
    PopupMenu1->addSeparator();
    PU_ErSieName = befehl(PopupMenu1, "PU_ErSieName", QStringLiteral("Er / Sie / &Name ersetzen"));
    FeldinFormularentwerten1 = befehl(PopupMenu1, "FeldinFormularentwerten1",
                                      QStringLiteral("Feld in Formular &entwerten"));
    Linie1 = befehl(PopupMenu1, "Linie1", QStringLiteral("Text mit Entwertungs&linie abschließen"));
    PopupMenu1->addSeparator();
    // F11 and F10 belong to actions that exist only in `PopupMenu1`.
    PU_InTrennliste =
        befehl(PopupMenu1, "PU_InTrennliste",
               QStringLiteral("Markiertes Wort in Silbentrennung aufnehmen"), Qt::Key_F11);
    PU_TWZeigen = befehl(PopupMenu1, "PU_TWZeigen", QStringLiteral("Silbentrennung im Text zeigen"),
                         Qt::Key_F10);
    PU_CheckWortSatz = befehl(PopupMenu1, "PU_CheckWortSatz",
                              QStringLiteral("Format und Rechtschreibung überprüfen"));
    PopupMenu1->addSeparator();
    ZeugnismappeimScriptEditorbearbeiten1 =
        befehl(PopupMenu1, "ZeugnismappeimScriptEditorbearbeiten1",
               QStringLiteral("Zeugnismappe im ScriptEditor bearbeiten..."));
    Zusammenfassungzeigen1 =
        befehl(PopupMenu1, "Zusammenfassungzeigen1", QStringLiteral("Zusammenfassung zeigen..."));
    // The F10/F11 keys work from the whole window.
    fenster.addAction(PU_InTrennliste);
    fenster.addAction(PU_TWZeigen);

    // `PopupMenu2` has its own copy, cut and paste actions, separate from the `PU_` ones and
    // without shortcuts. They therefore do not compete with the Ctrl+C/X/V of the Bearbeiten menu.
    PopupMenu2 = new QMenu(&fenster);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Kopieren1 = befehl(PopupMenu2, "Kopieren1", QStringLiteral("&Kopieren"));
    Ausschneiden1 = befehl(PopupMenu2, "Ausschneiden1", QStringLiteral("A&usschneiden"));
    Einfgen1 = befehl(PopupMenu2, "Einfgen1", QStringLiteral("&Einfügen"));
    AllesMarkieren2 = befehl(PopupMenu2, "AllesMarkieren2", QStringLiteral("&Alles markieren"));
    PopupMenu2->addSeparator();
    Leeren1 = befehl(PopupMenu2, "Leeren1", QStringLiteral("&Leeren"));
    Neu2 = befehl(PopupMenu2, "Neu2", QStringLiteral("&Neuer Textbaustein"));
}

// Returns the seven pointers set in the constructor, which are non-null once it has run. A new
// list is built on each call.
QList<QObject*> Hauptmenue::spaetereBefehle() const {
    return {Sicherheitskopieverwenden2,
            Optionen2,
            M_ScriptEditor,
            TipdesTages1,
            Verknpfungerstellen1,
            ZeugnismappeimScriptEditorbearbeiten1,
            Zusammenfassungzeigen1};
}
