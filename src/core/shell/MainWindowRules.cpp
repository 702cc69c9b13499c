/*
 * Computes the main window's size limits, layout thresholds and captions as pure functions of the
 * widths and heights passed in, so the window asks these rules each time and keeps no state here.
 */
#include "core/shell/MainWindowRules.h"

namespace MainWindowRules {

QString windowCaption() {
    return QString::fromLatin1(kWebAddress) + QStringLiteral("   ") +
           QString::fromLatin1(kProgramName);
}

QSize minimumSize(int listWidth, bool listsHidden) {
    // The list width is clamped at 0, so a width of 200 gives 690 by 450 and a width of -5 gives
    // 490 by 450; the height never changes.
    return {490 + (listsHidden ? 0 : qMax(0, listWidth)), 450};
}

int effectiveListWidth(int listWidth, bool listsHidden) {
    return listsHidden ? -10 : listWidth;
}

QString inFachListeCaption(int listWidth) {
    if (listWidth < 90)
        return {};
    if (listWidth < 140)
        return QStringLiteral("Kopie");
    return QStringLiteral("Kopie in Liste");
}

bool tallLayout(int windowHeight) {
    return windowHeight >= 610;
}

bool veryTallLayout(int windowHeight) {
    return windowHeight >= 710;
}

bool gaugeVisible(int barWidth) {
    return barWidth >= 30;
}

bool screenTooSmall(const QSize& screen) {
    return screen.width() < 720 || screen.height() < 470;
}

} // namespace MainWindowRules
