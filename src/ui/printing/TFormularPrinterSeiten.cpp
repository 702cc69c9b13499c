// The tabs of the print window around the print itself: the header texts of
// the complete print with their previews, the page preview, the line options
// and the extra text.

#include "ui/printing/TFormularPrinter.h"

#include "core/classfolder/EingabeFilter.h"
#include "core/layout/Laengeneingabe.h"
#include "core/print/CompletePrint.h"
#include "core/print/DruckfensterMeldungen.h"
#include "core/print/PrintRun.h"
#include "core/print/ReportContext.h"
#include "core/print/ZusatztextDatei.h"
#include "render/ImageCanvas.h"
#include "render/SchriftConversion.h"
#include "render/WindowsColor.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/printing/SchriftKnopf.h"
#include "ui/printing/Seitenansicht.h"
#include "ui/shell/Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// assigned in one expression. Names such as "EditKopf1" or "SpinDicke3" carry the row number,
// counted from 1.
template <typename T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The filter pairs a caption with a pattern, separated by '|'. Loading and saving the extra text
// share it.
QString textFilter() {
    return QStringLiteral("Textdatei|*.txt|Alle|*.*");
}

} // namespace

// ---------------------------------------------------------------- header texts

QWidget* TFormularPrinter::buildLayoutTab() {
    // Each header item gets two grid rows. Caption, edit and font button sit on row 2i, and the
    // preview spans all three columns on row 2i+1. For example, item 2 (Dokumententitel) sits on
    // rows 4 and 5.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const QStringList captions = {QStringLiteral("Schule"), QStringLiteral("Schulart"),
                                  QStringLiteral("Dokumententitel"), QStringLiteral("Leistungen"),
                                  QStringLiteral("Zensuren")};
    // These two check boxes are made before the loop because they serve as the captions of items 3
    // and 4. headerChanged also ticks and unticks them.
    CB_Leistungen = named(new QCheckBox(captions.at(3), page), QStringLiteral("CB_Leistungen"));
    CB_Zensuren = named(new QCheckBox(captions.at(4), page), QStringLiteral("CB_Zensuren"));
    for (int i = 0; i < kHeaderItemCount; ++i) {
        const QString n = QString::number(i + 1);
        QWidget* caption = i == 3   ? static_cast<QWidget*>(CB_Leistungen)
                           : i == 4 ? static_cast<QWidget*>(CB_Zensuren)
                                    : new QLabel(captions.at(i), page);
        auto* edit = named(new QLineEdit(page), QStringLiteral("EditKopf") + n);
        // An entry is held to 80 characters, and the FilterValidator decides which characters can
        // be typed at all.
        edit->setMaxLength(80);
        edit->setValidator(new FilterValidator(edit));
        auto* button = new SchriftKnopf(QStringLiteral("Schrift..."), *m_env.prompter, page);
        button->setObjectName(QStringLiteral("SB_Kopf") + n);
        button->setAutoDefault(false);
        auto* preview = named(new QLabel(page), QStringLiteral("PanelKopf") + n);
        preview->setFrameShape(QFrame::StyledPanel);
        preview->setMinimumHeight(40);
        preview->setAlignment(Qt::AlignCenter);
        KopfText[size_t(i)] = edit;
        KopfSchrift[size_t(i)] = button;
        KopfVorschau[size_t(i)] = preview;
        grid->addWidget(caption, 2 * i, 0);
        grid->addWidget(edit, 2 * i, 1);
        grid->addWidget(button, 2 * i, 2);
        grid->addWidget(preview, 2 * i + 1, 0, 1, 3);
        // i is captured by value, so each edit and each font button reports its own item index.
        connect(edit, &QLineEdit::textChanged, this, [this, i] { headerChanged(i); });
        connect(button, &SchriftKnopf::schriftGewaehlt, this, [this, i] { showHeaderPreview(i); });
    }
    // Column 1 takes the spare width, so the edits grow with the window. The stretch on the row
    // after the last preview keeps all items packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2 * kHeaderItemCount, 1);
    return page;
}

