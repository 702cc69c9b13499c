#pragma once
// The tab "Seitenansicht" of the print window (complete print only): the
// complete print of one pupil drawn into an image at screen scale, shown in
// a paint box with a vertical scroll bar. The image exists only while the
// tab is shown.

#include "core/print/Druckauftrag.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QScrollBar;
class Seitenansicht;
class TTrennliste;

class VorschauSeite : public QWidget {
    Q_OBJECT
public:
    explicit VorschauSeite(QWidget* parent = nullptr);

    // Draws the report of pupil `slot` as the job would print it.
    void zeigen(const Druckauftrag& auftrag, const TKlasse& klasse, const TTrennliste* trennliste,
                int slot);
    // Frees the image.
    void freigeben();
    const QImage& bild() const { return m_bild; }

private:
    Seitenansicht* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLabel* LabelVorschau = nullptr;
    QImage m_bild;
};
