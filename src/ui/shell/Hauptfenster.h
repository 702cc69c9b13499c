#pragma once
// Hauptfenster, the main window (object name "Form1"). It exists for the whole run and shows the
// session (Sitzung), which holds the open documents: the class folder
// (Zeugnismappe), the text-block library, the settings record and the
// hyphenation list, plus the read-only template folder of last half-year.
// The file, library, block-list, start and closing commands are the
// session's (core/session); the window gathers input, calls them and
// follows the session's signals.
//
// The class is split into files by concern:
//   ui/shell/Hauptfenster.cpp            the areas put together, status bar, fonts, layout rules
//                                  (menus: Hauptmenue; tool bar: Werkzeugleiste; block
//                                  panels: BausteinText, BausteinKnoepfe, Fachliste)
//   ui/shell/HauptfensterCommands.cpp    command states (with and without a folder), help, info
//   ui/shell/HauptfensterStart.cpp       program start and the closing sequence
//   ui/shell/HauptfensterFiles.cpp       new, open, save, save as; the session's signals
//   ui/classfolder/HauptfensterPupil.cpp per-pupil editing: store/show, keys, counter, gauge,
//                                  void markers, empty-field search, clearing, clipboard
//   ui/classfolder/HauptfensterPages.cpp the pages of the pupil editor, laid out from the folder
//   ui/classfolder/HauptfensterEinrichten.cpp the basic-settings dialog for a new
//                                  and for the open folder
//   ui/textblocks/HauptfensterBausteine.cpp  the block area (BausteinLeiste) and its menu entries
//   ui/textblocks/HauptfensterBibliothek.cpp the library's file commands and section list files
//   ui/textblocks/HauptfensterEinfuegen.cpp  inserting blocks, "Durchschlagen", name/pronoun toggle
//   ui/texttools/HauptfensterUndo.cpp    undo and redo over pupil snapshots
//   ui/texttools/HauptfensterTrennung.cpp the hyphenation list commands and preview
//   ui/texttools/HauptfensterSuchen.cpp  find and replace (Suchen menu)
//   ui/texttools/HauptfensterPruefung.cpp the format and spelling checks
//   ui/printing/HauptfensterDrucken.cpp  the print command ("&Drucken...", F4)
//
// Widget classes it puts together (ui/classfolder): KlassenlistenLeiste (the
// class list ListBox2 with "Durchschlagen"), SchuelerKopf (GroupBox1 with the
// pupil's name and data), SchuelerEditor (PageControl1
// with the section, grades and courses pages) and Bearbeitungsleiste (the
// editing row with the space gauge and the character counter). The private
// members ListBox2, Memo, GradeEdit, Kopieren ... name their controls; tests
// find them by those object names.
//
// Threads that run through several files:
// - The editing rules are the session's (core/session: Schuelerbearbeitung,
//   Texteinfuegung, Mappenleerung): a handler hands them the pupil as the
//   controls hold it (feldStand()) and the text box as text and selection,
//   and shows what comes back.
// - Undo: recordUndoStep() is called at every place a step is recorded; the
//   session stores the shown pupil and records the step. resetUndoHistory()
//   runs when a folder is created or opened and when the window is first shown.
// - The hyphenation preview: endHyphenationPreview() is called everywhere the
//   preview must end (pupil change, page change, click into a text box) and
//   first thing in every command that changes or copies a section text
//   (insert, name/pronoun toggle, clipboard, void markers, taking a word into
//   the list), so those act on the real text and nothing done in the
//   preview is lost when it ends.
// - Commands whose windows do not exist yet (options, script editor,
//   backup, tip of the day, shortcuts) stand in their menus
//   disabled: markNotYetBuilt() in Hauptfenster.cpp keeps them so.

