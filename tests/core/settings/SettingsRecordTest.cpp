/*
 * Tests a 2800-byte settings record with a fixed layout: its defaults, getters and setters, raw
 * loading, the print-layout import and the clamping of stored numbers. Every expectation is
 * checked against byte offsets written out by hand. The helpers in the anonymous namespace build
 * the expected bytes: little-endian int32s, one-byte flags, length-prefixed strings, 48-byte font
 * records and a pattern record in which neighbouring bytes always differ. documentedDefaults lists
 * each default field and defaultFontOffsets lists the font slots checked elsewhere, so one test
 * can demand that every other byte is zero. Most tests start from defaults(kDir) or fromBytes over
 * a built array, change one thing and compare hex dumps, so a failure shows the differing bytes.
 */
#include "core/settings/SettingsRecord.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

// Expected bytes are built by hand from the documented layout, never from
// the record's own offsets, so a wrong offset in the record shows up here.
namespace {

// Writes the lowest byte first. Going through quint32 gives negatives their two's-complement
// bytes: 400 becomes 90 01 00 00 and -2 becomes FE FF FF FF.
QByteArray int32Bytes(qint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xFF);
    return b;
}

// A stored boolean or one-byte choice; only 0 and 1 are passed below.
QByteArray flagByte(int v) {
    return QByteArray(1, char(v));
}

// A string field of `width` characters: length byte, text, zero filler.
QByteArray stringBytes(int width, const QByteArray& latin1) {
    // The field takes width + 1 bytes because the length byte comes first. A width of 150 takes
    // 151 bytes, so the path at 20 ends at 170 and the next one starts at 171.
    QByteArray b(width + 1, '\0');
    b[0] = char(latin1.size());
    // replace() with an equal count overwrites in place, so b keeps its width + 1 bytes and text
    // shorter than the width leaves zeros behind it.
    b.replace(1, latin1.size(), latin1);
    return b;
}

// Converts to Latin-1 so that each character is one byte, since the length byte counts bytes.
QByteArray stringBytes(int width, const QString& text) {
    return stringBytes(width, text.toLatin1());
}

// A stored font: string 35 face name, size, bold, italic, underline,
// strike-out, three spare bytes, colour.
QByteArray fontBytes(const char* name, int size, bool bold, qint32 color = 0) {
    // The face name takes 36 bytes. Size, bold, six zero bytes and the colour then bring it to 36
    // + 1 + 1 + 6 + 4 = 48 bytes, the stride of every font slot below.
    QByteArray b = stringBytes(35, QByteArray(name));
    b += char(size);
    b += char(bold ? 1 : 0);
    // Italic, underline and strike-out are always written as zero, so a font compared with this
    // helper must have all three off.
    b += QByteArray(6, '\0');
    b += int32Bytes(color);
    return b;
}

