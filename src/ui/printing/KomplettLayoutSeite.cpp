/*
 * Builds the header tab of the complete print, with one row per header item: a caption, a line
 * edit, a font button and a preview label below them. The sections and grades rows use check boxes
 * as captions instead of labels. zeigen fills the widgets from a SettingsRecord while m_fuellt is
 * set, so the textChanged signals fired by filling only redraw previews and leave the check boxes
 * to the stored flags. speichern writes texts and fonts back by the same index. Typing into a
 * switchable heading checks or unchecks its box, depending on whether the text is empty.
 */
#include "ui/printing/KomplettLayoutSeite.h"

#include "render/SchriftConversion.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/printing/SchriftKnopf.h"
#include "ui/shell/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A header text holds at most 80 characters.
constexpr int kKopfBreite = 80;

} // namespace

KomplettLayoutSeite::KomplettLayoutSeite(Prompter& prompter, QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    const QStringList captions = {QStringLiteral("Schule"), QStringLiteral("Schulart"),
                                  QStringLiteral("Dokumententitel"), QStringLiteral("Leistungen"),
                                  QStringLiteral("Zensuren")};
    CB_Leistungen = named(new QCheckBox(captions.at(3), this), QStringLiteral("CB_Leistungen"));
    CB_Zensuren = named(new QCheckBox(captions.at(4), this), QStringLiteral("CB_Zensuren"));
    // Row i edits HeaderItem(i), and captions are taken by the same index; indices 3 and 4 show
    // the check boxes instead of new labels.
    for (int i = 0; i < kHeaderItemCount; ++i) {
        const QString n = QString::number(i + 1);
        QWidget* caption = i == 3   ? static_cast<QWidget*>(CB_Leistungen)
                           : i == 4 ? static_cast<QWidget*>(CB_Zensuren)
                                    : new QLabel(captions.at(i), this);
        auto* edit = named(new QLineEdit(this), QStringLiteral("EditKopf") + n);
        // Same limit as the cut in speichern, so stored header texts never exceed 80 characters.
        edit->setMaxLength(kKopfBreite);
        edit->setValidator(new FilterValidator(edit));
        auto* button = new SchriftKnopf(QStringLiteral("Schrift..."), prompter, this);
        button->setObjectName(QStringLiteral("SB_Kopf") + n);
        button->setAutoDefault(false);
        auto* preview = named(new QLabel(this), QStringLiteral("PanelKopf") + n);
        preview->setFrameShape(QFrame::StyledPanel);
        preview->setMinimumHeight(40);
        preview->setAlignment(Qt::AlignCenter);
        KopfText[size_t(i)] = edit;
        KopfSchrift[size_t(i)] = button;
        KopfVorschau[size_t(i)] = preview;
        // Each item takes two grid rows: row 2*i holds caption, edit and button, and row 2*i+1
        // holds the preview across all three columns; item 2, for example, uses rows 4 and 5.
        grid->addWidget(caption, 2 * i, 0);
        grid->addWidget(edit, 2 * i, 1);
        grid->addWidget(button, 2 * i, 2);
        grid->addWidget(preview, 2 * i + 1, 0, 1, 3);
        // i is captured by value, so each lambda keeps to its own row.
        connect(edit, &QLineEdit::textChanged, this, [this, i] { textGeaendert(i); });
        connect(button, &SchriftKnopf::schriftGewaehlt, this, [this, i] { vorschauZeigen(i); });
    }
    grid->setColumnStretch(1, 1);
    // The stretch goes to the empty row after the last preview, keeping all rows packed at the
    // top.
    grid->setRowStretch(2 * kHeaderItemCount, 1);
}

void KomplettLayoutSeite::zeigen(const SettingsRecord& s) {
    // Without this flag, each setText below would set the heading check boxes from the text and
    // override the flags the record stores, which are applied after the loop.
    m_fuellt = true;
    for (int i = 0; i < kHeaderItemCount; ++i) {
        const HeaderItem item = HeaderItem(i);
        KopfText[size_t(i)]->setText(s.headerText(item));
        KopfSchrift[size_t(i)]->setSchrift(s.headerFont(item));
        vorschauZeigen(i);
    }
    CB_Leistungen->setChecked(s.sectionsHeadingOn());
    CB_Zensuren->setChecked(s.gradesHeadingOn());
    m_fuellt = false;
}

void KomplettLayoutSeite::speichern(SettingsRecord& s) const {
    for (int i = 0; i < kHeaderItemCount; ++i) {
        s.setHeaderText(HeaderItem(i), KopfText[size_t(i)]->text().left(kKopfBreite));
        s.setHeaderFont(HeaderItem(i), KopfSchrift[size_t(i)]->schrift());
    }
    s.setSectionsHeadingOn(CB_Leistungen->isChecked());
    s.setGradesHeadingOn(CB_Zensuren->isChecked());
}

void KomplettLayoutSeite::textGeaendert(int item) {
    // The preview follows the text even while filling, so it matches the stored text and font at
    // once.
    vorschauZeigen(item);
    if (m_fuellt)
        return;
    // A heading is printed when it has a text.
    const bool text = !KopfText[size_t(item)]->text().isEmpty();
    // Only the two switchable headings have check boxes; clearing the "Zensuren" text, for
    // example, unchecks CB_Zensuren, and any other item only redraws its preview.
    if (item == int(HeaderItem::SectionsHeading))
        CB_Leistungen->setChecked(text);
    else if (item == int(HeaderItem::GradesHeading))
        CB_Zensuren->setChecked(text);
}

void KomplettLayoutSeite::vorschauZeigen(int item) {
    QLabel* preview = KopfVorschau[size_t(item)];
    // The preview takes its font and colour from the button, so it also follows a newly chosen
    // font.
    const TSchriftMem& schrift = KopfSchrift[size_t(item)]->schrift();
    preview->setFont(SchriftConversion::toQFont(schrift));
    QPalette palette = preview->palette();
    palette.setColor(QPalette::WindowText, SchriftConversion::color(schrift));
    preview->setPalette(palette);
    preview->setText(KopfText[size_t(item)]->text());
}
