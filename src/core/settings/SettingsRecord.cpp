/*
 * Keeps the settings as one fixed-size byte buffer and maps each setting to a fixed offset within
 * it. Public getters and setters work out an offset, either from the constants below or from a
 * stride for repeated fonts, head items and print lines. They pass that offset to the private
 * helpers, which read and write m_bytes through RecordReader and RecordWriter. Readers hold
 * numbers to allowed ranges while setters store what they are given, and text and font setters
 * check Windows-1252 first and leave the field untouched on refusal. defaults() builds a
 * first-start record through the same setters, and copyPrintLayoutFrom() copies raw byte ranges
 * from another record.
 */
#include "core/settings/SettingsRecord.h"

#include "core/common/Cp1252.h"
#include "core/common/Record.h"

#include <QDir>

#include <algorithm>

namespace {

// Offsets of the fields in the record.
constexpr int kScriptEditorLeft = 0;
constexpr int kScriptEditorTop = 4;
constexpr int kScriptEditorWidth = 8;
constexpr int kScriptEditorHeight = 12;
// Path fields of width 150 start 151 bytes apart: 20, 171, 322 and 473, and the class grid font
// follows at 473 + 151 = 624.
constexpr int kLastFolderFile = 20;
constexpr int kLastFolderDir = 171;
constexpr int kLastBausteinFile = 322;
constexpr int kLastBausteinDir = 473;
constexpr int kPathWidth = 150;
// Fonts take 48 bytes: 624 + 48 = 672, where the hash key character starts.
constexpr int kClassGridFont = 624;
constexpr int kHashKeyCharacter = 672;
// The password field at SettingsRecord::kPasswordOffset (680) lies between this counter's int32
// (676..679) and the lock flag at 701.
constexpr int kBackupCounter = 676;
constexpr int kPasswordLock = 701;
constexpr int kFoldersWithPassword = 702;
constexpr int kSearchScope = 703; // three flags: text box, pupil, folder
constexpr int kImmerAnhangen = 706;
// Eight window fonts of 48 bytes end at 708 + 8 * 48 = 1092, where the block-list width begins.
constexpr int kWindowFonts = 708;
constexpr int kBlockListWidth = 1092;
constexpr int kBlockListsHidden = 1096;
constexpr int kFirstNameFirst = 1097;
constexpr int kLastNameFirst = 1098;
constexpr int kTabsSingleRow = 1099;
constexpr int kGradesStacked = 1100;
// No accessor reads bytes 1102 and 1103 between this flag and the minutes' int32 at 1104, so they
// keep whatever fromBytes() copied in.
constexpr int kAutoSave = 1101;
constexpr int kAutoSaveMinutes = 1104;
constexpr int kBackupReminder = 1108;
// Short path fields of width 80 start 81 bytes apart: 1109 + 81 = 1190 here, and the exchange
// folder at 2718 ends with byte 2798, inside the 2800-byte record.
constexpr int kBackupFolder = 1109;
constexpr int kShortPathWidth = 80;
constexpr int kCheckSentenceEnd = 1190;
constexpr int kNewBlocksIntoSectionList = 1191;
constexpr int kAutoSaveBausteine = 1192;
constexpr int kHeaderItems = 1344; // per item: string 80, 3 spare bytes, font
// Five items of 132 bytes end at 1344 + 5 * 132 = 2004, the first heading flag.
constexpr int kHeaderItemStride = 132;
constexpr int kHeaderFontOffset = 84;
constexpr int kHeaderTextWidth = 80;
constexpr int kSectionsHeadingOn = 2004;
constexpr int kGradesHeadingOn = 2005;
constexpr int kTeacherFemale = 2006;
constexpr int kHeadFemale = 2007;
// Six print fonts of 48 bytes end at 2008 + 6 * 48 = 2296, where line spacing begins.
constexpr int kPrintFonts = 2008;
constexpr int kLineSpacing = 2296;
constexpr int kLeftMargin = 2300;
constexpr int kRightMargin = 2304;
constexpr int kMaxSectionGap = 2308;
// Eight one-byte option flags fill 2312..2319, right before the first line group.
constexpr int kPrintOptions = 2312;
// An exclusive end, so it can equal the offset of the text-lines flag that follows the six line
// groups.
constexpr int kPrintLinesEnd = 2472;
constexpr int kPrintTextLines = 2472;
constexpr int kParentSignatureLine = 2543;
// The extra text path ends at 2544 + 151 = 2695, just before the dialog position at 2696.
constexpr int kExtraTextFile = 2544;
constexpr int kReplaceDialogX = 2696;
constexpr int kReplaceDialogY = 2700;
constexpr int kOptionsStartPage = 2704;
constexpr int kWordListStartPage = 2708;
constexpr int kBasicSettingsStartPage = 2712;
constexpr int kBackupsWithPassword = 2716;
constexpr int kShowTipOfDay = 2717;
constexpr int kExchangeFolder = 2718;

// Each print line is a group of int32 values: thickness, length, raise, one
// value this program does not use, colour, the "wie Textfarbe" flag (one
// byte of its int32), and for two of the lines the gap.
struct LineGroup {
    int offset;
    bool hasGap;
};
// Indexed by int(PrintLine), so the order must match that enum. Groups with a gap take 28 bytes
// and the others 24: 2320 + 28 = 2348, 2348 + 24 = 2372, and the last group at 2448 ends at 2472.
constexpr LineGroup kLineGroups[kPrintLineCount] = {
    {2320, true},  // VoidAfterText
    {2348, false}, // FormSectionVoid
    {2372, false}, // GradeVoid
    {2396, false}, // HeadingRule
    {2420, true},  // CourseVoid
    {2448, false}, // FreeLine
};
constexpr int kLineThickness = 0;
constexpr int kLineLength = 4;
constexpr int kLineRaise = 8;
constexpr int kLineColor = 16;
// flag() and setFlag() use the first byte of this int32 slot.
constexpr int kLineLikeTextColor = 20;
// The gap lies past the 24 bytes of a gapless group, so for a gapless group this offset is already
// the next group's thickness.
constexpr int kLineGap = 24;

constexpr qint32 kMinAutoSaveMinutes = 1;
constexpr qint32 kMaxAutoSaveMinutes = 60;
constexpr qint32 kMaxLineThickness = 15;
// Applies to CourseVoid and FreeLine, whose thickness reads up to 100 instead of 15.
constexpr qint32 kMaxFreeLineThickness = 100; // elective-course and free lines
constexpr qint32 kMaxLineRaise = 100;
constexpr qint32 kMaxLineGap = 100;
constexpr qint32 kMaxLineLength = 99999;

constexpr qint32 kBlack = 0;
// In the 0x00BBGGRR layout this is full blue with no red or green.
constexpr qint32 kBlue = 0xFF0000;

QString arial() {
    return QStringLiteral("Arial");
}
QString timesNewRoman() {
    return QStringLiteral("Times New Roman");
}

// Window fonts count from 0: ClassList (2) starts at 708 + 96 = 804.
int windowFontOffset(WindowFont which) {
    return kWindowFonts + 48 * int(which);
}
// PrintFont counts from 1, hence the minus one: Name starts at 2008 and Subjects (6) at 2008 + 240
// = 2248.
int printFontOffset(PrintFont which) {
    return kPrintFonts + 48 * (int(which) - 1);
}
// GradesHeading (4) starts at 1344 + 528 = 1872, and its font at 1872 + 84 = 1956.
int headerOffset(HeaderItem item) {
    return kHeaderItems + kHeaderItemStride * int(item);
}

} // namespace