// A record whose every byte differs from its neighbours, so a field written
// at a wrong place or read from one is caught.
QByteArray patternBytes() {
    // Always exactly kSize bytes, so fromBytes neither pads nor cuts it.
    QByteArray b(SettingsRecord::kSize, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

// One expected run of bytes and the record offset where it must appear.
struct Field {
    int offset;
    QByteArray bytes;
};

// The data folder handed to defaults(); most default paths below are built from it.
const QString kDir = QStringLiteral("/home/lehrerin/.local/share/Klassenpilot");

// Lists every default field in offset order. The gaps between entries are either spare bytes,
// which must stay zero, or font slots from defaultFontOffsets. The backup and exchange folders
// come from the home directory, not from the folder passed to defaults().
std::vector<Field> documentedDefaults() {
    // Computed at call time from the real home directory, so the expectation holds on any machine.
    const QString medium = QDir::homePath() + QStringLiteral("/Klassenpilot-Sicherung");
    // The first four ints are the script editor rectangle read back as QRect(50, 50, 400, 600).
    // Four 151-byte path strings follow, then the class grid font at 624. The eight print option
    // bytes sit at 2312, and the six line styles run from 2320 to 2471.
    return {
        {0, int32Bytes(50)},
        {4, int32Bytes(50)},
        {8, int32Bytes(400)},
        {12, int32Bytes(600)},
        {20, stringBytes(150, kDir + QStringLiteral("/Beispiel Klasse 3.zkd"))},
        {171, stringBytes(150, kDir)},
        {322, stringBytes(150, kDir + QStringLiteral("/Beispiel Klasse 3.zbs"))},
        {473, stringBytes(150, kDir)},
        {624, fontBytes("Arial", 10, false)},
        {672, stringBytes(1, QByteArray("\xC0"))}, // "À"
        {676, int32Bytes(0)},
        {680, stringBytes(20, QByteArray())},
        {701, flagByte(0)},
        {702, flagByte(0)},
        {703, flagByte(0)},
        {704, flagByte(0)},
        {705, flagByte(1)},
        {706, flagByte(1)},
        {1092, int32Bytes(150)},
        {1096, flagByte(0)},
        {1097, flagByte(0)},
        {1098, flagByte(1)},
        {1099, flagByte(1)},
        {1100, flagByte(0)},
        {1101, flagByte(0)},
        {1104, int32Bytes(10)},
        {1108, flagByte(1)},
        {1109, stringBytes(80, medium)},
        {1190, flagByte(1)},
        {1191, flagByte(1)},
        {1192, flagByte(1)},
        {1344, stringBytes(80, QStringLiteral("Riroruzuzere Radadorizi"))},
        {1476, stringBytes(80, QStringLiteral("Grundschule"))},
        {1608, stringBytes(80, QStringLiteral("Zeugnis"))},
        {1740, stringBytes(80, QStringLiteral("Leistungen"))},
        {1872, stringBytes(80, QStringLiteral("Benotete Leistungen"))},
        {2004, flagByte(1)},
        {2005, flagByte(1)},
        {2006, flagByte(1)},
        {2007, flagByte(0)},
        {2296, int32Bytes(44)},
        {2300, int32Bytes(27)},
        {2304, int32Bytes(25)},
        {2308, int32Bytes(12)},
        {2312, QByteArray("\x01\x01\x00\x01\x00\x00\x00\x00", 8)},
        {2320, int32Bytes(2)},
        {2324, int32Bytes(300)},
        {2328, int32Bytes(15)},
        {2336, int32Bytes(0xFF0000)},
        {2340, int32Bytes(1)},
        {2344, int32Bytes(30)},
        {2348, int32Bytes(2)},
        {2364, int32Bytes(0xFF0000)},
        {2368, int32Bytes(1)},
        {2372, int32Bytes(2)},
        {2376, int32Bytes(50)},
        {2380, int32Bytes(15)},
        {2388, int32Bytes(0xFF0000)},
        {2392, int32Bytes(1)},
        {2396, int32Bytes(3)},
        {2420, int32Bytes(2)},
        {2424, int32Bytes(150)},
        {2428, int32Bytes(15)},
        {2436, int32Bytes(0xFF0000)},
        {2440, int32Bytes(1)},
        {2444, int32Bytes(20)},
        {2448, int32Bytes(2)},
        {2464, int32Bytes(0xFF0000)},
        {2468, int32Bytes(1)},
        {2472, flagByte(1)},
        {2543, flagByte(1)},
        {2544, stringBytes(150, kDir + QStringLiteral("/Zusatztext 1.txt"))},
        {2696, int32Bytes(169)},
        {2700, int32Bytes(190)},
        {2704, int32Bytes(0)},
        {2708, int32Bytes(0)},
        {2712, int32Bytes(0)},
        {2716, flagByte(0)},
        {2717, flagByte(1)},
        {2718, stringBytes(80, medium)},
    };
}

// The font records the defaults fill (their faces are checked separately).
std::vector<int> defaultFontOffsets() {
    // Eight window fonts at stride 48 end at 1092, where the block list width begins. The five
    // header fonts use stride 132 because each header item is an 81-byte text, three spare bytes
    // and a 48-byte font (1344 + 81 + 3 = 1428). Six print font slots fill 2008 to 2295, ending
    // where line spacing begins.
    std::vector<int> offsets;
    for (int k = 0; k < 8; ++k)
        offsets.push_back(708 + 48 * k);
    for (int item = 0; item < 5; ++item)
        offsets.push_back(1428 + 132 * item);
    for (int k = 0; k < 6; ++k)
        offsets.push_back(2008 + 48 * k);
    return offsets;
}

} // namespace

// The size is asserted first so that mid() never returns a short slice. The hex strings have
// spaces between bytes, so a failure names the exact byte that differs.
TEST(SettingsRecord, DefaultsMatchTheDocumentedTable) {
    const QByteArray bytes = SettingsRecord::defaults(kDir).bytes();
    ASSERT_EQ(bytes.size(), 2800);
    for (const Field& field : documentedDefaults()) {
        EXPECT_EQ(bytes.mid(field.offset, field.bytes.size()).toHex(' ').toStdString(),
                  field.bytes.toHex(' ').toStdString())
            << "at offset " << field.offset;
    }
}

// Complements the table test: any byte outside a documented field or one of the 19 font slots must
// be zero, so a default written into a spare gap fails here.
TEST(SettingsRecord, DefaultsLeaveEveryOtherByteZero) {
    const QByteArray bytes = SettingsRecord::defaults(kDir).bytes();
    std::vector<bool> covered(bytes.size(), false);
    for (const Field& field : documentedDefaults())
        for (int i = 0; i < field.bytes.size(); ++i)
            covered[field.offset + i] = true;
    for (int offset : defaultFontOffsets())
        for (int i = 0; i < 48; ++i)
            covered[offset + i] = true;
    for (int i = 0; i < bytes.size(); ++i) {
        if (!covered[i])
            EXPECT_EQ(quint8(bytes[i]), 0) << "at offset " << i;
    }
}

// Checks the faces of the font slots the byte tests leave open. Times New Roman is used for block
// text, section text and printed text; every other font uses Arial.
TEST(SettingsRecord, DefaultFontsAreArialForHeadingsAndTimesForTexts) {
    const SettingsRecord r = SettingsRecord::defaults(kDir);
    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("Times New Roman");
    const std::vector<std::pair<TSchriftMem, QString>> fonts = {
        {r.windowFont(WindowFont::PupilName), arial},
        {r.windowFont(WindowFont::PupilData), arial},
        {r.windowFont(WindowFont::ClassList), arial},
        {r.windowFont(WindowFont::BlockList), arial},
        {r.windowFont(WindowFont::BlockText), times},
        {r.windowFont(WindowFont::PageTabs), arial},
        {r.windowFont(WindowFont::SectionText), times},
        {r.windowFont(WindowFont::Courses), arial},
        {r.headerFont(HeaderItem::SchoolName), arial},
        {r.headerFont(HeaderItem::SchoolType), arial},
        {r.headerFont(HeaderItem::Title), arial},
        {r.headerFont(HeaderItem::SectionsHeading), arial},
        {r.headerFont(HeaderItem::GradesHeading), arial},
        {r.printFont(PrintFont::Name), arial},
        {r.printFont(PrintFont::Heading), arial},
        {r.printFont(PrintFont::Text), times},
        {r.printFont(PrintFont::Other), arial},
        {r.printFont(PrintFont::Subjects), arial},
    };
    // Every default font has a size from 8 to 20 and colour 0.
    for (const auto& [font, face] : fonts) {
        EXPECT_EQ(font.name, face);
        EXPECT_GE(font.size, 8);
        EXPECT_LE(font.size, 20);
        EXPECT_EQ(font.color, 0);
    }
    // The head: school name and title stand out, the section texts read easily.
    EXPECT_EQ(r.headerFont(HeaderItem::Title), TSchriftMem::make(arial, 20, true));
    EXPECT_EQ(r.headerFont(HeaderItem::SchoolName), TSchriftMem::make(arial, 14, true));
    EXPECT_EQ(r.printFont(PrintFont::Text), TSchriftMem::make(times, 11));
}

// With a trailing slash on the folder, lastBausteinDir still equals kDir and the file path has a
// single separator, so defaults() drops the trailing separator before joining.
TEST(SettingsRecord, DefaultsThroughTheAccessors) {
    const SettingsRecord r = SettingsRecord::defaults(kDir + QStringLiteral("/"));
    EXPECT_EQ(r.scriptEditorGeometry(), QRect(50, 50, 400, 600));
    EXPECT_EQ(r.lastFolderFile(), kDir + QStringLiteral("/Beispiel Klasse 3.zkd"));
    EXPECT_EQ(r.lastBausteinDir(), kDir);
    // The stored byte 0xC0 from the default table reads back as À, a single-byte decoding.
    EXPECT_EQ(r.hashKeyCharacter(), QStringLiteral("À"));
    // Folder follows from scope flags 703 and 704 both being zero in the defaults.
    EXPECT_EQ(r.searchScope(), SearchScope::Folder);
    EXPECT_EQ(r.namensFolge(), NamensFolge::NachnameVorname);
    EXPECT_TRUE(r.printOption(PrintOption::MarkedOnly));
    EXPECT_TRUE(r.printOption(PrintOption::CompletePrint));
    EXPECT_FALSE(r.printOption(PrintOption::ReleaseEach));
    EXPECT_TRUE(r.printOption(PrintOption::TestPrint));
    EXPECT_FALSE(r.printOption(PrintOption::VoidLines));
    // LineStyle's members in order are thickness, length, raise, two further members and gap. In
    // bytes, the fourth and fifth members follow one spare zero int.
    EXPECT_EQ(r.lineStyle(PrintLine::VoidAfterText), (LineStyle{2, 300, 15, 0xFF0000, true, 30}));
    // Only thickness and the fourth and fifth members have default bytes (2348, 2364, 2368). This
    // line stores no gap, so its gap reads 0.
    EXPECT_EQ(r.lineStyle(PrintLine::FormSectionVoid), (LineStyle{2, 0, 0, 0xFF0000, true, 0}));
    EXPECT_EQ(r.lineStyle(PrintLine::GradeVoid), (LineStyle{2, 50, 15, 0xFF0000, true, 0}));
    // The heading rule's only non-zero default is its thickness of 3.
    EXPECT_EQ(r.lineStyle(PrintLine::HeadingRule), (LineStyle{3, 0, 0, 0, false, 0}));
    EXPECT_EQ(r.lineStyle(PrintLine::CourseVoid), (LineStyle{2, 150, 15, 0xFF0000, true, 20}));
    EXPECT_EQ(r.lineStyle(PrintLine::FreeLine), (LineStyle{2, 0, 0, 0xFF0000, true, 0}));
    // Read from the two ints at 2696 and 2700.
    EXPECT_EQ(r.replaceDialogPos(), QPoint(169, 190));
}

// Each setter writes its value at its documented place and nowhere else.
TEST(SettingsRecord, SettersWriteOnlyTheirOwnField) {
    // A named setter call, the offset it must write at and the exact bytes expected there.
    struct Case {
        const char* name;
        std::function<void(SettingsRecord&)> set;
        int offset;
        QByteArray expected;
    };
    // The same font is used for every font slot; fontExpected is its hand-built 48-byte form.
    const TSchriftMem font = TSchriftMem::make(QStringLiteral("Verdana"), 9, true, false, 255);
    const QByteArray fontExpected = fontBytes("Verdana", 9, true, 255);
    // Some cases expect more than one byte. Setting the scope to Pupil writes 00 01 00 over
    // 703..705, clearing the other scope flags, and VornameNachname writes 01 00 over 1097..1098.
    // For window and print fonts only the first and last slot are checked.
    const std::vector<Case> cases = {
        {"scriptEditor", [](SettingsRecord& r) { r.setScriptEditorGeometry(QRect(1, 2, 3, 4)); }, 0,
         int32Bytes(1) + int32Bytes(2) + int32Bytes(3) + int32Bytes(4)},
        {"lastFolderFile", [](SettingsRecord& r) { r.setLastFolderFile("/a/b.zkd"); }, 20,
         QByteArray("\x08/a/b.zkd")},
        {"lastFolderDir", [](SettingsRecord& r) { r.setLastFolderDir("/x"); }, 171,
         QByteArray("\x02/x")},
        {"lastBausteinFile", [](SettingsRecord& r) { r.setLastBausteinFile("/b.zbs"); }, 322,
         QByteArray("\x06/b.zbs")},
        {"lastBausteinDir", [](SettingsRecord& r) { r.setLastBausteinDir("/y"); }, 473,
         QByteArray("\x02/y")},
        {"classGridFont", [&](SettingsRecord& r) { r.setClassGridFont(font); }, 624, fontExpected},
        {"hashKey", [](SettingsRecord& r) { r.setHashKeyCharacter(QStringLiteral("ä")); }, 672,
         QByteArray("\x01\xE4")},
        {"backupCounter", [](SettingsRecord& r) { r.setBackupCounter(-2); }, 676, int32Bytes(-2)},
        {"password", [](SettingsRecord& r) { r.setPasswordValue("51481"); }, 680,
         QByteArray("\x05"
                    "51481")},
        {"lock", [](SettingsRecord& r) { r.setPasswordLock(true); }, 701, flagByte(1)},
        {"foldersWithPassword", [](SettingsRecord& r) { r.setFoldersWithPassword(true); }, 702,
         flagByte(1)},
        {"searchScope", [](SettingsRecord& r) { r.setSearchScope(SearchScope::Pupil); }, 703,
         QByteArray("\x00\x01\x00", 3)},
        {"immerAnhangen", [](SettingsRecord& r) { r.setImmerAnhangen(false); }, 706, flagByte(0)},
        {"windowFont PupilName",
         [&](SettingsRecord& r) { r.setWindowFont(WindowFont::PupilName, font); }, 708,
         fontExpected},
        {"windowFont Courses",
         [&](SettingsRecord& r) { r.setWindowFont(WindowFont::Courses, font); }, 708 + 7 * 48,
         fontExpected},
        {"blockListWidth", [](SettingsRecord& r) { r.setBlockListWidth(222); }, 1092,
         int32Bytes(222)},
        {"listsHidden", [](SettingsRecord& r) { r.setBlockListsHidden(true); }, 1096, flagByte(1)},
        {"namensFolge", [](SettingsRecord& r) { r.setNamensFolge(NamensFolge::VornameNachname); },
         1097, QByteArray("\x01\x00", 2)},
        {"tabsSingleRow", [](SettingsRecord& r) { r.setTabsSingleRow(false); }, 1099, flagByte(0)},
        {"gradesStacked", [](SettingsRecord& r) { r.setGradesStacked(true); }, 1100, flagByte(1)},
        {"autoSave", [](SettingsRecord& r) { r.setAutoSave(true); }, 1101, flagByte(1)},
        {"autoSaveMinutes", [](SettingsRecord& r) { r.setAutoSaveMinutes(25); }, 1104,
         int32Bytes(25)},
        {"backupReminder", [](SettingsRecord& r) { r.setBackupReminder(false); }, 1108,
         flagByte(0)},
        {"backupFolder", [](SettingsRecord& r) { r.setBackupFolder("/media/stick"); }, 1109,
         QByteArray("\x0C/media/stick")},
        {"checkSentenceEnd", [](SettingsRecord& r) { r.setCheckSentenceEnd(false); }, 1190,
         flagByte(0)},
        {"newBlocksIntoList", [](SettingsRecord& r) { r.setNewBlocksIntoSectionList(false); }, 1191,
         flagByte(0)},
        {"autoSaveBausteine", [](SettingsRecord& r) { r.setAutoSaveBausteine(false); }, 1192,
         flagByte(0)},
        {"schoolName", [](SettingsRecord& r) { r.setHeaderText(HeaderItem::SchoolName, "S"); },
         1344, QByteArray("\x01S")},
        {"schoolNameFont",
         [&](SettingsRecord& r) { r.setHeaderFont(HeaderItem::SchoolName, font); }, 1428,
         fontExpected},
        {"schoolType", [](SettingsRecord& r) { r.setHeaderText(HeaderItem::SchoolType, "T"); },
         1476, QByteArray("\x01T")},
        {"schoolTypeFont",
         [&](SettingsRecord& r) { r.setHeaderFont(HeaderItem::SchoolType, font); }, 1560,
         fontExpected},
        {"title", [](SettingsRecord& r) { r.setHeaderText(HeaderItem::Title, "Z"); }, 1608,
         QByteArray("\x01Z")},
        {"titleFont", [&](SettingsRecord& r) { r.setHeaderFont(HeaderItem::Title, font); }, 1692,
         fontExpected},
        {"sectionsHeading",
         [](SettingsRecord& r) { r.setHeaderText(HeaderItem::SectionsHeading, "L"); }, 1740,
         QByteArray("\x01L")},
        {"sectionsHeadingFont",
         [&](SettingsRecord& r) { r.setHeaderFont(HeaderItem::SectionsHeading, font); }, 1824,
         fontExpected},
        {"gradesHeading",
         [](SettingsRecord& r) { r.setHeaderText(HeaderItem::GradesHeading, "B"); }, 1872,
         QByteArray("\x01"
                    "B")},
        {"gradesHeadingFont",
         [&](SettingsRecord& r) { r.setHeaderFont(HeaderItem::GradesHeading, font); }, 1956,
         fontExpected},
        {"sectionsHeadingOn", [](SettingsRecord& r) { r.setSectionsHeadingOn(false); }, 2004,
         flagByte(0)},
        {"gradesHeadingOn", [](SettingsRecord& r) { r.setGradesHeadingOn(false); }, 2005,
         flagByte(0)},
        {"teacherFemale", [](SettingsRecord& r) { r.setTeacherFemale(false); }, 2006, flagByte(0)},
        {"headFemale", [](SettingsRecord& r) { r.setHeadFemale(true); }, 2007, flagByte(1)},
        {"printFont Name", [&](SettingsRecord& r) { r.setPrintFont(PrintFont::Name, font); }, 2008,
         fontExpected},
        {"printFont Subjects",
         [&](SettingsRecord& r) { r.setPrintFont(PrintFont::Subjects, font); }, 2008 + 5 * 48,
         fontExpected},
        {"lineSpacing", [](SettingsRecord& r) { r.setLineSpacing(50); }, 2296, int32Bytes(50)},
        {"leftMargin", [](SettingsRecord& r) { r.setLeftMargin(20); }, 2300, int32Bytes(20)},
        {"rightMargin", [](SettingsRecord& r) { r.setRightMargin(21); }, 2304, int32Bytes(21)},
        {"maxSectionGap", [](SettingsRecord& r) { r.setMaxSectionGap(9); }, 2308, int32Bytes(9)},
        {"printOption MarkedOnly",
         [](SettingsRecord& r) { r.setPrintOption(PrintOption::MarkedOnly, false); }, 2312,
         flagByte(0)},
        {"printOption VoidLines",
         [](SettingsRecord& r) { r.setPrintOption(PrintOption::VoidLines, true); }, 2319,
         flagByte(1)},
        {"line VoidAfterText",
         [](SettingsRecord& r) {
             // VoidAfterText stores a gap, so seven ints are written: thickness, length, raise, a
             // spare zero, the fourth member, false as int 0, and gap 7. That is 28 bytes, ending
             // at 2348, where the next line style begins.
             r.setLineStyle(PrintLine::VoidAfterText, {4, 5, 6, 0x123456, false, 7});
         },
         2320,
         int32Bytes(4) + int32Bytes(5) + int32Bytes(6) + int32Bytes(0) + int32Bytes(0x123456) +
             int32Bytes(0) + int32Bytes(7)},
        {"line GradeVoid",
         [](SettingsRecord& r) {
             // GradeVoid stores no gap, so the 99 is dropped. Only six ints, 24 bytes, are
             // written, ending at 2396.
             r.setLineStyle(PrintLine::GradeVoid, {1, 60, 16, 0x00FF00, false, 99});
         },
         2372,
         int32Bytes(1) + int32Bytes(60) + int32Bytes(16) + int32Bytes(0) + int32Bytes(0x00FF00) +
             int32Bytes(0)},
        {"line HeadingRule",
         [](SettingsRecord& r) {
             // true is stored as the int 1 in the sixth slot.
             r.setLineStyle(PrintLine::HeadingRule, {5, 0, 0, 0xFF, true, 0});
         },
         2396,
         int32Bytes(5) + int32Bytes(0) + int32Bytes(0) + int32Bytes(0) + int32Bytes(0xFF) +
             int32Bytes(1)},
        {"line CourseVoid",
         [](SettingsRecord& r) {
             // CourseVoid stores a gap like VoidAfterText, filling 2420 to 2447.
             r.setLineStyle(PrintLine::CourseVoid, {3, 170, 12, 0xFF, true, 25});
         },
         2420,
         int32Bytes(3) + int32Bytes(170) + int32Bytes(12) + int32Bytes(0) + int32Bytes(0xFF) +
             int32Bytes(1) + int32Bytes(25)},
        {"line FreeLine",
         [](SettingsRecord& r) {
             // Six ints end at 2472, where the printTextLines flag sits.
             r.setLineStyle(PrintLine::FreeLine, {4, 0, 0, 0xFF, false, 0});
         },
         2448,
         int32Bytes(4) + int32Bytes(0) + int32Bytes(0) + int32Bytes(0) + int32Bytes(0xFF) +
             int32Bytes(0)},
        {"printTextLines", [](SettingsRecord& r) { r.setPrintTextLines(false); }, 2472,
         flagByte(0)},
        {"parentLine", [](SettingsRecord& r) { r.setParentSignatureLine(false); }, 2543,
         flagByte(0)},
        {"extraTextFile", [](SettingsRecord& r) { r.setExtraTextFile("/z.txt"); }, 2544,
         QByteArray("\x06/z.txt")},
        {"replaceDialog", [](SettingsRecord& r) { r.setReplaceDialogPos(QPoint(7, 8)); }, 2696,
         int32Bytes(7) + int32Bytes(8)},
        {"optionsPage", [](SettingsRecord& r) { r.setOptionsStartPage(2); }, 2704, int32Bytes(2)},
        {"wordListPage", [](SettingsRecord& r) { r.setWordListStartPage(1); }, 2708, int32Bytes(1)},
        {"basicPage", [](SettingsRecord& r) { r.setBasicSettingsStartPage(3); }, 2712,
         int32Bytes(3)},
        {"backupsWithPassword", [](SettingsRecord& r) { r.setBackupsWithPassword(true); }, 2716,
         flagByte(1)},
        {"tipOfDay", [](SettingsRecord& r) { r.setShowTipOfDay(false); }, 2717, flagByte(0)},
        {"exchangeFolder", [](SettingsRecord& r) { r.setExchangeFolder("/mnt"); }, 2718,
         QByteArray("\x04/mnt")},
    };
    // Each case copies a fresh default record so cases cannot affect each other, and SCOPED_TRACE
    // labels any failure with the case name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsRecord defaults = SettingsRecord::defaults(kDir);
        SettingsRecord record = defaults;
        c.set(record);
        // A reference is enough because record lives until the end of this iteration.
        const QByteArray& after = record.bytes();
        EXPECT_EQ(after.mid(c.offset, c.expected.size()).toHex(' ').toStdString(),
                  c.expected.toHex(' ').toStdString());
        // Nothing else changed (a shortened string keeps the old characters
        // behind its new text as filler).
        for (int i = 0; i < SettingsRecord::kSize; ++i) {
            // Any byte differing outside [offset, offset + size) fails. For example,
            // lastFolderFile writes 9 bytes at 20..28, and bytes 29..170 still hold the tail of
            // the default path, equal to defaults.
            if (after[i] != defaults.bytes()[i]) {
                EXPECT_TRUE(i >= c.offset && i < c.offset + c.expected.size())
                    << "byte " << i << " changed";
            }
        }
    }
}

