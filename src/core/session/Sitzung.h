#pragma once
// Everything open in one run of the program: the class folder
// (Zeugnismappe) and last half-year's template folder, the text-block
// library, the settings record, the hyphenation list, the undo history, the
// pupil and page shown, and the modified flags.
//
// The windows show the session and call it; they never set a document field
// or a modified flag themselves. Changes are announced by signals, and
// questions go to the teacher through the Rueckfrager, so every rule here
// can be run by a test without a widget.

#include "core/classfolder/TKlasse.h"
#include "core/common/Rueckfrager.h"
#include "core/settings/SettingsRecord.h"
#include "core/textblocks/BausteinListen.h"
#include "core/textblocks/TBausteinFeld.h"
#include "core/texttools/TTrennliste.h"
#include "core/texttools/UndoHistory.h"

#include <QObject>

class Sitzung : public QObject {
    Q_OBJECT
public:
    explicit Sitzung(Rueckfrager& rueckfrager, QObject* parent = nullptr);

    Rueckfrager& rueckfrager() { return m_rueckfrager; }

    // --- The documents ---
    Zeugnismappe& mappe() { return m_mappe; }
    const Zeugnismappe& mappe() const { return m_mappe; }
    Bausteinbibliothek& bibliothek() { return m_bibliothek; }
    const Bausteinbibliothek& bibliothek() const { return m_bibliothek; }
    // The block lists over the library (all blocks, the section lists).
    BausteinListen& listen() { return m_listen; }
    SettingsRecord& settings() { return m_settings; }
    const SettingsRecord& settings() const { return m_settings; }
    // The hyphenation list (LocalStr.bin), read at start and written at close.
    TTrennliste& trennliste() { return m_trennliste; }
    // The list as edited in the dictionary dialog replaces the open one.
    void setTrennliste(const TTrennliste& liste) { m_trennliste = liste; }
    // LocalStr.bin could not be read: it is kept instead of written over.
    bool keepLocalStr() const { return m_keepLocalStr; }
    void setKeepLocalStr(bool keep) { m_keepLocalStr = keep; }
    UndoHistory& undo() { return m_undo; }
    const UndoHistory& undo() const { return m_undo; }

    // Last half-year's folder, read-only.
    const TKlasse& vorlage() const { return m_vorlage; }
    bool hasVorlage() const { return m_hasVorlage; }
    void setVorlage(const TKlasse& vorlage);
    void clearVorlage();
    // The template folder is loaded and its file still exists.
    bool vorlageVerfuegbar() const;

    // The access password given at start (its hash), used to open folders
    // protected with the same password without asking again.
    const QString& startPassword() const { return m_startPassword; }
    void setStartPassword(const QString& hash) { m_startPassword = hash; }

    // --- State ---
    // A class folder is open (created or read).
    bool hasFolder() const { return m_hasFolder; }
    void setHasFolder(bool hasFolder);

    // The modified flags of the folder and of the library.
    bool mappeGeaendert() const { return m_mappe.Geaendert; }
    void setMappeGeaendert(bool geaendert);
    bool bibliothekGeaendert() const { return m_bibliothek.Geaendert; }
    void setBibliothekGeaendert(bool geaendert);

    // The pupil shown in the editor (slot 1..40, 0 = none) and the page open
    // there (1..8 the section pages, 9 grades, 10 courses, 0 none). Undo
    // steps are taken of this pupil and page.
    int gezeigterSlot() const { return m_gezeigterSlot; }
    void setGezeigterSlot(int slot);
    int seite() const { return m_seite; }
    void setSeite(int seite);

    // What the print window hands back: the folder with the raised print
    // counters, place and date, and the settings it stored. The folder counts
    // as modified, so it is saved with the counters.
    void druckErgebnisUebernehmen(const TKlasse& klasse, const SettingsRecord& settings);

    // The cancel mark: a question of the last file command or of the
    // closing sequence was cancelled, or a save did not happen.
    bool abbruchMarke() const { return m_abbruchMarke; }
    void setAbbruchMarke(bool marke) { m_abbruchMarke = marke; }

signals:
    void hasFolderChanged(bool hasFolder);
    void mappeGeaendertChanged(bool geaendert);
    void bibliothekGeaendertChanged(bool geaendert);
    void gezeigterSlotChanged(int slot);
    void seiteChanged(int seite);

    // Before the folder is read as a whole (save, save questions): the
    // window stores the shown pupil's controls into it now.
    void anzeigeSichern();
    // The folder is about to be written.
    void mappeWirdGeschrieben();
    // The folder is about to be replaced (created, read, set up anew; its
    // undo history is emptied with it): the window drops what it shows of
    // the old one.
    void mappeWirdErsetzt();
    // The window shows the folder anew: pages, class list, shown pupil.
    void mappeNeuZeigen();
    // The template folder was read or dropped.
    void vorlageGeaendert();
    // The file of the folder or of the library changed (empty: none).
    void mappeDateiGeaendert(const QString& pfad);
    void bibliotheksDateiGeaendert(const QString& pfad);
    // The blocks or their list marks changed: the block lists are refilled.
    void bausteineGeaendert();
    // Another library was read or a new one made: the lists start anew.
    void bibliothekErsetzt();

private:
    Rueckfrager& m_rueckfrager;
    Zeugnismappe m_mappe;
    TKlasse m_vorlage;
    bool m_hasVorlage = false;
    Bausteinbibliothek m_bibliothek;
    BausteinListen m_listen{m_bibliothek};
    SettingsRecord m_settings;
    TTrennliste m_trennliste;
    bool m_keepLocalStr = false;
    UndoHistory m_undo;
    QString m_startPassword;
    bool m_hasFolder = false;
    int m_gezeigterSlot = 0;
    int m_seite = 0;
    bool m_abbruchMarke = false;
};