// Every byte starts as zero, so a field that no setter touches holds zero bytes.
SettingsRecord::SettingsRecord()
    : m_bytes(kSize, '\0') {}

SettingsRecord SettingsRecord::fromBytes(QByteArrayView bytes) {
    SettingsRecord record;
    // Copies at most kSize bytes. A 100-byte input fills 0..99 and leaves 100..2799 at the
    // constructor's zeros, and a 3000-byte input loses its last 200 bytes.
    const qsizetype n = qMin(bytes.size(), qsizetype(kSize));
    std::copy(bytes.begin(), bytes.begin() + n, record.m_bytes.begin());
    return record;
}

SettingsRecord SettingsRecord::defaults(const QString& settingsDir) {
    SettingsRecord r;
    // cleanPath drops a trailing separator, so appending "/name" gives one separator. If a joined
    // path exceeds 150 characters, setPath refuses it and that field stays zero.
    const QString dir = QDir::cleanPath(settingsDir);
    // A removable medium has no fixed place here; backups and the file
    // exchange both start in a folder of the teacher's home.
    const QString medium = QDir::homePath() + QStringLiteral("/Klassenpilot-Sicherung");

    r.setScriptEditorGeometry(QRect(50, 50, 400, 600));
    r.setLastFolderFile(dir + QStringLiteral("/Beispiel Klasse 3.zkd"));
    r.setLastFolderDir(dir);
    r.setLastBausteinFile(dir + QStringLiteral("/Beispiel Klasse 3.zbs"));
    r.setLastBausteinDir(dir);
    r.setClassGridFont(TSchriftMem::make(arial(), 10));
    r.setHashKeyCharacter(QStringLiteral("À"));
    // Sets byte 705 and clears 703 and 704.
    r.setSearchScope(SearchScope::Folder);
    r.setImmerAnhangen(true);

    r.setWindowFont(WindowFont::PupilName, TSchriftMem::make(arial(), 12, true));
    r.setWindowFont(WindowFont::PupilData, TSchriftMem::make(arial(), 10));
    r.setWindowFont(WindowFont::ClassList, TSchriftMem::make(arial(), 10));
    r.setWindowFont(WindowFont::BlockList, TSchriftMem::make(arial(), 10));
    r.setWindowFont(WindowFont::BlockText, TSchriftMem::make(timesNewRoman(), 12));
    r.setWindowFont(WindowFont::PageTabs, TSchriftMem::make(arial(), 10));
    r.setWindowFont(WindowFont::SectionText, TSchriftMem::make(timesNewRoman(), 12));
    r.setWindowFont(WindowFont::Courses, TSchriftMem::make(arial(), 10));

    r.setBlockListWidth(150);
    // Writes false to 1097 and true to 1098.
    r.setNamensFolge(NamensFolge::NachnameVorname);
    r.setTabsSingleRow(true);
    r.setAutoSaveMinutes(10);
    r.setBackupReminder(true);
    // If the home path makes this longer than 80 characters, setBackupFolder and setExchangeFolder
    // refuse it and both fields stay zero.
    r.setBackupFolder(medium);
    r.setCheckSentenceEnd(true);
    r.setNewBlocksIntoSectionList(true);
    r.setAutoSaveBausteine(true);

    r.setHeaderText(HeaderItem::SchoolName, QStringLiteral("Riroruzuzere Radadorizi"));
    r.setHeaderFont(HeaderItem::SchoolName, TSchriftMem::make(arial(), 14, true));
    r.setHeaderText(HeaderItem::SchoolType, QStringLiteral("Grundschule"));
    r.setHeaderFont(HeaderItem::SchoolType, TSchriftMem::make(arial(), 11));
    r.setHeaderText(HeaderItem::Title, QStringLiteral("Zeugnis"));
    r.setHeaderFont(HeaderItem::Title, TSchriftMem::make(arial(), 20, true));
    r.setHeaderText(HeaderItem::SectionsHeading, QStringLiteral("Leistungen"));
    r.setHeaderFont(HeaderItem::SectionsHeading, TSchriftMem::make(arial(), 12, true));
    r.setHeaderText(HeaderItem::GradesHeading, QStringLiteral("Benotete Leistungen"));
    r.setHeaderFont(HeaderItem::GradesHeading, TSchriftMem::make(arial(), 12, true));

    r.setSectionsHeadingOn(true);
    r.setGradesHeadingOn(true);
    r.setTeacherFemale(true);

    r.setPrintFont(PrintFont::Name, TSchriftMem::make(arial(), 16, true));
    r.setPrintFont(PrintFont::Heading, TSchriftMem::make(arial(), 11, true));
    r.setPrintFont(PrintFont::Text, TSchriftMem::make(timesNewRoman(), 11));
    r.setPrintFont(PrintFont::Other, TSchriftMem::make(arial(), 10));
    r.setPrintFont(PrintFont::Grades, TSchriftMem::make(timesNewRoman(), 11, true));
    r.setPrintFont(PrintFont::Subjects, TSchriftMem::make(arial(), 11));

    r.setLineSpacing(44);
    r.setLeftMargin(27);
    r.setRightMargin(25);
    r.setMaxSectionGap(12);
    // Sets bytes 2312, 2313 and 2315; ReleaseEach at 2314 and the four later flags stay clear.
    r.setPrintOption(PrintOption::MarkedOnly, true);
    r.setPrintOption(PrintOption::CompletePrint, true);
    r.setPrintOption(PrintOption::TestPrint, true);

    // Values in order are thickness, length, raise, colour, likeTextColor and gap. A gap is stored
    // only for VoidAfterText and CourseVoid, so the 0 given to the other lines is never written.
    r.setLineStyle(PrintLine::VoidAfterText, {2, 300, 15, kBlue, true, 30});
    r.setLineStyle(PrintLine::FormSectionVoid, {2, 0, 0, kBlue, true, 0});
    r.setLineStyle(PrintLine::GradeVoid, {2, 50, 15, kBlue, true, 0});
    r.setLineStyle(PrintLine::HeadingRule, {3, 0, 0, kBlack, false, 0});
    r.setLineStyle(PrintLine::CourseVoid, {2, 150, 15, kBlue, true, 20});
    r.setLineStyle(PrintLine::FreeLine, {2, 0, 0, kBlue, true, 0});

    r.setPrintTextLines(true);
    r.setParentSignatureLine(true);
    r.setExtraTextFile(dir + QStringLiteral("/Zusatztext 1.txt"));
    r.setReplaceDialogPos(QPoint(169, 190));
    r.setShowTipOfDay(true);
    r.setExchangeFolder(medium);
    return r;
}