TEST(SettingsRecord, GettersReadWhatSettersWrote) {
    // A default-constructed record is all zero, so every value read back below came from a setter.
    SettingsRecord r;
    const TSchriftMem font =
        TSchriftMem::make(QStringLiteral("Liberation Serif"), 13, false, true, 0x00FF00);
    // Each slot gets its own size (10 + k), so a getter that reads a neighbouring slot is caught.
    for (int k = 0; k < kWindowFontCount; ++k) {
        TSchriftMem f = font;
        f.size = quint8(10 + k);
        ASSERT_TRUE(r.setWindowFont(WindowFont(k), f));
    }
    // Print fonts are counted from 1 here, while window fonts, header items and lines are counted
    // from 0.
    for (int k = 1; k <= kPrintFontCount; ++k) {
        TSchriftMem f = font;
        f.size = quint8(20 + k);
        ASSERT_TRUE(r.setPrintFont(PrintFont(k), f));
    }
    for (int item = 0; item < kHeaderItemCount; ++item) {
        ASSERT_TRUE(r.setHeaderText(HeaderItem(item), QStringLiteral("Kopf %1").arg(item)));
        TSchriftMem f = font;
        f.size = quint8(30 + item);
        ASSERT_TRUE(r.setHeaderFont(HeaderItem(item), f));
    }
    // The values stay inside the clamping ranges tested below (thickness 1..15, raise 0..100,
    // length 0..99999), so the getters return them unchanged. The fifth member alternates between
    // true and false.
    for (int line = 0; line < kPrintLineCount; ++line)
        r.setLineStyle(PrintLine(line),
                       {line + 1, 100 + line, 10 + line, line, line % 2 == 0, 20 + line});

    for (int k = 0; k < kWindowFontCount; ++k)
        EXPECT_EQ(r.windowFont(WindowFont(k)).size, 10 + k);
    for (int k = 1; k <= kPrintFontCount; ++k) {
        EXPECT_EQ(r.printFont(PrintFont(k)).size, 20 + k);
        EXPECT_EQ(r.printFont(PrintFont(k)).name, font.name);
        EXPECT_EQ(r.printFont(PrintFont(k)).italic, 1);
        EXPECT_EQ(r.printFont(PrintFont(k)).color, 0x00FF00);
    }
    for (int item = 0; item < kHeaderItemCount; ++item) {
        EXPECT_EQ(r.headerText(HeaderItem(item)), QStringLiteral("Kopf %1").arg(item));
        EXPECT_EQ(r.headerFont(HeaderItem(item)).size, 30 + item);
    }
    // Only VoidAfterText and CourseVoid keep a gap; the other lines read 0 whatever the setter was
    // given.
    for (int line = 0; line < kPrintLineCount; ++line) {
        const bool hasGap =
            PrintLine(line) == PrintLine::VoidAfterText || PrintLine(line) == PrintLine::CourseVoid;
        EXPECT_EQ(r.lineStyle(PrintLine(line)), (LineStyle{line + 1, 100 + line, 10 + line, line,
                                                           line % 2 == 0, hasGap ? 20 + line : 0}))
            << "line " << line;
    }
}

