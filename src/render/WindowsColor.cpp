/*
 * Converts colour integers whose lowest byte is red, the next green and the next blue, to QColor
 * and back.
 */
#include "render/WindowsColor.h"

namespace WindowsColor {

QColor toQColor(qint32 windowsRgb) {
    const quint32 value = quint32(windowsRgb);
    const quint32 kind = value >> 24;
    // A high byte other than 0 or 2 gives black.
    if (kind != 0 && kind != 2)
        return QColor(Qt::black);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint32 fromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    // The high byte is always 0.
    return qint32(quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16);
}

} // namespace WindowsColor