#include "core/classfolder/TKlasse.h"
#include "core/session/Mappenleerung.h"
#include "core/session/Pruefung.h"
#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"
#include "core/session/Texteinfuegung.h"
#include "core/session/Textsuche.h"
#include "core/settings/SettingsRecord.h"
#include "core/textblocks/BausteinListen.h"
#include "core/textblocks/TBausteinFeld.h"
#include "core/textblocks/TextCommands.h"
#include "core/texttools/TTrennliste.h"
#include "core/texttools/UndoHistory.h"
#include "ui/shell/Hauptmenue.h"
#include "ui/shell/Werkzeugleiste.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class BausteinKnoepfe;
class BausteinLeiste;
class BausteinText;
class Bearbeitungsleiste;
class Druckerzugang;
class Fachliste;
class GradeField;
class KlassenlistenLeiste;
class Prompter;
class QAbstractButton;
class QAction;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QSettings;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QToolButton;
class SchuelerEditor;
class SchuelerKopf;
class Ersetzdialog;
class SectionTextBox;
class Suchdialog;
class TEinrichtenDlg;
class TErsetzenDlg;
class TKPRechtDlg;
class Waiter;

// The menus, pop-up menus and tool bar are built by Hauptmenue and
// Werkzeugleiste; their entries are members of the window by their names.
class Hauptfenster : public QMainWindow, private Hauptmenue, private Werkzeugleiste {
    Q_OBJECT
public:
    // What the window needs from outside; tests replace every part.
    struct Environment {
        Prompter* prompter = nullptr; // required
        Waiter* waiter = nullptr;     // required
        // Screen size for the start check; empty: the primary screen's.
        QSize screenSize;
        // The first command-line argument (a class folder), if any.
        QString commandLineFile;
        // Data home for the document-type registration (.desktop file and
        // MIME package); empty: $XDG_DATA_HOME or ~/.local/share.
        QString dataHome;
        // Run update-mime-database and update-desktop-database after registering.
        bool runDesktopTools = true;
        // The program's own key-value store (password copies); null: the real one.
        QSettings* store = nullptr;
        // Printers and PDF files of the print window; null: the platform's
        // printers (kept for the whole run, so a printer chosen once stays).
        Druckerzugang* drucker = nullptr;
        // The session the window shows; null: the window makes its own,
        // asking through `prompter`.
        Sitzung* sitzung = nullptr;
    };

    explicit Hauptfenster(const Environment& environment, QWidget* parent = nullptr);
    ~Hauptfenster() override;

    // --- Start and close (HauptfensterStart.cpp) ---
    // The whole start: screen check, settings, access password, then the
    // window is shown and the documents are opened. False when the program
    // is to end (screen check cancelled, password refused).
    bool start();
    // Start steps up to the password; false: the program ends.
    bool prepareStart();
    // Start steps from the splash on (the window is shown first).
    void completeStart();

    // --- Documents ---
    Sitzung& sitzung() { return m_sitzung; }
    Zeugnismappe& mappe() { return m_mappe; }
    bool hasVorlage() const { return m_sitzung.hasVorlage(); }
    Bausteinbibliothek& bibliothek() { return m_bibliothek; }
    SettingsRecord& settings() { return m_settings; }
    // The hyphenation list (LocalStr.bin), read at start and written at close.
    TTrennliste& trennliste() { return m_trennliste; }
    const QString& startPassword() const { return m_sitzung.startPassword(); }
    bool cancelMark() const { return m_sitzung.abbruchMarke(); }
    // The library's modified flag (set by the text-block commands).
    void setLibraryModified(bool modified) { m_sitzung.setBibliothekGeaendert(modified); }

    // --- File commands (HauptfensterFiles.cpp) ---
    void M_NeueKlasseClick();
    void Klasseffnen1Click();
    // Returns true when the folder was written.
    bool Klassespeichern1Click();
    void Klassespeichernunter1Click();
    void SpeedButton4Click();
    // Reads `path` into the main folder; on failure the open folder stays.
    bool readFolder(const QString& path);
    // Writes the folder to `path` (the normal save).
    bool writeFolder(const QString& path);
    // Reads the template folder named by VorlageDatei (if it exists).
    void readVorlage();