// --- field helpers ---

bool SettingsRecord::flag(int offset) const {
    return RecordReader(m_bytes).flag(offset);
}

void SettingsRecord::setFlag(int offset, bool on) {
    RecordWriter(m_bytes).setFlag(offset, on);
}

qint32 SettingsRecord::int32(int offset) const {
    return RecordReader(m_bytes).int32(offset);
}

// std::clamp needs min <= max, which every caller's constants keep. For the minutes field, a
// stored 0x7fffffff reads as 60 and -5 reads as 1.
qint32 SettingsRecord::int32Within(int offset, qint32 min, qint32 max) const {
    return std::clamp(int32(offset), min, max);
}

void SettingsRecord::setInt32(int offset, qint32 value) {
    RecordWriter(m_bytes).setInt32(offset, value);
}

QString SettingsRecord::string(int offset, int width) const {
    return RecordReader(m_bytes).string(offset, width);
}

// The text is cut before the check, so a character past the width cannot cause a refusal. An
// 85-character head text with an unencodable character at position 83 is stored as its first 80
// characters. On refusal nothing is written and the old bytes stay.
bool SettingsRecord::setString(int offset, int width, const QString& text) {
    const QString kept = text.left(width);
    if (!Cp1252::unencodableCharacters(kept).isEmpty())
        return false;
    RecordWriter(m_bytes).setString(offset, width, kept);
    return true;
}

