#pragma once
// The settings record: 2800 bytes kept for the whole run and written to
// Settings.bin when the program closes (see SettingsFile).
//
// The record is held as the byte buffer it is on disk, with typed accessors
// for every known field. Bytes no accessor knows are kept as they were read
// and written back unchanged, so a record from a newer or older program
// version survives a run of this one.
//
// In memory the password value at offset 680 is plain text; only the file
// stores it shifted.
//
// Numbers are read within the range the program lets the teacher set (the
// spin boxes of the print window and the options dialog): a damaged or
// foreign file with 0x7fffffff or a negative margin prints like the nearest
// allowed value instead of overflowing the page arithmetic. The stored bytes
// stay as they are.
//
// String setters cut the text to the field width. They refuse text with
// characters Windows-1252 cannot store (the field keeps its old value and the
// setter returns false); path setters also refuse a path that does not fit,
// because a cut path names another file. Font setters likewise refuse a face
// name Windows-1252 cannot store.

#include "core/classfolder/TKlasse.h"
#include "core/common/TSchriftMem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPoint>
#include <QRect>
#include <QString>

// The eight window fonts, in their stored order.
enum class WindowFont {
    PupilName,   // Label1: name of the shown pupil
    PupilData,   // Label2: sex, birth date and place
    ClassList,   // ListBox2
    BlockList,   // ListBox1: all text blocks
    BlockText,   // MemoX: text of the selected block
    PageTabs,    // PageControl1
    SectionText, // Memo1..Memo8: assessment texts
    Courses,     // ComboBox1..: course fields
};
inline constexpr int kWindowFontCount = 8;

// The six fonts of the report print, in their stored order (1..6).
enum class PrintFont {
    Name = 1, // "Schrift für Namen": the pupil's name
    Heading,  // "Schrift für Überschriften": section headings, course titles
    Text,     // "Schrift für Text": section texts
    Other,    // "Sonstige Schrift": birth data, class, school year, place, date, captions
    Grades,   // "Schrift für Zensuren"
    Subjects, // "Schrift für Fächer"
};
inline constexpr int kPrintFontCount = 6;

// The texts of the report head on blank paper, each with its own font.
enum class HeaderItem {
    SchoolName,      // "Schule"
    SchoolType,      // "Schulart"
    Title,           // "Dokumententitel"
    SectionsHeading, // heading of the verbal part ("Leistungen")
    GradesHeading,   // heading of the grade table ("Benotete Leistungen")
};
inline constexpr int kHeaderItemCount = 5;

// The eight flags of the print window, in their stored order (2312..2319).
enum class PrintOption {
    MarkedOnly,    // "&markierte Zeugnisse" (else "alle &Zeugnisse")
    CompletePrint, // "Zeugnis &komplett drucken" (else form print)
    ReleaseEach,   // "&Jeden Druck einzeln freigeben"
    TestPrint,     // "&Probedruck (Einzeldruck)"
    SealCircle,    // "&Siegelkreis drucken"
    ExtraText,     // "&Zusatztext drucken"
    Hyphenation,   // "Silbentrennung &verwenden"
    VoidLines,     // "Ent&wertungslinien einfügen"
};

// The lines the print draws, each with its own pen (stored 2320..2471).
enum class PrintLine {
    VoidAfterText,   // void line closing a text (length, raise, gap)
    FormSectionVoid, // form print: voided section field, start to end point
    GradeVoid,       // voided grade (length, raise)
    HeadingRule,     // complete print: rule in place of a "/Linie/" heading
    CourseVoid,      // form print: voided elective course (length, raise, gap)
    FreeLine,        // form print: free line, start to end point
};
inline constexpr int kPrintLineCount = 6;

// The pen and geometry of one print line. Lengths, raise and gap are in
// 0.1 mm; thickness in printer pixels; colour a Windows RGB value
// (0x00BBGGRR). Lines that have no length, raise or gap keep these values
// stored all the same.
struct LineStyle {
    qint32 thickness = 0;
    qint32 length = 0;
    qint32 raise = 0; // above the text base line
    qint32 color = 0;
    bool likeTextColor = false; // "wie Textfarbe": use the colour of the line's font
    qint32 gap = 0;             // only VoidAfterText and CourseVoid store a gap

    bool operator==(const LineStyle&) const = default;
};

// Search scope of find and replace; one of three stored flags.
enum class SearchScope { TextBox, Pupil, Folder };