    // --- Basic settings (ui/classfolder/HauptfensterEinrichten.cpp) ---
    // "&Zeugnismappe Grundeinstellungen...": the dialog on a copy of the
    // open folder; accepted, the copy replaces it and is saved.
    void M_KlasseEditClick();
    // Runs the basic-settings dialog modally; tests drive it instead.
    std::function<int(TEinrichtenDlg& dialog)> einrichtenAusfuehren;

    // --- Per-pupil editing (ui/classfolder/HauptfensterPupil.cpp) ---
    void StorePupil();
    void ShowPupil(int slot);
    int FindSelectedPupil() const;
    // The pupil slot a class-list entry stands for (0 for none).
    static int pupilSlotOf(const QListWidgetItem* item);
    void SelectPupilInList(int slot);
    void ListBox2Click();
    void UpdateEditState();
    void UpdateSpaceGauge();
    void updateCounter();
    // Rebuilds the class list from the model; selects and shows its first
    // entry, or keeps `keepSlot` shown when it is still in the list.
    void rebuildClassList(int keepSlot = 0);
    // Pages, class list and shown pupil after a folder was created or opened.
    void refreshWindow();
    int currentSlot() const { return m_currentSlot; }
    int shownSlot() const { return m_shownSlot; }
    // The pupil as the controls hold it (the shown slot's record with the
    // controls' values), without storing it.
    TKindMem pupilFromControls() const;

    void FeldinFormularentwerten1Click();
    void Linie1Click();
    void LeereFeldersuchen1Click();
    void Zeugnismappekomplettleeren1Click();
    void BewertungsthemabeiallenSchlernleeren1Click();
    void SB_LetztesZeugnisClick();
    void M_CopyClick();
    void M_CutClick();
    void M_PasteClick();
    void M_LoschenClick();
    void M_SelectAllClick();

    // Undo: called wherever a step is recorded. The session stores the shown
    // pupil from the controls and records the step.
    void recordUndoStep();
    void resetUndoHistory();
    void endHyphenationPreview();
    void endLastReportDisplay();

    // --- Pages (ui/classfolder/HauptfensterPages.cpp) ---
    void LayoutSectionPages();
    void LayoutGradesPage();
    void LayoutCoursesPage();
    // 1..8 section pages, 9 grades, 10 courses, 0 none.
    int activePageNumber() const;
    void activatePage(int page);
    // The text box of the active section page, or nothing on other pages.
    SectionTextBox* activeTextBox() const;
    // The box the clipboard, delete and select-all commands act on.
    SectionTextBox* commandTextBox() const;

    // --- Commands and state (HauptfensterCommands.cpp) ---
    bool hasFolder() const { return m_sitzung.hasFolder(); }
    void setFolderState(bool withFolder);
    void updateCommandStates();
    void Hilfethemen1Click();
    void Hilfeverwenden1Click();
    void Info1Click();

    // --- Print window (ui/printing/HauptfensterDrucken.cpp) ---
    // "&Drucken..." (F4): the print window on copies of folder, settings and
    // hyphenation list; its folder and settings come back, the folder is saved.
    void M_ZeugnisdruckenClick();

    // The text-block lists as the library holds them (no commands yet).
    void refillBlockLists();
    void refillSectionList();

    // The status line (panel 0: folder file; 2: library file).
    void showFolderFileInStatus(const QString& path);
    void showLibraryFileInStatus(const QString& path);
    // A short note in the hint panel.
    void showStatusNote(const QString& text);

    // The window fonts from the settings, and back (at close).
    void applyWindowFonts();
    void storeWindowFonts();

    // Applies the size rules for the current window size.
    void applyLayoutRules();

    // The basic-settings dialog on `klasse` (a copy); true when accepted.
    // New folder: `neu` is true. Tests replace it; when empty, the dialog
    // TEinrichtenDlg sets up the new folder.
    std::function<bool(TKlasse& klasse, bool neu)> runGrundeinstellungen;