// The length test runs on the whole path before any cut: a 150-character path fits a width of 150,
// while one of 151 returns false and leaves the field as it was.
bool SettingsRecord::setPath(int offset, int width, const QString& path) {
    if (path.size() > width)
        return false;
    return setString(offset, width, path);
}

TSchriftMem SettingsRecord::font(int offset) const {
    return TSchriftMem::read(RecordReader(m_bytes), offset);
}

bool SettingsRecord::setFont(int offset, const TSchriftMem& font) {
    // A face name Windows-1252 cannot store would turn into another font.
    if (!Cp1252::unencodableCharacters(font.name.left(TSchriftMem::kNameWidth)).isEmpty())
        return false;
    // Only the first kNameWidth characters of the name were checked above.
    RecordWriter writer(m_bytes);
    font.write(writer, offset);
    return true;
}

// --- fields ---

QRect SettingsRecord::scriptEditorGeometry() const {
    // Values from a damaged file are held to a range any screen fits in, so
    // the rectangle's corners cannot overflow.
    constexpr qint32 kLimit = 32767;
    // Bounding left to +-32767 and width to 0..32767 keeps right = left + width - 1 at most 65533,
    // far inside int.
    return QRect(qBound(-kLimit, int32(kScriptEditorLeft), kLimit),
                 qBound(-kLimit, int32(kScriptEditorTop), kLimit),
                 qBound(0, int32(kScriptEditorWidth), kLimit),
                 qBound(0, int32(kScriptEditorHeight), kLimit));
}