class SettingsRecord {
public:
    static constexpr int kSize = 2800;
    static constexpr int kPasswordOffset = 680;
    static constexpr int kPasswordWidth = 20;

    // A record of zero bytes (not the defaults; see defaults()).
    SettingsRecord();

    // The record of a first start: every documented default, every other
    // byte zero. Document paths point into `settingsDir`; backups and the
    // file exchange go to ~/Klassenpilot-Sicherung until the teacher picks
    // a stick or share. A path that does not fit its field stays empty.
    static SettingsRecord defaults(const QString& settingsDir);

    // A record from its in-memory bytes (password plain). Shorter data is
    // padded with zero bytes, longer data cut to kSize.
    static SettingsRecord fromBytes(QByteArrayView bytes);
    const QByteArray& bytes() const { return m_bytes; }

    bool operator==(const SettingsRecord&) const = default;

    // Script editor window: left, top, width, height in pixels (read values
    // are held within +-32767, sizes not negative).
    QRect scriptEditorGeometry() const;
    void setScriptEditorGeometry(const QRect& rect);

    // Last documents (paths of at most 150 characters).
    QString lastFolderFile() const;
    bool setLastFolderFile(const QString& path);
    QString lastFolderDir() const;
    bool setLastFolderDir(const QString& path);
    QString lastBausteinFile() const;
    bool setLastBausteinFile(const QString& path);
    QString lastBausteinDir() const;
    bool setLastBausteinDir(const QString& path);

    // Font of the class-list grid of the basic-settings dialog (kept by the
    // main window in its invisible buffer box).
    TSchriftMem classGridFont() const;
    bool setClassGridFont(const TSchriftMem& font);
    // The character the key "#" enters in that grid (empty or one character).
    QString hashKeyCharacter() const;
    bool setHashKeyCharacter(const QString& character);

    // Program runs since the last backup copy.
    qint32 backupCounter() const;
    void setBackupCounter(qint32 count);

    // Stored password value (the hash text, never the password itself).
    QString passwordValue() const;
    bool setPasswordValue(const QString& value);
    // "&Programmzugang nur noch mit gültigem Passwort gestatten."
    bool passwordLock() const;
    void setPasswordLock(bool on);
    // "&Zeugnismappen immer mit Passwort kodieren (abschließen)."
    bool foldersWithPassword() const;
    void setFoldersWithPassword(bool on);

    // The first of the three scope flags that is set; Folder when none is.
    SearchScope searchScope() const;
    // Sets the flag of `scope` and clears the other two.
    void setSearchScope(SearchScope scope);

    // Pressed state of SB_ImmerAnhangen.
    bool immerAnhangen() const;
    void setImmerAnhangen(bool on);

    TSchriftMem windowFont(WindowFont which) const;
    bool setWindowFont(WindowFont which, const TSchriftMem& font);

    // Width of the text-block lists in pixels (50..300), and whether they
    // are hidden.
    static constexpr qint32 kBlockListWidthMin = 50;
    static constexpr qint32 kBlockListWidthMax = 300;
    qint32 blockListWidth() const;
    void setBlockListWidth(qint32 pixels);
    bool blockListsHidden() const;
    void setBlockListsHidden(bool hidden);

    // Name order: "&Vorname Nachname" (flag 1097) or "&Nachname, Vorname"
    // (flag 1098). The first-name flag decides; the setter sets both.
    NamensFolge namensFolge() const;
    void setNamensFolge(NamensFolge order);

    // "Immer &einzeilig": page tabs always in one row.
    bool tabsSingleRow() const;
    void setTabsSingleRow(bool on);
    // "Zensuren &untereinander zeigen".
    bool gradesStacked() const;
    void setGradesStacked(bool on);

    // "Auto-&Speichern alle" n minutes (1..60).
    bool autoSave() const;
    void setAutoSave(bool on);
    qint32 autoSaveMinutes() const;
    void setAutoSaveMinutes(qint32 minutes);
    // "Textbaustein&datei mit in Autospeichern einbeziehen."
    bool autoSaveBausteine() const;
    void setAutoSaveBausteine(bool on);

    // "Alle drei Programmstarts Sicherheitskopie &nachfragen."
    bool backupReminder() const;
    void setBackupReminder(bool on);
    // Folder the backup copies go to (at most 80 characters).
    QString backupFolder() const;
    bool setBackupFolder(const QString& path);
    // "Nur die &Sicherungsdateien immer mit Passwort kodieren."
    bool backupsWithPassword() const;
    void setBackupsWithPassword(bool on);