    // --- Text-block lists and commands (ui/textblocks/HauptfensterBausteine.cpp) ---
    // ListBox1 or ListBox3, whichever was clicked last.
    QListWidget* activeBlockList() const;
    // A new block is being typed into MemoX ("&Neu").
    bool composing() const;
    void ListBox1Click();
    void ListBox3Click();
    void ListBox4Click();
    void BitBtn3Click(); // "&Neu"
    // "In &Liste": false when no block was stored.
    bool B_InListeClick();
    void Button6Click(); // "&Ändern"
    void Button5Click(); // "Ent&fernen"
    void SB_InFachListeClick();
    void SB_AusFachListeClick();
    void M_AusFachlisteClick();
    // "Ent&fernen" and "&Ändern" by the current entries of the lists.
    void updateBlockCommandStates();
    // The name dialog TTitelDlg: the result text, "non" when cancelled.
    // Tests replace it.
    std::function<QString(const QString& vorschlag)> askBlockName;

    // The library's file commands (ui/textblocks/HauptfensterBibliothek.cpp).
    void Neu1Click();
    void ffnen1Click();
    // True when the library was written.
    bool M_SpeicherBausteinClick();
    void Speichernunter1Click();
    // Reads a library file and fills the lists; false when it failed.
    bool readLibrary(const QString& path);
    // The section list files of the open folder's active sections.
    void exportSectionLists();
    void importSectionLists();

    // --- Insertion and text commands (ui/textblocks/HauptfensterEinfuegen.cpp) ---
    void Button1Click(); // BitBtn1 "&Einfügen"
    void SpeedButton2Click();
    void SB_ErSieNameClick();
    // Inserts `block` into the active section of the shown pupil, with an
    // undo step before and after.
    void InsertIntoSection(const QString& block);

    // --- Undo and redo (ui/texttools/HauptfensterUndo.cpp) ---
    void SB_UndoClick();
    void SB_RedoClick();
    const UndoHistory& undoHistory() const { return m_undo; }

    // --- Hyphenation list (ui/texttools/HauptfensterTrennung.cpp) ---
    void SB_InTrennlisteClick();
    void PU_TWZeigenClick();
    void Silbentrennungbearbeiten1Click();
    bool hyphenationPreviewShown() const { return m_previewBox != nullptr; }
    // The dictionary dialog on a copy of the list; true when accepted. Tests
    // replace it.
    std::function<bool(TTrennliste& liste)> runWoerterbuch;

    // --- Find and replace (ui/texttools/HauptfensterSuchen.cpp) ---
    void Suchen2Click();           // "S&uchen..." (Ctrl+F)
    void Ersetzen1Click();         // "&Ersetzen..." (Ctrl+R)
    void Suchewiederholen1Click(); // "Suche &wiederholen" (F3)
    // The three scope entries of the Suchen menu.
    void setSuchbereich(SearchScope bereich);
    const Textsuche& textsuche() const { return m_suche; }
    // Answers the confirmation window "Ersetzen" once it shows a match; when
    // empty, the teacher answers in the window. Tests set it.
    std::function<void(TErsetzenDlg& fenster)> ersetzenBeantworten;

    // --- Format and spelling check (ui/texttools/HauptfensterPruefung.cpp) ---
    // "Format und &Rechtschreibung überprüfen" (F9, SB_CheckWortsatz,
    // PU_CheckWortSatz): the format pass, then the check dialog TKPRechtDlg.
    void SB_CheckWortsatzClick();
    // "&Rechtschreibprüfung Textbausteine": TKPTBRechtDlg over the library.
    void RechtschreibprfungTextbausteien1Click();
    // Answers the check dialog once it shows an unknown word; when empty,
    // the teacher answers in the dialog. Tests set it.
    std::function<void(TKPRechtDlg& dialog)> pruefungBeantworten;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Hauptfenster.cpp
    // Connects the menu and tool bar entries to the commands.
    void connectMenus();
    void createAreas();
    void createPages();
    void createStatusBar();
    void connectPopupMenus();
    void connectEditing();
    QToolButton* addSpeedButton(QWidget* parent, const char* name, const QString& icon,
                                const QString& hint);
    // Keeps a command disabled until its handler is built.
    void markNotYetBuilt(QObject* command);
    void setCommandEnabled(QObject* command, bool enabled);
    QSize minimumWindowSize() const;

