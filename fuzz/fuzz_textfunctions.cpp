// Feeds arbitrary texts, names and selections to the text functions and the
// text commands: nothing may crash or leave a selection outside its text,
// ReplaceAll must agree with searching again from the start, and the name and
// pronoun substitution applied twice must give the same text.
#include "core/classfolder/NormalizeBirthDate.h"
#include "core/common/Cp1252.h"
#include "core/textblocks/TextCommands.h"
#include "core/textblocks/TextFunctions.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkInside(const TextState& box) {
    check(box.selectionStart >= 0 && box.selectionLength >= 0 &&
          box.selectionStart + box.selectionLength <= box.text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    // Four bytes of settings, then text, name and block separated by '|'.
    const int start = int(int8_t(data[0]));
    const int length = int(int8_t(data[1]));
    const bool girl = data[2] & 1;
    const bool append = data[2] & 2;
    const bool words = data[2] & 4;
    const QStringList parts =
        Cp1252::decode(QByteArrayView(data + 4, qsizetype(size - 4))).split(QLatin1Char('|'));
    const QString text = parts.value(0);
    const QString name = parts.value(1);
    const QString block = parts.value(2);
    const TextState box{text, start + data[3], length};

    // ReplaceAll against the literal algorithm on small cases.
    if (text.size() <= 64 && name.size() <= 4 && block.size() <= 4) {
        QString literal = text;
        bool finished = false;
        const bool refused = name.isEmpty() || text.size() < name.size() ||
                             (!block.isEmpty() && (name.contains(block) || block.contains(name)));
        for (int steps = 0; !refused && steps < 2000 && literal.size() < 4000; ++steps) {
            const qsizetype at = literal.indexOf(name);
            if (at < 0) {
                finished = true;
                break;
            }
            literal.replace(at, name.size(), block);
        }
        if (refused || finished)
            check(ReplaceAll(text, name, block) == (refused ? text : literal));
    }

    const QString applied = ApplyNameAndPronouns(text, name, girl);
    check(ApplyNameAndPronouns(applied, name, girl) == applied);
    NormalizePunctuation(text);
    CollapseSpaces(text);
    CleanFirstName(name);
    EnsureSentenceEnd(text);
    NormalizeBirthDate(text.left(20), words);

    checkInside(InsertIntoSection(box, block, name, girl, append));
    // A paste never makes a box longer than its limit: it is cut from the
    // pasted part, or refused and leaves the text as it was.
    const PasteResult middle = PasteIntoMemoX(box, block);
    checkInside(middle.box);
    check(middle.refused ? middle.box.text == text : middle.box.text.size() <= kMemoXLength);
    const PasteResult section = PasteIntoSection(box, block, name, girl);
    checkInside(section.box);
    check(section.refused ? section.box.text == text
                          : section.box.text.size() <= kSectionTextLength);
    checkInside(CutAsTextbaustein(box, name).box);
    CopyAsTextbaustein(box, name);
    const ToggleResult toggled = ToggleNameAndPronoun(box, name, girl);
    checkInside(toggled.box);
    check(toggled.changed || toggled.box.text == text);
    return 0;
}