void SettingsRecord::setScriptEditorGeometry(const QRect& rect) {
    // Stored as given without bounds; the bounds apply only when read back.
    setInt32(kScriptEditorLeft, rect.x());
    setInt32(kScriptEditorTop, rect.y());
    setInt32(kScriptEditorWidth, rect.width());
    setInt32(kScriptEditorHeight, rect.height());
}

QString SettingsRecord::lastFolderFile() const {
    return string(kLastFolderFile, kPathWidth);
}
bool SettingsRecord::setLastFolderFile(const QString& path) {
    return setPath(kLastFolderFile, kPathWidth, path);
}
QString SettingsRecord::lastFolderDir() const {
    return string(kLastFolderDir, kPathWidth);
}
bool SettingsRecord::setLastFolderDir(const QString& path) {
    return setPath(kLastFolderDir, kPathWidth, path);
}
QString SettingsRecord::lastBausteinFile() const {
    return string(kLastBausteinFile, kPathWidth);
}
bool SettingsRecord::setLastBausteinFile(const QString& path) {
    return setPath(kLastBausteinFile, kPathWidth, path);
}
QString SettingsRecord::lastBausteinDir() const {
    return string(kLastBausteinDir, kPathWidth);
}
bool SettingsRecord::setLastBausteinDir(const QString& path) {
    return setPath(kLastBausteinDir, kPathWidth, path);
}

TSchriftMem SettingsRecord::classGridFont() const {
    return font(kClassGridFont);
}
bool SettingsRecord::setClassGridFont(const TSchriftMem& f) {
    return setFont(kClassGridFont, f);
}

QString SettingsRecord::hashKeyCharacter() const {
    return string(kHashKeyCharacter, 1);
}
bool SettingsRecord::setHashKeyCharacter(const QString& character) {
    return setString(kHashKeyCharacter, 1, character);
}

qint32 SettingsRecord::backupCounter() const {
    return int32(kBackupCounter);
}
void SettingsRecord::setBackupCounter(qint32 count) {
    setInt32(kBackupCounter, count);
}

QString SettingsRecord::passwordValue() const {
    return string(kPasswordOffset, kPasswordWidth);
}
bool SettingsRecord::setPasswordValue(const QString& value) {
    // A cut value would never match again: refuse it like a cut path.
    return setPath(kPasswordOffset, kPasswordWidth, value);
}
bool SettingsRecord::passwordLock() const {
    return flag(kPasswordLock);
}
void SettingsRecord::setPasswordLock(bool on) {
    setFlag(kPasswordLock, on);
}
bool SettingsRecord::foldersWithPassword() const {
    return flag(kFoldersWithPassword);
}
void SettingsRecord::setFoldersWithPassword(bool on) {
    setFlag(kFoldersWithPassword, on);
}

SearchScope SettingsRecord::searchScope() const {
    // Flags are tested in stored order, so a record with 703 and 704 both set reads as TextBox;
    // byte 705 itself is never read.
    if (flag(kSearchScope))
        return SearchScope::TextBox;
    if (flag(kSearchScope + 1))
        return SearchScope::Pupil;
    return SearchScope::Folder;
}

void SettingsRecord::setSearchScope(SearchScope scope) {
    // i == int(scope) relies on the enum order TextBox, Pupil, Folder matching bytes 703, 704 and
    // 705.
    for (int i = 0; i < 3; ++i)
        setFlag(kSearchScope + i, i == int(scope));
}

bool SettingsRecord::immerAnhangen() const {
    return flag(kImmerAnhangen);
}
void SettingsRecord::setImmerAnhangen(bool on) {
    setFlag(kImmerAnhangen, on);
}