TEST(SettingsRecord, SearchScopeAndNameOrderFromStoredFlags) {
    // All zero, so only the flags set below decide the result.
    QByteArray bytes(SettingsRecord::kSize, '\0');
    bytes[704] = 1;
    bytes[705] = 1;
    // With both 704 and 705 set the scope is Pupil, so 704 takes precedence over 705.
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).searchScope(), SearchScope::Pupil);
    bytes[703] = 1;
    // Setting 703 as well gives TextBox, so 703 takes precedence over 704.
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).searchScope(), SearchScope::TextBox);
    bytes.fill('\0');
    // No flag set: the whole folder, the widest scope.
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).searchScope(), SearchScope::Folder);
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).namensFolge(), NamensFolge::NachnameVorname);
    // A non-zero byte at 1097 alone switches the name order.
    bytes[1097] = 1;
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).namensFolge(), NamensFolge::VornameNachname);
}

TEST(SettingsRecord, TextsAreCutButPathsAndUnstorableTextsAreRefused) {
    SettingsRecord r = SettingsRecord::defaults(kDir);
    const QString before = r.lastFolderFile();

    // A cut path would name another file: refused, the old one stays.
    EXPECT_FALSE(r.setLastFolderFile(QStringLiteral("/") + QString(150, QLatin1Char('a'))));
    EXPECT_EQ(r.lastFolderFile(), before);
    // Exactly 150 characters fill the field width, so this path fits and is accepted whole.
    EXPECT_TRUE(r.setLastFolderFile(QStringLiteral("/") + QString(149, QLatin1Char('a'))));
    EXPECT_EQ(r.lastFolderFile().size(), 150);

    // Characters Windows-1252 has no byte for are never turned into '?'.
    EXPECT_FALSE(r.setLastFolderDir(QStringLiteral("/home/Сергей")));
    EXPECT_EQ(r.lastFolderDir(), kDir);
    // → has no Windows-1252 byte, so the whole text is refused and the old school name stays.
    EXPECT_FALSE(r.setHeaderText(HeaderItem::SchoolName, QStringLiteral("Schule → Nord")));
    EXPECT_EQ(r.headerText(HeaderItem::SchoolName), QStringLiteral("Riroruzuzere Radadorizi"));
    const TSchriftMem before2 = r.printFont(PrintFont::Text);
    // Font face names are refused the same way, leaving the whole font untouched.
    EXPECT_FALSE(r.setPrintFont(PrintFont::Text, TSchriftMem::make(QStringLiteral("文泉驿"), 12)));
    EXPECT_EQ(r.printFont(PrintFont::Text), before2);

    // Ordinary texts are cut to the field width.
    EXPECT_TRUE(r.setHeaderText(HeaderItem::SchoolName, QString(90, QLatin1Char('x'))));
    EXPECT_EQ(r.headerText(HeaderItem::SchoolName), QString(80, QLatin1Char('x')));
    // Ü, – and Ä each have a Windows-1252 byte, so this title is stored and read back unchanged.
    EXPECT_TRUE(r.setHeaderText(HeaderItem::Title, QStringLiteral("Übergangszeugnis – Ä")));
    EXPECT_EQ(r.headerText(HeaderItem::Title), QStringLiteral("Übergangszeugnis – Ä"));
}

