/*
 * Builds the line options tab, one group box per line kind, from a table of presets. The table
 * decides which of the length, raise and gap fields a row has, the caption of its gap field and
 * its top thickness; thickness, colour button, swatch and "wie Textfarbe" are in every row. linie
 * maps a row and the mode to the PrintLine whose LineStyle the row edits, so zeigen and speichern
 * must get the same komplett value or the section row's values land in the other line's style.
 * Colours live in m_farbe, changed by the colour dialog and shown in the swatch.
 */
#include "ui/printing/LinienSeite.h"

#include "core/layout/Laengeneingabe.h"
#include "render/WindowsColor.h"
#include "ui/shell/Named.h"
#include "ui/shell/Prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

LinienSeite::LinienSeite(Prompter& prompter, QWidget* parent)
    : QWidget(parent)
    , m_prompter(prompter) {
    auto* layout = new QVBoxLayout(this);
    // Per-row preset: group title, which of the three measure fields exist, the caption of the gap
    // field and the highest thickness allowed.
    struct Zeilenvorgabe {
        QString title;
        bool laenge, anhebung, abstand;
        QString abstandText;
        int maxDicke;
    };
    // Entries are in the order of enum Zeile; the section row has no title here because zeigen
    // sets it by mode.
    const Zeilenvorgabe vorgaben[kZeilen] = {
        {QStringLiteral("Gerade Entwertunglinie für Textabschluß je Abschnitt"), true, true, true,
         QStringLiteral("Abstand"), 15},
        {QString(), false, false, false, QString(), 15},
        {QStringLiteral("Zensurenfelder  entwerten (Tag: /Linie/)"), true, true, false, QString(),
         15},
        {QStringLiteral("Fächer entwerten (Tag: /Linie/)"), true, true, true,
         QStringLiteral("Abstand der Linie zum Textanfang..."), 100},
        {QStringLiteral("Freie Linie"), false, false, false, QString(), 100},
    };
    for (int z = 0; z < kZeilen; ++z) {
        const Zeilenvorgabe& vorgabe = vorgaben[z];
        const QString n = QString::number(z + 1);
        Linienzeile& row = LinienZeile[size_t(z)];
        row.gruppe = named(new QGroupBox(vorgabe.title, this), QStringLiteral("GB_Linie") + n);
        // The measures on one line, thickness and colour on the next, so the
        // widest group (the courses, with its long gap caption) fits a small
        // window without a horizontal scroll bar.
        auto* zeilen = new QVBoxLayout(row.gruppe);
        auto* werte = new QHBoxLayout;
        auto* stift = new QHBoxLayout;
        // add appends to whatever zeile points at; measures go to werte until zeile is switched to
        // stift below.
        QHBoxLayout* zeile = werte;
        const auto add = [&](const QString& label, QWidget* w) {
            zeile->addWidget(new QLabel(label, row.gruppe));
            zeile->addWidget(w);
        };
        if (vorgabe.laenge) {
            row.laenge = named(new QLineEdit(row.gruppe), QStringLiteral("EditLaenge") + n);
            // Six characters hold an entry such as "999,99".
            row.laenge->setMaxLength(6);
            // Room for the longest entry the box takes, whatever the font.
            const QMargins rand = row.laenge->textMargins() + row.laenge->contentsMargins();
            // The width is that sample's advance in the box's own font, plus text and contents
            // margins and 16 pixels, so it adapts to the font in use.
            row.laenge->setFixedWidth(
                row.laenge->fontMetrics().horizontalAdvance(QStringLiteral("999,99")) +
                rand.left() + rand.right() + 16);
            add(QStringLiteral("Länge in cm"), row.laenge);
        }
        if (vorgabe.anhebung) {
            row.anhebung = named(new QSpinBox(row.gruppe), QStringLiteral("SpinAnhebung") + n);
            row.anhebung->setRange(0, 100);
            add(QStringLiteral("über Textlinie"), row.anhebung);
        }
        if (vorgabe.abstand) {
            row.abstand = named(new QSpinBox(row.gruppe), QStringLiteral("SpinAbstand") + n);
            row.abstand->setRange(0, 100);
            add(vorgabe.abstandText, row.abstand);
        }
        zeile = stift;
        row.dicke = named(new QSpinBox(row.gruppe), QStringLiteral("SpinDicke") + n);
        // Thickness starts at 1; the top is 15 for the text, section and grade rows and 100 for
        // the course and free rows.
        row.dicke->setRange(1, vorgabe.maxDicke);
        row.dicke->setToolTip(QStringLiteral("Dicke der Linie in Pixel 1=dünn, 5=fett..."));
        add(QStringLiteral("Dicke"), row.dicke);
        row.farbe = named(new QPushButton(QStringLiteral("Farbe..."), row.gruppe),
                          QStringLiteral("B_Farbe") + n);
        row.farbe->setAutoDefault(false);
        row.farbfeld = named(new QLabel(row.gruppe), QStringLiteral("Farbfeld") + n);
        row.farbfeld->setFixedSize(24, 16);
        row.farbfeld->setAutoFillBackground(true);
        row.farbfeld->setFrameShape(QFrame::Box);
        row.wieText = named(new QCheckBox(QStringLiteral("wie Textfarbe"), row.gruppe),
                            QStringLiteral("CB_WieText") + n);
        stift->addWidget(row.farbe);
        stift->addWidget(row.farbfeld);
        stift->addWidget(row.wieText);
        stift->addStretch();
        // werte always gets this stretch, and each add puts in two widgets, so a count of 1 means
        // the row has no measures at all.
        werte->addStretch();
        // The section and free rows have no measures, so their empty werte layout is deleted and
        // the group starts with the thickness line.
        if (werte->count() > 1)
            zeilen->addLayout(werte);
        else
            delete werte;
        zeilen->addLayout(stift);
        layout->addWidget(row.gruppe);
        // The dialog starts from the row's current colour; when it is cancelled m_farbe and the
        // swatch keep their old colour.
        connect(row.farbe, &QPushButton::clicked, this, [this, z] {
            const std::optional<QColor> colour = m_prompter.colour(
                WindowsColor::toQColor(m_farbe[size_t(z)]), QStringLiteral("Farbe der Linie"));
            if (colour) {
                m_farbe[size_t(z)] = WindowsColor::fromQColor(*colour);
                farbeZeigen(z);
            }
        });
    }
    CB_Textlinien = named(new QCheckBox(QStringLiteral("Textlinien drucken"), this),
                          QStringLiteral("CB_Textlinien"));
    layout->addWidget(CB_Textlinien);
    layout->addStretch();
}