TSchriftMem SettingsRecord::windowFont(WindowFont which) const {
    return font(windowFontOffset(which));
}
bool SettingsRecord::setWindowFont(WindowFont which, const TSchriftMem& f) {
    return setFont(windowFontOffset(which), f);
}

qint32 SettingsRecord::blockListWidth() const {
    // For example, a stored 1000 reads as 300 and a stored 0 reads as 50.
    return int32Within(kBlockListWidth, kBlockListWidthMin, kBlockListWidthMax);
}
void SettingsRecord::setBlockListWidth(qint32 pixels) {
    setInt32(kBlockListWidth, pixels);
}
bool SettingsRecord::blockListsHidden() const {
    return flag(kBlockListsHidden);
}
void SettingsRecord::setBlockListsHidden(bool hidden) {
    setFlag(kBlockListsHidden, hidden);
}

NamensFolge SettingsRecord::namensFolge() const {
    // Only 1097 decides, so a record with both flags clear reads as NachnameVorname.
    return flag(kFirstNameFirst) ? NamensFolge::VornameNachname : NamensFolge::NachnameVorname;
}
void SettingsRecord::setNamensFolge(NamensFolge order) {
    setFlag(kFirstNameFirst, order == NamensFolge::VornameNachname);
    // Both flags are written, so the pair never names both orders at once.
    setFlag(kLastNameFirst, order == NamensFolge::NachnameVorname);
}

bool SettingsRecord::tabsSingleRow() const {
    return flag(kTabsSingleRow);
}
void SettingsRecord::setTabsSingleRow(bool on) {
    setFlag(kTabsSingleRow, on);
}
bool SettingsRecord::gradesStacked() const {
    return flag(kGradesStacked);
}
void SettingsRecord::setGradesStacked(bool on) {
    setFlag(kGradesStacked, on);
}

bool SettingsRecord::autoSave() const {
    return flag(kAutoSave);
}
void SettingsRecord::setAutoSave(bool on) {
    setFlag(kAutoSave, on);
}
qint32 SettingsRecord::autoSaveMinutes() const {
    return int32Within(kAutoSaveMinutes, kMinAutoSaveMinutes, kMaxAutoSaveMinutes);
}
void SettingsRecord::setAutoSaveMinutes(qint32 minutes) {
    setInt32(kAutoSaveMinutes, minutes);
}
bool SettingsRecord::autoSaveBausteine() const {
    return flag(kAutoSaveBausteine);
}
void SettingsRecord::setAutoSaveBausteine(bool on) {
    setFlag(kAutoSaveBausteine, on);
}

bool SettingsRecord::backupReminder() const {
    return flag(kBackupReminder);
}
void SettingsRecord::setBackupReminder(bool on) {
    setFlag(kBackupReminder, on);
}
QString SettingsRecord::backupFolder() const {
    return string(kBackupFolder, kShortPathWidth);
}
bool SettingsRecord::setBackupFolder(const QString& path) {
    return setPath(kBackupFolder, kShortPathWidth, path);
}
bool SettingsRecord::backupsWithPassword() const {
    return flag(kBackupsWithPassword);
}
void SettingsRecord::setBackupsWithPassword(bool on) {
    setFlag(kBackupsWithPassword, on);
}

bool SettingsRecord::checkSentenceEnd() const {
    return flag(kCheckSentenceEnd);
}
void SettingsRecord::setCheckSentenceEnd(bool on) {
    setFlag(kCheckSentenceEnd, on);
}
bool SettingsRecord::newBlocksIntoSectionList() const {
    return flag(kNewBlocksIntoSectionList);
}
void SettingsRecord::setNewBlocksIntoSectionList(bool on) {
    setFlag(kNewBlocksIntoSectionList, on);
}

QString SettingsRecord::headerText(HeaderItem item) const {
    return string(headerOffset(item), kHeaderTextWidth);
}
bool SettingsRecord::setHeaderText(HeaderItem item, const QString& text) {
    return setString(headerOffset(item), kHeaderTextWidth, text);
}
TSchriftMem SettingsRecord::headerFont(HeaderItem item) const {
    return font(headerOffset(item) + kHeaderFontOffset);
}
bool SettingsRecord::setHeaderFont(HeaderItem item, const TSchriftMem& f) {
    return setFont(headerOffset(item) + kHeaderFontOffset, f);
}