    // HauptfensterStart.cpp
    bool screenCheck();
    void readSettings();
    bool passwordCheck();
    void runSplash();
    bool closingSequence();
    QSize screenSize() const;

    // HauptfensterPupil.cpp
    void memoClicked(int index);
    void gradeKeyTyped();
    void comboChosen(int index);
    void clipboardKey(int kind);
    void textRefused(const QString& characters);
    void clearPupilControls();
    QString cleanedFirstName() const;
    // The shown pupil's first name as stored (empty without a pupil).
    QString shownFirstName() const;
    bool pageIsGradesOrCourses() const;
    // The open page into the session, and the pupil as the controls hold it:
    // what every editing operation of the session is handed first.
    void syncSeite();
    TKindMem feldStand();
    // Shows the shown pupil again after an operation on the whole folder.
    void nachLeerung();
    NamensFolge namensFolge() const;

    // Text blocks, insertion, undo, hyphenation
    void connectBausteine();
    void connectInsertion();
    void connectUndo();
    void connectTrennung();
    void fillBlockListAfterRead();
    bool writeLibrary(const QString& path);
    void showUndoStep(const TUndoBuf& step);
    void updateUndoButtons();
    void memoDoubleClicked(int index);
    // The section text of box `index` as the record is to hold it (the
    // saved text while the hyphenation preview is shown).
    QString sectionRecordText(int index) const;

    // ui/texttools/HauptfensterSuchen.cpp
    void connectSuchen();
    // Checks the scope entry of the scope in the settings.
    void suchbereichZeigen();
    // Shows what a search step found (or where it ended).
    void sucheZeigen(const Textsuche::Schritt& schritt);
    void suchenStarten(const QString& text, Suche::Optionen optionen);
    void ersetzenStarten(const QString& text, const QString& ersatz, Suche::Optionen optionen);

    // ui/texttools/HauptfensterPruefung.cpp
    void connectPruefung();
    Pruefung::Antwort pruefungFragen(TKPRechtDlg& dialog, const Rechtschreibpruefung::Fund& fund);

    // HauptfensterFiles.cpp
    // Follows the session's signals: store, show and refill.
    void connectSitzung();
    QString folderDirectory() const;
    void clearWindowTexts();

    // HauptfensterEinrichten.cpp
    void connectEinrichten();
    int einrichtenZeigen(TEinrichtenDlg& dialog);
    // The dialog for a new folder on the reset `klasse`; true when accepted.
    bool einrichtenNeu(TKlasse& klasse);

private:
    // --- Widgets, by their object names ---
    // Class list and pupil header
    QListWidget* ListBox2 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // "Durchschlagen"
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    // Middle box and text-block area
    SectionTextBox* MemoX = nullptr;
    QListWidget* ListBox4 = nullptr;
    QStackedWidget* middleStack = nullptr;
    QTabBar* TabSet1 = nullptr;
    SectionTextBox* MemoBuf = nullptr; // invisible scratch box; carries the class-list font
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* B_InListe = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QToolButton* SB_InFachListe = nullptr;
    QToolButton* SB_AusFachListe = nullptr;
    QToolButton* SB_ImmerAnhangen = nullptr;
    // Editing row
    QToolButton* Kopieren = nullptr;
    QToolButton* Ausschneiden = nullptr;
    QToolButton* Einfugen = nullptr;
    QToolButton* SB_InTrennliste = nullptr;
    QToolButton* SB_ErSieName = nullptr;
    QToolButton* SB_LetztesZeugnis = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label3 = nullptr;
    // Pages
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 10> TabSheet{};     // TabSheet1..TabSheet10
    std::array<SectionTextBox*, 8> Memo{};   // Memo1..Memo8
    std::array<GradeField*, 20> GradeEdit{}; // Edit100..Edit119
    std::array<QLabel*, 20> GradeLabel{};    // Label100..Label119
    std::array<QComboBox*, 12> ComboBox{};   // ComboBox1..ComboBox12
    std::array<GradeField*, 8> CourseEdit{}; // Edit1..Edit8
    std::array<QLabel*, 8> CourseNumber{};   // "1." .. "4." of both groups
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    // Status bar panels
    QLabel* statusPanel0 = nullptr;
    QLabel* statusPanel1 = nullptr;
    QLabel* statusPanel2 = nullptr;

private:
    Environment m_env;
    // The session this window shows: the one of the environment, or its own.
    std::unique_ptr<Sitzung> m_eigeneSitzung;
    Sitzung& m_sitzung;
    // Short names for the session's documents, used throughout the window.
    Zeugnismappe& m_mappe;
    Bausteinbibliothek& m_bibliothek;
    SettingsRecord& m_settings;
    TTrennliste& m_trennliste;
    UndoHistory& m_undo;
    BausteinListen& m_listen;
    bool m_started = false;
    bool m_closing = false;
    bool m_closed = false;