// The preview is always refreshed. While m_fuellt is set, the controls are being filled from
// stored values, so the check boxes keep their stored state.
void TFormularPrinter::headerChanged(int item) {
    showHeaderPreview(item);
    if (m_fuellt)
        return;
    // A heading is printed when it has a text.
    const bool text = !KopfText[size_t(item)]->text().isEmpty();
    // Only the sections and grades headings have a check box. An empty heading unticks it, and
    // typing one character ticks it again.
    if (item == int(HeaderItem::SectionsHeading))
        CB_Leistungen->setChecked(text);
    else if (item == int(HeaderItem::GradesHeading))
        CB_Zensuren->setChecked(text);
}

// Draws the header text in the font and colour chosen on its button. The colour goes into the
// WindowText role because that is the role a QLabel draws its text with.
void TFormularPrinter::showHeaderPreview(int item) {
    QLabel* preview = KopfVorschau[size_t(item)];
    const TSchriftMem& schrift = KopfSchrift[size_t(item)]->schrift();
    preview->setFont(SchriftConversion::toQFont(schrift));
    QPalette palette = preview->palette();
    palette.setColor(QPalette::WindowText, SchriftConversion::color(schrift));
    preview->setPalette(palette);
    preview->setText(KopfText[size_t(item)]->text());
}

// ---------------------------------------------------------------- page preview

QWidget* TFormularPrinter::buildPreviewTab() {
    auto* page = new QWidget;
    PaintBox1 = named(new Seitenansicht(page), QStringLiteral("PaintBox1"));
    // As wide as the sheet at the scale of the preview.
    PaintBox1->setFixedWidth(
        int(std::lround(Canvas::kA4Portrait.width() * ImageCanvas::kPixelsPerTenthMm)));
    PaintBox1->setMinimumHeight(200);
    ScrollBar1 = named(new QScrollBar(Qt::Vertical, page), QStringLiteral("ScrollBar1"));
    // The range stays 0..0 until enterPreview sets it from the height of the rendered page.
    ScrollBar1->setSingleStep(10);
    ScrollBar1->setPageStep(100);
    ScrollBar1->setRange(0, 0);
    // The scroll position is passed on as the vertical offset of the page drawn in the preview.
    connect(ScrollBar1, &QScrollBar::valueChanged, PaintBox1, &Seitenansicht::setVerschiebung);
    LabelVorschau = named(new QLabel(page), QStringLiteral("LabelVorschau"));
    LabelVorschau->setWordWrap(true);

    // The stretches on both sides centre the fixed-width page and its scroll bar. Stretch factor 1
    // below gives this row all the extra height.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(PaintBox1);
    row->addWidget(ScrollBar1);
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(LabelVorschau);
    layout->addLayout(row, 1);
    return page;
}

