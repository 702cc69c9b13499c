/*
 * Holds an image and a vertical offset on a grey background; the image is drawn at y = -offset, so
 * an offset of 100 shows it from its row 100. A new image resets the offset to 0.
 */
#include "ui/printing/Seitenansicht.h"

#include <QPainter>

Seitenansicht::Seitenansicht(QWidget* parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::gray);
    setPalette(palette);
}

void Seitenansicht::setBild(const QImage& bild) {
    m_bild = bild;
    m_verschiebung = 0;
    update();
}

void Seitenansicht::setVerschiebung(int pixels) {
    m_verschiebung = pixels;
    update();
}

void Seitenansicht::paintEvent(QPaintEvent*) {
    // With no image only the grey background fills the widget.
    if (m_bild.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, -m_verschiebung), m_bild);
}
