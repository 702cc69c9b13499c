#pragma once
// The paint box of the page preview: shows the preview image, shifted
// upwards by the value of its scroll bar.

#include <QImage>
#include <QWidget>

class Seitenansicht : public QWidget {
    Q_OBJECT
public:
    explicit Seitenansicht(QWidget* parent = nullptr);

    void setBild(const QImage& bild);
    const QImage& bild() const { return m_bild; }
    void setVerschiebung(int pixels);
    int verschiebung() const { return m_verschiebung; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bild;
    int m_verschiebung = 0;
};