    // "Textbausteine automatisch auf &Satzendzeichen prüfen."
    bool checkSentenceEnd() const;
    void setCheckSentenceEnd(bool on);
    // "Textbausteine automatisch in aktive &Fachliste einfügen."
    bool newBlocksIntoSectionList() const;
    void setNewBlocksIntoSectionList(bool on);

    // Report head on blank paper: texts of at most 80 characters and their fonts.
    QString headerText(HeaderItem item) const;
    bool setHeaderText(HeaderItem item, const QString& text);
    TSchriftMem headerFont(HeaderItem item) const;
    bool setHeaderFont(HeaderItem item, const TSchriftMem& font);

    // Complete print: whether the "Leistungen" heading and the grade-table
    // heading are printed.
    bool sectionsHeadingOn() const;
    void setSectionsHeadingOn(bool on);
    bool gradesHeadingOn() const;
    void setGradesHeadingOn(bool on);
    // Signature captions: "Lehrerin" (else "Lehrer"), "Schulleiterin" (else "Schulleiter").
    bool teacherFemale() const;
    void setTeacherFemale(bool on);
    bool headFemale() const;
    void setHeadFemale(bool on);

    TSchriftMem printFont(PrintFont which) const;
    bool setPrintFont(PrintFont which, const TSchriftMem& font);

    // Complete print layout: line spacing in 0.1 mm (20..80), margins
    // (1..100) and the largest gap between sections (3..50) in mm.
    static constexpr qint32 kLineSpacingMin = 20;
    static constexpr qint32 kLineSpacingMax = 80;
    static constexpr qint32 kMarginMin = 1;
    static constexpr qint32 kMarginMax = 100;
    static constexpr qint32 kSectionGapMin = 3;
    static constexpr qint32 kSectionGapMax = 50;
    qint32 lineSpacing() const;
    void setLineSpacing(qint32 tenthsMm);
    qint32 leftMargin() const;
    void setLeftMargin(qint32 mm);
    qint32 rightMargin() const;
    void setRightMargin(qint32 mm);
    qint32 maxSectionGap() const;
    void setMaxSectionGap(qint32 mm);

    bool printOption(PrintOption option) const;
    void setPrintOption(PrintOption option, bool on);

    // Read within the window's ranges: thickness 1..15 (1..100 for the
    // elective-course and free lines), raise and gap 0..100, length
    // 0..99999 (the 0.1 mm of "999,99" cm); the colour as stored.
    LineStyle lineStyle(PrintLine line) const;
    void setLineStyle(PrintLine line, const LineStyle& style);

    // Complete print: "Textlinien drucken" and the guardian's signature line.
    bool printTextLines() const;
    void setPrintTextLines(bool on);
    bool parentSignatureLine() const;
    void setParentSignatureLine(bool on);

    // Additional text file, used when the class folder names none.
    QString extraTextFile() const;
    bool setExtraTextFile(const QString& path);

    // Position of the replace confirmation window.
    QPoint replaceDialogPos() const;
    void setReplaceDialogPos(const QPoint& pos);

    // Pages the options, word-list and basic-settings dialogs open on.
    qint32 optionsStartPage() const;
    void setOptionsStartPage(qint32 page);
    qint32 wordListStartPage() const;
    void setWordListStartPage(qint32 page);
    qint32 basicSettingsStartPage() const;
    void setBasicSettingsStartPage(qint32 page);

    bool showTipOfDay() const;
    void setShowTipOfDay(bool on);

    // Folder of the file exchange (layout and form files; at most 80 characters).
    QString exchangeFolder() const;
    bool setExchangeFolder(const QString& path);

    // Takes the print layout of `other` (head texts and fonts, the two
    // heading flags, the six print fonts, margins and spacing, the print
    // flags from the seal circle on, the lines, and the two line flags);
    // everything else stays. Used when a print layout is imported.
    void copyPrintLayoutFrom(const SettingsRecord& other);

private:
    bool flag(int offset) const;
    void setFlag(int offset, bool on);
    qint32 int32(int offset) const;
    // The stored value held to min..max.
    qint32 int32Within(int offset, qint32 min, qint32 max) const;
    void setInt32(int offset, qint32 value);
    QString string(int offset, int width) const;
    bool setString(int offset, int width, const QString& text);
    bool setPath(int offset, int width, const QString& path);
    TSchriftMem font(int offset) const;
    bool setFont(int offset, const TSchriftMem& font);

    QByteArray m_bytes;
};