// Current control values are stored first, so the preview is laid out with the settings as they
// are on screen, not as they were saved.
void TFormularPrinter::enterPreview() {
    storeControls();
    // The last marked pupil, else the first one.
    int slot = 0;
    const QList<int> rows = markedRows();
    if (!rows.isEmpty())
        slot = slotInRow(rows.constLast());
    // With nothing marked, slot 1 is used if it exists, and otherwise the first slot. For example,
    // slots {3,5} give 3, slots {1,4} give 1, and no pupils at all falls back to 1.
    if (slot == 0) {
        const QList<int> slots_ = m_klasse.schuelerSlots();
        slot = slots_.contains(1) || slots_.isEmpty() ? 1 : slots_.constFirst();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The page is rendered into an image. The budget is computed before drawing, and the page is
    // drawn even when the text does not fit, so the preview shows the overflow.
    ImageCanvas canvas;
    const ReportContext context{m_klasse, m_settings, &m_trennliste, m_zensurenGezeigt,
                                MemoZusatz->toPlainText().trimmed()};
    CompletePrint print(canvas, context);
    const CompletePrint::Budget budget = print.budget(slot);
    if (canvas.beginJob(PrintRun::jobTitle(true))) {
        print.draw(slot, budget);
        (void)canvas.endJob();
    }
    QApplication::restoreOverrideCursor();
    // Only the first page is shown.
    m_vorschau = canvas.pages().value(0);
    PaintBox1->setBild(m_vorschau);
    ScrollBar1->setValue(0);
    // The scroll range is the part of the page below the visible area. For example, a page 1500
    // pixels high in a view 600 high gives 0..900; a page shorter than the view gives 0..0.
    ScrollBar1->setRange(0, std::max(0, m_vorschau.height() - PaintBox1->height()));
    const TKindMem& kind = m_klasse.Kinder.at(size_t(slot));
    QString note = QStringLiteral("Seitenansicht für ") + anzeigeName(kind, m_folge);
    if (!budget.fits())
        note += QStringLiteral(" – Mit der gewählten Textschrift passt der Text nicht auf das "
                               "Zeugnis; so wird es nicht gedruckt.");
    LabelVorschau->setText(note);
}

// Releases the rendered page and empties the scroll range, so nothing stale is shown when the tab
// is entered again.
void TFormularPrinter::leavePreview() {
    m_vorschau = QImage();
    PaintBox1->setBild(QImage());
    ScrollBar1->setRange(0, 0);
}

// ---------------------------------------------------------------- line options

QWidget* TFormularPrinter::buildLinesTab() {
    // One group box is built per line row. The flags in each spec decide which of length, raise
    // and gap get a control. Rows without one leave that member null, and linesToControls and
    // controlsToLines skip null members.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    struct RowSpec {
        QString title;
        bool laenge, anhebung, abstand;
        QString abstandText;
        int maxDicke;
    };
    // The second entry has no title because linesToControls sets it according to the print mode.
    // maxDicke caps the thickness spin box at 15 or 100.
    const RowSpec specs[kZeilen] = {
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
        const RowSpec& vorgabe = specs[z];
        const QString n = QString::number(z + 1);
        Linienzeile& row = LinienZeile[size_t(z)];
        row.gruppe = named(new QGroupBox(vorgabe.title, page), QStringLiteral("GB_Linie") + n);
        // The measures on one line, thickness and colour on the next, so the
        // widest group (the courses, with its long gap caption) fits a small
        // window without a horizontal scroll bar.
        auto* zeilen = new QVBoxLayout(row.gruppe);
        auto* werte = new QHBoxLayout;
        auto* stift = new QHBoxLayout;
        QHBoxLayout* zeile = werte;
        const auto add = [&](const QString& label, QWidget* w) {
            zeile->addWidget(new QLabel(label, row.gruppe));
            zeile->addWidget(w);
        };
        if (vorgabe.laenge) {
            row.laenge = named(new QLineEdit(row.gruppe), QStringLiteral("EditLaenge") + n);
            row.laenge->setMaxLength(6);
            // Room for the longest entry the box takes, whatever the font.
            const QMargins rand = row.laenge->textMargins() + row.laenge->contentsMargins();
            // The width fits the text "999,99" in the box's own font, plus its margins and 16
            // pixels, so it follows the font in use.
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
        // A line is at least 1 pixel thick; the upper limit comes from the spec.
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
        // The measures row always holds its stretch, so a count of 1 means no measure was added
        // (the second and fifth rows). That layout was never given a parent, so it is deleted
        // here.
        werte->addStretch();
        if (werte->count() > 1)
            zeilen->addLayout(werte);
        else
            delete werte;
        zeilen->addLayout(stift);
        layout->addWidget(row.gruppe);
        // The colour dialog starts from the stored colour, and cancelling leaves it unchanged. The
        // choice is kept in m_farbe and reaches the settings only through controlsToLines.
        connect(row.farbe, &QPushButton::clicked, this, [this, z] {
            const std::optional<QColor> colour = m_env.prompter->colour(
                WindowsColor::toQColor(m_farbe[size_t(z)]), QStringLiteral("Farbe der Linie"));
            if (colour) {
                m_farbe[size_t(z)] = WindowsColor::fromQColor(*colour);
                showColour(z);
            }
        });
    }
    CB_Textlinien = named(new QCheckBox(QStringLiteral("Textlinien drucken"), page),
                          QStringLiteral("CB_Textlinien"));
    layout->addWidget(CB_Textlinien);
    layout->addStretch();
    return page;
}

namespace {
// Maps a row index to its line setting. The section row means the heading rule in the complete
// print and the section void line in the form print. Any other index maps to the free line.
PrintLine lineOfRow(int zeile, bool komplett) {
    switch (zeile) {
    case TFormularPrinter::ZeileText:
        return PrintLine::VoidAfterText;
    case TFormularPrinter::ZeileAbschnitt:
        return komplett ? PrintLine::HeadingRule : PrintLine::FormSectionVoid;
    case TFormularPrinter::ZeileZensur:
        return PrintLine::GradeVoid;
    case TFormularPrinter::ZeileKurs:
        return PrintLine::CourseVoid;
    default:
        return PrintLine::FreeLine;
    }
}
} // namespace

// Fills each row from the line style of the mode in m_komplettGezeigt. The length is stored in
// tenths of a millimetre and shown in centimetres.
void TFormularPrinter::linesToControls() {
    for (int z = 0; z < kZeilen; ++z) {
        const LineStyle style = m_settings.lineStyle(lineOfRow(z, m_komplettGezeigt));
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
        showColour(z);
    }
    // The section row edits the rule of the complete print or the void
    // line of the form print.
    Linienzeile& section = LinienZeile[ZeileAbschnitt];
    // The same group edits a different setting per mode, so its title names the one in use.
    section.gruppe->setTitle(m_komplettGezeigt
                                 ? QStringLiteral("Statt Abschnittsüberschrift (Tag: /Linie/)")
                                 : QStringLiteral("Entwertungslinien für Abschnitt "
                                                  "(/Feld in Formular entwerten/)"));
    CB_Textlinien->setChecked(m_settings.printTextLines());
}

// Each style starts from its stored value, so fields without a control on this row keep what they
// had. The section row writes to the line of m_komplettGezeigt, so this must run for the same mode
// that linesToControls last filled.
void TFormularPrinter::controlsToLines() {
    for (int z = 0; z < kZeilen; ++z) {
        const PrintLine line = lineOfRow(z, m_komplettGezeigt);
        LineStyle style = m_settings.lineStyle(line);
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
        m_settings.setLineStyle(line, style);
    }
    m_settings.setPrintTextLines(CB_Textlinien->isChecked());
}

// The swatch shows its Window colour because autoFillBackground was set when it was built.
void TFormularPrinter::showColour(int zeile) {
    QLabel* swatch = LinienZeile[size_t(zeile)].farbfeld;
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, WindowsColor::toQColor(m_farbe[size_t(zeile)]));
    swatch->setPalette(palette);
}