bool SettingsRecord::sectionsHeadingOn() const {
    return flag(kSectionsHeadingOn);
}
void SettingsRecord::setSectionsHeadingOn(bool on) {
    setFlag(kSectionsHeadingOn, on);
}
bool SettingsRecord::gradesHeadingOn() const {
    return flag(kGradesHeadingOn);
}
void SettingsRecord::setGradesHeadingOn(bool on) {
    setFlag(kGradesHeadingOn, on);
}
bool SettingsRecord::teacherFemale() const {
    return flag(kTeacherFemale);
}
void SettingsRecord::setTeacherFemale(bool on) {
    setFlag(kTeacherFemale, on);
}
bool SettingsRecord::headFemale() const {
    return flag(kHeadFemale);
}
void SettingsRecord::setHeadFemale(bool on) {
    setFlag(kHeadFemale, on);
}

TSchriftMem SettingsRecord::printFont(PrintFont which) const {
    return font(printFontOffset(which));
}
bool SettingsRecord::setPrintFont(PrintFont which, const TSchriftMem& f) {
    return setFont(printFontOffset(which), f);
}

qint32 SettingsRecord::lineSpacing() const {
    return int32Within(kLineSpacing, kLineSpacingMin, kLineSpacingMax);
}
void SettingsRecord::setLineSpacing(qint32 tenthsMm) {
    setInt32(kLineSpacing, tenthsMm);
}
qint32 SettingsRecord::leftMargin() const {
    return int32Within(kLeftMargin, kMarginMin, kMarginMax);
}
void SettingsRecord::setLeftMargin(qint32 mm) {
    setInt32(kLeftMargin, mm);
}
qint32 SettingsRecord::rightMargin() const {
    return int32Within(kRightMargin, kMarginMin, kMarginMax);
}
void SettingsRecord::setRightMargin(qint32 mm) {
    setInt32(kRightMargin, mm);
}
qint32 SettingsRecord::maxSectionGap() const {
    return int32Within(kMaxSectionGap, kSectionGapMin, kSectionGapMax);
}
void SettingsRecord::setMaxSectionGap(qint32 mm) {
    setInt32(kMaxSectionGap, mm);
}

bool SettingsRecord::printOption(PrintOption option) const {
    // Option index 0..7 maps to bytes 2312..2319; SealCircle (4) is byte 2316.
    return flag(kPrintOptions + int(option));
}
void SettingsRecord::setPrintOption(PrintOption option, bool on) {
    setFlag(kPrintOptions + int(option), on);
}

LineStyle SettingsRecord::lineStyle(PrintLine line) const {
    const LineGroup& group = kLineGroups[int(line)];
    const bool unlimited = line == PrintLine::CourseVoid || line == PrintLine::FreeLine;
    LineStyle style;
    // Thickness never reads below 1, so an all-zero group reads thickness 1 while length, raise
    // and gap read 0.
    style.thickness = int32Within(group.offset + kLineThickness, 1,
                                  unlimited ? kMaxFreeLineThickness : kMaxLineThickness);
    style.length = int32Within(group.offset + kLineLength, 0, kMaxLineLength);
    style.raise = int32Within(group.offset + kLineRaise, 0, kMaxLineRaise);
    // The colour comes back as stored, with no range applied.
    style.color = int32(group.offset + kLineColor);
    style.likeTextColor = flag(group.offset + kLineLikeTextColor);
    // Gapless groups report 0 without reading, since their offset + 24 is the next group's
    // thickness.
    style.gap = group.hasGap ? int32Within(group.offset + kLineGap, 0, kMaxLineGap) : 0;
    return style;
}

void SettingsRecord::setLineStyle(PrintLine line, const LineStyle& style) {
    const LineGroup& group = kLineGroups[int(line)];
    setInt32(group.offset + kLineThickness, style.thickness);
    setInt32(group.offset + kLineLength, style.length);
    setInt32(group.offset + kLineRaise, style.raise);
    setInt32(group.offset + kLineColor, style.color);
    setFlag(group.offset + kLineLikeTextColor, style.likeTextColor);
    // Skipping the gap for gapless groups keeps, for example, FormSectionVoid (2348 + 24 = 2372)
    // from overwriting GradeVoid's thickness.
    if (group.hasGap)
        setInt32(group.offset + kLineGap, style.gap);
}