// Only the section row depends on the mode: HeadingRule in complete print, FormSectionVoid in form
// print. Any row past the course row maps to FreeLine.
PrintLine LinienSeite::linie(int zeile, bool komplett) {
    switch (zeile) {
    case ZeileText:
        return PrintLine::VoidAfterText;
    case ZeileAbschnitt:
        return komplett ? PrintLine::HeadingRule : PrintLine::FormSectionVoid;
    case ZeileZensur:
        return PrintLine::GradeVoid;
    case ZeileKurs:
        return PrintLine::CourseVoid;
    default:
        return PrintLine::FreeLine;
    }
}

void LinienSeite::zeigen(const SettingsRecord& settings, bool komplett) {
    for (int z = 0; z < kZeilen; ++z) {
        // Rows without a length, raise or gap field leave that part of the style unshown.
        const LineStyle style = settings.lineStyle(linie(z, komplett));
        Linienzeile& row = LinienZeile[size_t(z)];
        if (row.laenge)
            row.laenge->setText(Laengeneingabe::zehntelmmZuCm(style.length));
        if (row.anhebung)
            row.anhebung->setValue(style.raise);
        if (row.abstand)
            row.abstand->setValue(style.gap);
        row.dicke->setValue(style.thickness);
        row.wieText->setChecked(style.likeTextColor);
        m_farbe[size_t(z)] = style.color;
        farbeZeigen(z);
    }
    // The section row edits the rule of the complete print or the void
    // line of the form print.
    Linienzeile& section = LinienZeile[ZeileAbschnitt];
    // The same group edits a different line per mode, so its title is set on every call.
    section.gruppe->setTitle(komplett ? QStringLiteral("Statt Abschnittsüberschrift (Tag: /Linie/)")
                                      : QStringLiteral("Entwertungslinien für Abschnitt "
                                                       "(/Feld in Formular entwerten/)"));
    CB_Textlinien->setChecked(settings.printTextLines());
}

void LinienSeite::speichern(SettingsRecord& settings, bool komplett) const {
    for (int z = 0; z < kZeilen; ++z) {
        const PrintLine line = linie(z, komplett);
        // Starting from the stored style keeps the parts a row has no field for, such as the grade
        // row's gap, at their stored values.
        LineStyle style = settings.lineStyle(line);
        const Linienzeile& row = LinienZeile[size_t(z)];
        if (row.laenge)
            style.length = Laengeneingabe::cmZuZehntelmm(row.laenge->text());
        if (row.anhebung)
            style.raise = row.anhebung->value();
        if (row.abstand)
            style.gap = row.abstand->value();
        style.thickness = row.dicke->value();
        style.likeTextColor = row.wieText->isChecked();
        style.color = m_farbe[size_t(z)];
        settings.setLineStyle(line, style);
    }
    settings.setPrintTextLines(CB_Textlinien->isChecked());
}

void LinienSeite::farbeZeigen(int zeile) {
    QLabel* swatch = LinienZeile[size_t(zeile)].farbfeld;
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, WindowsColor::toQColor(m_farbe[size_t(zeile)]));
    swatch->setPalette(palette);
}

// The grade row shows only when grades are printed, the course row only in form print with grades,
// the free row only in form print, and the text lines box only in complete print.
void LinienSeite::zeilenZeigen(bool voll, bool zensurenGezeigt) {
    LinienZeile[ZeileZensur].gruppe->setVisible(zensurenGezeigt);
    LinienZeile[ZeileKurs].gruppe->setVisible(!voll && zensurenGezeigt);
    LinienZeile[ZeileFrei].gruppe->setVisible(!voll);
    CB_Textlinien->setVisible(voll);
}