// Rows are shown by the mode now chosen. The grade row needs grades; the course row needs the form
// print and grades; the free line and the text-lines box each belong to one mode. For example, a
// complete print with grades shows the text, section and grade rows and the text-lines box.
void TFormularPrinter::updateLineRows() {
    const bool voll = komplett();
    LinienZeile[ZeileZensur].gruppe->setVisible(m_zensurenGezeigt);
    LinienZeile[ZeileKurs].gruppe->setVisible(!voll && m_zensurenGezeigt);
    LinienZeile[ZeileFrei].gruppe->setVisible(!voll);
    CB_Textlinien->setVisible(voll);
}

// ---------------------------------------------------------------- extra text

QWidget* TFormularPrinter::buildExtraTextTab() {
    auto* page = new QWidget;
    MemoZusatz = named(new QPlainTextEdit(page), QStringLiteral("MemoZusatz"));
    B_TextNeu = named(new QPushButton(QStringLiteral("&Neu"), page), QStringLiteral("B_TextNeu"));
    B_TextLaden =
        named(new QPushButton(QStringLiteral("Text &laden"), page), QStringLiteral("B_TextLaden"));
    B_TextSpeichern = named(new QPushButton(QStringLiteral("Text &speichern"), page),
                            QStringLiteral("B_TextSpeichern"));
    for (QPushButton* b : {B_TextNeu, B_TextLaden, B_TextSpeichern})
        b->setAutoDefault(false);
    LabelZusatzDatei = named(new QLabel(page), QStringLiteral("LabelZusatzDatei"));
    LabelZeichen = named(new QLabel(page), QStringLiteral("LabelZeichen"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(B_TextNeu);
    buttons->addWidget(B_TextLaden);
    buttons->addWidget(B_TextSpeichern);
    buttons->addStretch();
    buttons->addWidget(LabelZeichen);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Datei:"), page));
    file->addWidget(LabelZusatzDatei, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("Zusätzlichen Text unter das Zeugnis drucken    "), page));
    layout->addWidget(MemoZusatz, 1);
    layout->addLayout(buttons);
    layout->addLayout(file);

    // Characters the filter refuses are removed while typing. The cursor is placed by filtering
    // only the text left of it: a cursor at 5 with one refused character before it lands on 4. The
    // blocker keeps setPlainText from re-entering this handler.
    connect(MemoZusatz, &QPlainTextEdit::textChanged, this, [this] {
        QString refused;
        const QString text = MemoZusatz->toPlainText();
        const QString allowed = EingabeFilter::filtern(text, &refused);
        if (allowed != text) {
            // What the stored text cannot hold is refused as it is typed.
            QTextCursor cursor = MemoZusatz->textCursor();
            const int position = int(EingabeFilter::filtern(text.left(cursor.position())).size());
            const QSignalBlocker block(MemoZusatz);
            MemoZusatz->setPlainText(allowed);
            cursor = MemoZusatz->textCursor();
            cursor.setPosition(position);
            MemoZusatz->setTextCursor(cursor);
        }
        // Text set while filling does not count as an unsaved change.
        if (!m_fuellt)
            m_zusatztextGeaendert = true;
        // The count is of the accepted text, followed by a hint naming what was refused.
        QString count = QString::number(allowed.size()) + QStringLiteral(" Zeichen");
        if (!refused.isEmpty())
            count += QStringLiteral("   ") + EingabeFilter::hinweis(refused);
        LabelZeichen->setText(count);
    });
    connect(B_TextNeu, &QPushButton::clicked, this, &TFormularPrinter::B_TextNeuClick);
    connect(B_TextLaden, &QPushButton::clicked, this, &TFormularPrinter::B_TextLadenClick);
    connect(B_TextSpeichern, &QPushButton::clicked, this, &TFormularPrinter::B_TextSpeichernClick);
    return page;
}

// The path is shown only while the file still exists.
void TFormularPrinter::showExtraTextFile() {
    LabelZusatzDatei->setText(!m_zusatzPfad.isEmpty() && QFileInfo::exists(m_zusatzPfad)
                                  ? m_zusatzPfad
                                  : QStringLiteral("Keine Datei geöffnet"));
}

// The class's own file comes first. If it is empty or gone, the settings file is used and recorded
// for the class, but only when its path fits Breite::Pfad. The previous m_fuellt is restored, so a
// caller that is already filling stays in that state.
void TFormularPrinter::loadExtraTextAtOpen() {
    QString pfad = m_klasse.Daten.ZusatztextDatei;
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) {
        // The text of the settings becomes the text of this class.
        pfad = m_settings.extraTextFile();
        if (pfad.size() <= Breite::Pfad)
            m_klasse.Daten.ZusatztextDatei = pfad;
    }
    m_zusatzPfad = pfad;
    const bool wasFilling = m_fuellt;
    m_fuellt = true;
    MemoZusatz->clear();
    if (!pfad.isEmpty() && QFileInfo::exists(pfad)) {
        const ZusatztextDatei::Gelesen gelesen = ZusatztextDatei::lesen(pfad);
        // A file that cannot be read shows its message and leaves the text empty.
        if (gelesen.dokument)
            MemoZusatz->setPlainText(*gelesen.dokument);
        else if (gelesen.meldung)
            m_env.prompter->show(*gelesen.meldung);
    }
    m_fuellt = wasFilling;
    m_zusatztextGeaendert = false;
    showExtraTextFile();
}