bool SettingsRecord::printTextLines() const {
    return flag(kPrintTextLines);
}
void SettingsRecord::setPrintTextLines(bool on) {
    setFlag(kPrintTextLines, on);
}
bool SettingsRecord::parentSignatureLine() const {
    return flag(kParentSignatureLine);
}
void SettingsRecord::setParentSignatureLine(bool on) {
    setFlag(kParentSignatureLine, on);
}

QString SettingsRecord::extraTextFile() const {
    return string(kExtraTextFile, kPathWidth);
}
bool SettingsRecord::setExtraTextFile(const QString& path) {
    return setPath(kExtraTextFile, kPathWidth, path);
}

QPoint SettingsRecord::replaceDialogPos() const {
    // Read raw, with no bounds, unlike the script editor geometry.
    return QPoint(int32(kReplaceDialogX), int32(kReplaceDialogY));
}
void SettingsRecord::setReplaceDialogPos(const QPoint& pos) {
    setInt32(kReplaceDialogX, pos.x());
    setInt32(kReplaceDialogY, pos.y());
}

qint32 SettingsRecord::optionsStartPage() const {
    // The three start pages are stored and read as raw int32 values with no range.
    return int32(kOptionsStartPage);
}
void SettingsRecord::setOptionsStartPage(qint32 page) {
    setInt32(kOptionsStartPage, page);
}
qint32 SettingsRecord::wordListStartPage() const {
    return int32(kWordListStartPage);
}
void SettingsRecord::setWordListStartPage(qint32 page) {
    setInt32(kWordListStartPage, page);
}
qint32 SettingsRecord::basicSettingsStartPage() const {
    return int32(kBasicSettingsStartPage);
}
void SettingsRecord::setBasicSettingsStartPage(qint32 page) {
    setInt32(kBasicSettingsStartPage, page);
}

bool SettingsRecord::showTipOfDay() const {
    return flag(kShowTipOfDay);
}
void SettingsRecord::setShowTipOfDay(bool on) {
    setFlag(kShowTipOfDay, on);
}

QString SettingsRecord::exchangeFolder() const {
    return string(kExchangeFolder, kShortPathWidth);
}
bool SettingsRecord::setExchangeFolder(const QString& path) {
    return setPath(kExchangeFolder, kShortPathWidth, path);
}

void SettingsRecord::copyPrintLayoutFrom(const SettingsRecord& other) {
    // to is inclusive, so each copy spans to + 1 - from bytes. Both buffers are kSize bytes long,
    // so every range below stays inside both.
    const auto copyRange = [&](int from, int to) { // inclusive
        std::copy(other.m_bytes.begin() + from, other.m_bytes.begin() + to + 1,
                  m_bytes.begin() + from);
    };
    // Bytes 1344..2003 hold all five head texts with their fonts.
    copyRange(kHeaderItems, kSectionsHeadingOn - 1);
    // Bytes 2004..2005 hold the two heading flags; the teacher and head captions at 2006 and 2007
    // keep this record's values.
    copyRange(kSectionsHeadingOn, kGradesHeadingOn);
    // Bytes 2008..2311 hold the six print fonts, the line spacing, both margins and the section
    // gap.
    copyRange(kPrintFonts, kPrintOptions - 1); // six fonts, spacing and margins
    // Bytes 2316..2319 hold SealCircle, ExtraText, Hyphenation and VoidLines; MarkedOnly,
    // CompletePrint, ReleaseEach and TestPrint at 2312..2315 keep this record's values.
    copyRange(kPrintOptions + int(PrintOption::SealCircle), kPrintOptions + 7);
    // Bytes 2320..2471 hold all six line groups, including the bytes that no accessor reads.
    copyRange(kLineGroups[0].offset, kPrintLinesEnd - 1);
    copyRange(kPrintTextLines, kPrintTextLines);
    // The extra text file path at 2544 is not copied.
    copyRange(kParentSignatureLine, kParentSignatureLine);
}