    // The editing operations on the session.
    Schuelerbearbeitung m_bearbeitung{m_sitzung};
    Texteinfuegung m_einfuegung{m_bearbeitung};
    Mappenleerung m_leerung{m_bearbeitung};
    Textsuche m_suche{m_bearbeitung};
    Pruefung m_pruefung{m_bearbeitung};
    Suchdialog* m_suchdialog = nullptr;
    Ersetzdialog* m_ersetzdialog = nullptr;

    // The session's shown pupil under the two names the window's files use
    // (the pupil shown and the current pupil are one and the same).
    class GezeigterSlot {
    public:
        explicit GezeigterSlot(Sitzung& sitzung)
            : m_sitzung(sitzung) {}
        operator int() const { return m_sitzung.gezeigterSlot(); }
        GezeigterSlot& operator=(int slot) {
            m_sitzung.setGezeigterSlot(slot);
            return *this;
        }

    private:
        Sitzung& m_sitzung;
    };
    GezeigterSlot m_currentSlot{m_sitzung};
    GezeigterSlot m_shownSlot{m_sitzung};
    bool m_gradeChanged = false;
    bool m_middleFocus = false;
    bool m_tallMode = true;
    bool m_showingPupil = false; // ShowPupil is filling the controls

    // Last half-year's text shown in MemoX: the saved text and colour.
    bool m_lastReportShown = false;
    QString m_savedMemoX;
    QColor m_savedMemoXColor;

    // Text blocks, undo, hyphenation (see the files named above).
    BausteinLeiste* m_bausteinLeiste = nullptr;
    SectionTextBox* m_previewBox = nullptr;
    QString m_previewSaved;

    QSet<QObject*> m_notYetBuilt;
    // ui/printing/HauptfensterDrucken.cpp
    void connectDrucken();
    Druckerzugang& druckerzugang();
    std::shared_ptr<Druckerzugang> m_eigeneDrucker; // shared_ptr: deleted where it was made
    QGridLayout* m_grid = nullptr;
    QWidget* m_rightTop = nullptr;
    Fachliste* m_fachliste = nullptr;
    BausteinKnoepfe* m_bausteinKnoepfe = nullptr;
    BausteinText* m_bausteinText = nullptr;
    QWidget* m_editRow = nullptr;
    // The pupil editor (PageControl1); the page and field members above
    // name its controls.
    SchuelerEditor* m_editor = nullptr;
    // The editing row; the members Kopieren .. Label3 name its controls.
    Bearbeitungsleiste* m_leiste = nullptr;
    // The class list; ListBox2 and SpeedButton2 name its controls.
    KlassenlistenLeiste* m_klassenliste = nullptr;
    // The pupil's head; GroupBox1, Label1 and Label2 name it and its labels.
    SchuelerKopf* m_kopf = nullptr;
    QWidget* m_topArea = nullptr;
};