// Clearing an empty memo is skipped, so it does not mark the text as changed; clearing a filled
// one does, through textChanged.
void TFormularPrinter::B_TextNeuClick() {
    if (!MemoZusatz->toPlainText().isEmpty())
        MemoZusatz->clear();
}

// Returns true when the caller may go on: nothing changed, the answer was No, or the save
// succeeded. Cancel, or a save that was cancelled or failed, returns false.
bool TFormularPrinter::askSaveExtraText() {
    if (!m_zusatztextGeaendert)
        return true;
    const Prompter::Answer answer = m_env.prompter->show(
        DruckfensterMeldungen::zusatztextGeaendert(),
        Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer == Prompter::Answer::Cancel)
        return false;
    return answer != Prompter::Answer::Yes || saveExtraTextAs();
}

void TFormularPrinter::B_TextLadenClick() {
    // Loading replaces the text: unsaved changes are offered for saving first.
    if (!askSaveExtraText())
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zusatztext laden");
    request.filter = textFilter();
    request.defaultSuffix = QStringLiteral("txt");
    request.mustExist = true;
    const QFileInfo current(m_zusatzPfad);
    // The dialog opens in the folder of the current file when that folder exists, and otherwise in
    // the settings folder.
    request.startDirectory = !m_zusatzPfad.isEmpty() && current.absoluteDir().exists()
                                 ? current.absolutePath()
                                 : m_env.settingsDir;
    request.proposedName = current.fileName();
    const QString path = m_env.prompter->openFile(request);
    if (path.isEmpty())
        return;
    // The path is stored in the class data, so a longer one than Breite::Pfad is refused before
    // the file is read.
    if (path.size() > Breite::Pfad) {
        m_env.prompter->show(DruckfensterMeldungen::pfadZuLang());
        return;
    }
    // On a read failure the text, the path and the changed flag all stay as they were.
    const ZusatztextDatei::Gelesen gelesen = ZusatztextDatei::lesen(path);
    if (!gelesen.dokument) {
        if (gelesen.meldung)
            m_env.prompter->show(*gelesen.meldung);
        return;
    }
    // m_fuellt keeps the load from counting as an edit; afterwards it is set to false rather than
    // restored.
    m_fuellt = true;
    MemoZusatz->setPlainText(*gelesen.dokument);
    m_fuellt = false;
    m_zusatztextGeaendert = false;
    m_zusatzPfad = path;
    m_klasse.Daten.ZusatztextDatei = path;
    m_settings.setExtraTextFile(path);
    showExtraTextFile();
}

