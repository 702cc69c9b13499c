/*
 * Font dialog with a list of the non-private scalable families, a list of four styles, a point
 * size from 1 to 255, strike-out and underline boxes, and a sample label. The constructor maps the
 * initial font onto these controls. Every control change calls zeigeBeispiel, which builds the
 * font through schrift() and shows it on the sample. schrift() is also what callers read after
 * exec. Weights other than bold, and fractional point sizes, do not survive the trip.
 */
#include "ui/shell/SchriftDlg.h"

#include "ui/shell/DialogKnopf.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The values match the row order of schnitte(), so ListeSchnitt rows compare directly against
// them.
enum Schnitt { Standard, Kursiv, Fett, FettKursiv };
// A stored size is one byte of whole points.
constexpr int kGroessterGrad = 255;
} // namespace

QStringList SchriftDlg::schnitte() {
    return {QStringLiteral("Standard"), QStringLiteral("Kursiv"), QStringLiteral("Fett"),
            QStringLiteral("Fett Kursiv")};
}

SchriftDlg::SchriftDlg(const QFont& initial, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SchriftDlg"));
    setWindowTitle(title);

    ListeSchriftart = new QListWidget(this);
    ListeSchriftart->setObjectName(QStringLiteral("ListeSchriftart"));
    // Private families and those that are not scalable are left out.
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isScalable(family))
            ListeSchriftart->addItem(family);
    }
    QList<QListWidgetItem*> found = ListeSchriftart->findItems(initial.family(), Qt::MatchExactly);
    if (found.isEmpty()) {
        // The stored face stays choosable even where it is not offered.
        ListeSchriftart->insertItem(0, initial.family());
        found = ListeSchriftart->findItems(initial.family(), Qt::MatchExactly);
    }
    // After the insertion the list holds the stored family, so found has at least one item.
    ListeSchriftart->setCurrentItem(found.constFirst());

    ListeSchnitt = new QListWidget(this);
    ListeSchnitt->setObjectName(QStringLiteral("ListeSchnitt"));
    ListeSchnitt->addItems(schnitte());
    // Bold and italic gives FettKursiv (row 3), bold alone gives Fett, italic alone gives Kursiv,
    // and neither gives Standard.
    ListeSchnitt->setCurrentRow(initial.bold() ? (initial.italic() ? FettKursiv : Fett)
                                               : (initial.italic() ? Kursiv : Standard));

    SpinGrad = new QSpinBox(this);
    SpinGrad->setObjectName(QStringLiteral("SpinGrad"));
    SpinGrad->setRange(1, kGroessterGrad);
    // The size is rounded and then clamped: 10.6 becomes 11, 300 becomes 255, and a pixel-sized
    // font (pointSizeF of -1) becomes 1.
    SpinGrad->setValue(qBound(1, qRound(initial.pointSizeF()), kGroessterGrad));

    CB_Durchgestrichen = new QCheckBox(QStringLiteral("Durchgestrichen"), this);
    CB_Durchgestrichen->setObjectName(QStringLiteral("CB_Durchgestrichen"));
    CB_Durchgestrichen->setChecked(initial.strikeOut());
    CB_Unterstrichen = new QCheckBox(QStringLiteral("Unterstrichen"), this);
    CB_Unterstrichen->setObjectName(QStringLiteral("CB_Unterstrichen"));
    CB_Unterstrichen->setChecked(initial.underline());

    LabelBeispiel = new QLabel(QStringLiteral("AaBbYyZz ÄäÖöÜüß 123"), this);
    LabelBeispiel->setObjectName(QStringLiteral("LabelBeispiel"));
    LabelBeispiel->setMinimumHeight(60);
    LabelBeispiel->setFrameShape(QFrame::StyledPanel);

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Schriftart:"), this), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Schriftschnitt:"), this), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Grad:"), this), 0, 2);
    raster->addWidget(ListeSchriftart, 1, 0, 3, 1);
    raster->addWidget(ListeSchnitt, 1, 1);
    raster->addWidget(SpinGrad, 1, 2, Qt::AlignTop);
    raster->addWidget(new QLabel(QStringLiteral("Darstellung:"), this), 2, 1);
    auto* effekte = new QVBoxLayout;
    effekte->addWidget(CB_Durchgestrichen);
    effekte->addWidget(CB_Unterstrichen);
    raster->addLayout(effekte, 3, 1, 1, 2, Qt::AlignTop);

    QPushButton* ok = dialogKnopf(this, "B_OK", QStringLiteral("OK"));
    QPushButton* abbrechen = dialogKnopf(this, "B_Abbrechen", QStringLiteral("Abbrechen"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* leiste = new QHBoxLayout;
    leiste->addStretch();
    leiste->addWidget(ok);
    leiste->addWidget(abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addWidget(LabelBeispiel);
    layout->addLayout(leiste);

    connect(ListeSchriftart, &QListWidget::currentRowChanged, this, &SchriftDlg::zeigeBeispiel);
    connect(ListeSchnitt, &QListWidget::currentRowChanged, this, &SchriftDlg::zeigeBeispiel);
    connect(SpinGrad, &QSpinBox::valueChanged, this, &SchriftDlg::zeigeBeispiel);
    connect(CB_Durchgestrichen, &QCheckBox::toggled, this, &SchriftDlg::zeigeBeispiel);
    connect(CB_Unterstrichen, &QCheckBox::toggled, this, &SchriftDlg::zeigeBeispiel);
    // This first call shows the starting font before any control changes.
    zeigeBeispiel();
}

QFont SchriftDlg::schrift() const {
    // With no current family the font is built from an empty family name.
    QFont font(ListeSchriftart->currentItem() ? ListeSchriftart->currentItem()->text() : QString());
    // Whole points only, taken from the spin box.
    font.setPointSize(SpinGrad->value());
    const int schnitt = ListeSchnitt->currentRow();
    font.setBold(schnitt == Fett || schnitt == FettKursiv);
    font.setItalic(schnitt == Kursiv || schnitt == FettKursiv);
    font.setStrikeOut(CB_Durchgestrichen->isChecked());
    font.setUnderline(CB_Unterstrichen->isChecked());
    return font;
}

void SchriftDlg::zeigeBeispiel() {
    LabelBeispiel->setFont(schrift());
}