TEST(SettingsRecord, FromBytesKeepsEveryByte) {
    const QByteArray pattern = patternBytes();
    // An exact round trip; the pattern would expose any byte that was moved, dropped or rewritten.
    EXPECT_EQ(SettingsRecord::fromBytes(pattern).bytes(), pattern);
    // Short data is padded with zeros, long data cut.
    const SettingsRecord shortRecord = SettingsRecord::fromBytes(pattern.left(10));
    EXPECT_EQ(shortRecord.bytes().left(10), pattern.left(10));
    EXPECT_EQ(shortRecord.bytes().mid(10), QByteArray(2790, '\0'));
    // The five trailing bytes are dropped.
    EXPECT_EQ(SettingsRecord::fromBytes(pattern + "extra").bytes(), pattern);
}

TEST(SettingsRecord, PrintLayoutImportTakesOnlyTheLayoutFields) {
    const SettingsRecord source = SettingsRecord::fromBytes(patternBytes());
    SettingsRecord target; // all zero
    target.copyPrintLayoutFrom(source);
    // The layout covers header texts, fonts and both heading switches (1344..2005), print fonts
    // and the four spacing and margin ints (2008..2311), the last four print option bytes and all
    // line styles (2316..2471), and flags 2472 and 2543. The flags at 2006..2007, the first four
    // option bytes and everything else stay zero.
    const auto inLayout = [](int i) {
        return (i >= 1344 && i <= 2005) || (i >= 2008 && i <= 2311) || (i >= 2316 && i <= 2471) ||
               i == 2472 || i == 2543;
    };
    for (int i = 0; i < SettingsRecord::kSize; ++i) {
        // target started all zero, so a byte copied from outside the layout shows up as a pattern
        // value.
        const char expected = inLayout(i) ? source.bytes()[i] : '\0';
        EXPECT_EQ(target.bytes()[i], expected) << "at offset " << i;
    }
}