// Always asks for a name. On success the path becomes the file of both the class and the settings.
// It returns false on cancel, on a path that is too long, or on a failed write, each failure shown
// first.
bool TFormularPrinter::saveExtraTextAs() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zusatztext speichern");
    request.filter = textFilter();
    request.defaultSuffix = QStringLiteral("txt");
    request.mustExist = false;
    request.askOverwrite = true;
    const QFileInfo current(m_zusatzPfad);
    request.startDirectory = !m_zusatzPfad.isEmpty() && current.absoluteDir().exists()
                                 ? current.absolutePath()
                                 : m_env.settingsDir;
    request.proposedName = current.fileName();
    const QString path = m_env.prompter->saveFile(request);
    if (path.isEmpty())
        return false;
    if (path.size() > Breite::Pfad) {
        m_env.prompter->show(DruckfensterMeldungen::pfadZuLang());
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<Message> failure =
        ZusatztextDatei::schreiben(MemoZusatz->toPlainText(), path).meldung;
    QApplication::restoreOverrideCursor();
    if (failure) {
        m_env.prompter->show(*failure);
        return false;
    }
    m_zusatztextGeaendert = false;
    m_zusatzPfad = path;
    m_klasse.Daten.ZusatztextDatei = path;
    m_settings.setExtraTextFile(path);
    showExtraTextFile();
    return true;
}

// The result is not needed here; any failure was already shown to the user.
void TFormularPrinter::B_TextSpeichernClick() {
    saveExtraTextAs();
}
