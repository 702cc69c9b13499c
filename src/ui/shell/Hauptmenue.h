#pragma once
// The menu bar of the main window ("MainMenu1") with its menus and
// commands, and the two pop-up menus of the text boxes (PopupMenu1 for the
// section texts, PopupMenu2 for MemoX). The entries carry the documented
// object names; the window connects them to its commands.

#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class QObject;

class Hauptmenue {
public:
    // Builds the menu bar and the pop-up menus on `fenster`; the entries
    // are children of the window.
    explicit Hauptmenue(QMainWindow& fenster);
    Hauptmenue(const Hauptmenue&) = delete;
    Hauptmenue& operator=(const Hauptmenue&) = delete;

    // The commands whose windows come with later parts of the program; the
    // window keeps them disabled.
    QList<QObject*> spaetereBefehle() const;

    QMenu* Datei1 = nullptr;
    QMenu* Bearbeiten1 = nullptr;
    QMenu* Suchen1 = nullptr;
    QMenu* Textbausteine1 = nullptr;
    QMenu* Extra1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* M_NeueKlasse = nullptr;
    QAction* Klasseffnen1 = nullptr;
    QAction* Klassespeichern1 = nullptr;
    QAction* Klassespeichernunter1 = nullptr;
    QAction* Sicherheitskopieverwenden2 = nullptr;
    QAction* M_Zeugnisdrucken = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* M_Undo = nullptr;
    QAction* M_Redo = nullptr;
    QAction* M_Cut = nullptr;
    QAction* M_Copy = nullptr;
    QAction* M_Paste = nullptr;
    QAction* M_Loschen = nullptr;
    QAction* M_SelectAll = nullptr;
    QAction* M_ErSieName = nullptr;
    QAction* BewertungsthemabeiallenSchlernleeren1 = nullptr;
    QAction* Zeugnismappekomplettleeren1 = nullptr;
    QAction* Suchen2 = nullptr;
    QAction* Ersetzen1 = nullptr;
    QAction* Suchewiederholen1 = nullptr;
    QAction* M_TextSearch = nullptr;
    QAction* M_SchulerSearch = nullptr;
    QAction* M_MappeSearch = nullptr;
    QAction* LeereFeldersuchen1 = nullptr;
    QAction* Neu1 = nullptr;
    QAction* ffnen1 = nullptr;
    QAction* M_SpeicherBaustein = nullptr;
    QAction* Speichernunter1 = nullptr;
    QAction* RechtschreibprfungTextbausteien1 = nullptr;
    QAction* M_AusFachliste = nullptr;
    QAction* M_KlasseEdit = nullptr;
    QAction* Optionen2 = nullptr;
    QAction* M_CheckWortSatz = nullptr;
    QAction* Silbentrennungbearbeiten1 = nullptr;
    QAction* M_ScriptEditor = nullptr;
    QAction* Hilfethemen1 = nullptr;
    QAction* Hilfeverwenden1 = nullptr;
    QAction* TipdesTages1 = nullptr;
    QAction* Verknpfungerstellen1 = nullptr;
    QAction* Info1 = nullptr;
    // PopupMenu1 (section text boxes)
    QAction* PU_Cut = nullptr;
    QAction* PU_Copy = nullptr;
    QAction* PU_Paste = nullptr;
    QAction* Allesmarkieren1 = nullptr;
    QAction* FeldinFormularentwerten1 = nullptr;
    QAction* Linie1 = nullptr;
    QAction* PU_InTrennliste = nullptr;
    QAction* PU_TWZeigen = nullptr;
    QAction* PU_CheckWortSatz = nullptr;
    QAction* PU_ErSieName = nullptr;
    QAction* ZeugnismappeimScriptEditorbearbeiten1 = nullptr;
    QAction* Zusammenfassungzeigen1 = nullptr;
    // PopupMenu2 (MemoX)
    QAction* Kopieren1 = nullptr;
    QAction* Ausschneiden1 = nullptr;
    QAction* Einfgen1 = nullptr;
    QAction* AllesMarkieren2 = nullptr;
    QAction* Leeren1 = nullptr;
    QAction* Neu2 = nullptr;
};