TEST(SettingsRecord, DamagedWindowGeometryCannotOverflow) {
    QByteArray bytes(SettingsRecord::kSize, '\0');
    // left 0x7FFFFFF0, top -0x80000000, width 0x7FFFFFFF, height -5
    bytes.replace(
        0, 16, QByteArray("\xF0\xFF\xFF\x7F\x00\x00\x00\x80\xFF\xFF\xFF\x7F\xFB\xFF\xFF\xFF", 16));
    // The expectations show the clamping: coordinates to -32767..32767 and sizes to 0..32767.
    // INT_MIN becomes -32767 and the negative height becomes 0.
    const QRect rect = SettingsRecord::fromBytes(bytes).scriptEditorGeometry();
    EXPECT_EQ(rect.x(), 32767);
    EXPECT_EQ(rect.y(), -32767);
    EXPECT_EQ(rect.width(), 32767);
    EXPECT_EQ(rect.height(), 0);
}

// A damaged or foreign Settings.bin may hold any number. Each is read within
// the range the program lets the teacher set, so the print and the window
// layout never compute with 0x7fffffff or a negative margin.
TEST(SettingsRecord, NumbersFromADamagedFileAreReadWithinTheirRange) {
    // The two int32 extremes, used as the most damaged values a field can hold.
    constexpr qint32 kHuge = std::numeric_limits<qint32>::max();
    constexpr qint32 kTiny = std::numeric_limits<qint32>::min();
    struct Case {
        const char* name;
        int offset;
        std::function<qint32(const SettingsRecord&)> get;
        qint32 lowest;
        qint32 highest;
    };
    // Builds a getter for one line-style member through a pointer to member, so line fields fit
    // the same Case shape as plain getters.
    const auto line = [](PrintLine l, qint32 LineStyle::*member) {
        return [l, member](const SettingsRecord& r) {
            return r.lineStyle(l).*member;
        };
    };
    // Ranges differ even between lines: thickness is 1..15 for the void line and heading rule but
    // 1..100 for the course void and free line.
    const std::vector<Case> cases = {
        {"lineSpacing", 2296, &SettingsRecord::lineSpacing, 20, 80},
        {"leftMargin", 2300, &SettingsRecord::leftMargin, 1, 100},
        {"rightMargin", 2304, &SettingsRecord::rightMargin, 1, 100},
        {"maxSectionGap", 2308, &SettingsRecord::maxSectionGap, 3, 50},
        {"blockListWidth", 1092, &SettingsRecord::blockListWidth, 50, 300},
        {"autoSaveMinutes", 1104, &SettingsRecord::autoSaveMinutes, 1, 60},
        {"void line thickness", 2320, line(PrintLine::VoidAfterText, &LineStyle::thickness), 1, 15},
        {"void line length", 2324, line(PrintLine::VoidAfterText, &LineStyle::length), 0, 99999},
        {"void line raise", 2328, line(PrintLine::VoidAfterText, &LineStyle::raise), 0, 100},
        {"void line gap", 2344, line(PrintLine::VoidAfterText, &LineStyle::gap), 0, 100},
        {"heading rule thickness", 2396, line(PrintLine::HeadingRule, &LineStyle::thickness), 1,
         15},
        {"grade void length", 2376, line(PrintLine::GradeVoid, &LineStyle::length), 0, 99999},
        {"grade void raise", 2380, line(PrintLine::GradeVoid, &LineStyle::raise), 0, 100},
        {"course void thickness", 2420, line(PrintLine::CourseVoid, &LineStyle::thickness), 1, 100},
        {"course void gap", 2444, line(PrintLine::CourseVoid, &LineStyle::gap), 0, 100},
        {"free line thickness", 2448, line(PrintLine::FreeLine, &LineStyle::thickness), 1, 100},
    };
    for (const Case& c : cases) {
        // Seven stored values per case: both int32 extremes, one step past each bound, each bound
        // itself, and -1. For leftMargin, 101 reads as 100 while 0, -1 and INT_MIN read as 1.
        for (const auto& [stored, expected] :
             std::vector<std::pair<qint32, qint32>>{{kHuge, c.highest},
                                                    {c.highest + 1, c.highest},
                                                    {c.highest, c.highest},
                                                    {c.lowest, c.lowest},
                                                    {c.lowest - 1, c.lowest},
                                                    {-1, c.lowest},
                                                    {kTiny, c.lowest}}) {
            // Starts from the defaults so that only the field under test holds an out-of-range
            // value.
            QByteArray bytes = SettingsRecord::defaults(kDir).bytes();
            // Overwrites just the four bytes of that field, little-endian like the record.
            bytes.replace(c.offset, 4, int32Bytes(stored));
            const SettingsRecord record = SettingsRecord::fromBytes(bytes);
            EXPECT_EQ(c.get(record), expected) << c.name << " stored as " << stored;
            // The bytes themselves are kept for the next save.
            EXPECT_EQ(record.bytes().mid(c.offset, 4), int32Bytes(stored)) << c.name;
        }
    }
}
