// "Formular einrichten", the form designer of the print window: the field
// directory, showing and storing a placement with the rules that tie fields
// together, the layout files, the measuring-line and check prints, and the
// correction, free-field and autoformat dialogs.

#include "ui/printing/TFormularPrinter.h"

#include "core/layout/AutoZensuren.h"
#include "core/layout/FeldBedienung.h"
#include "core/layout/FeldCode.h"
#include "core/layout/FreieFelderEingabe.h"
#include "core/layout/Korrektur.h"
#include "core/layout/KpfFile.h"
#include "core/layout/Laengeneingabe.h"
#include "core/print/Canvas.h"
#include "core/print/DruckfensterMeldungen.h"
#include "core/print/Kontrolldruck.h"
#include "core/print/Messliniendruck.h"
#include "render/WindowsColor.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/printing/SchriftKnopf.h"
#include "ui/printing/TAutoZensurenDlg.h"
#include "ui/printing/TFreieFelderDlg.h"
#include "ui/printing/TKorrekturDlg.h"
#include "ui/shell/Prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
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
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Item data role holding the field code of a directory row; code 0 marks rows that are not fields.
constexpr int kCodeRole = Qt::UserRole;
// Shown in the top-distance edit when the field's rules place Y automatically.
const QString kAuto = QStringLiteral("auto");

// Sets the object name and returns the widget, so creating and naming fit into one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString fileFilter() {
    // Caption and pattern pairs separated by '|', used by both the open and the save request.
    return QStringLiteral("Formular-Positionen|*.kpf|Alle|*.*");
}

} // namespace

QWidget* TFormularPrinter::buildDesignerTab() {
    auto* page = new QWidget;

    ListBoxFelder = named(new QListWidget(page), "ListBoxFelder");
    // Extended selection lets several fields be marked for Korrektur; the current item alone
    // drives the placement panel.
    ListBoxFelder->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A change of current item stores the previous field before the new one is shown.
    connect(ListBoxFelder, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { currentFieldChanged(current); });
    B_AlleMarkieren =
        named(new QPushButton(QStringLiteral("Alle &markieren"), page), "B_AlleMarkieren");
    B_AlleMarkieren->setToolTip(QStringLiteral("Markiert alle Felder der Liste..."));
    B_Korrektur = named(new QPushButton(QStringLiteral("&Korrektur..."), page), "B_Korrektur");
    B_Korrektur->setToolTip(QStringLiteral("Verschiebt die in der Liste markierten Felder..."));
    B_FreieFelder =
        named(new QPushButton(QStringLiteral("&Freie Felder..."), page), "B_FreieFelder");
    B_Autoformat =
        named(new QPushButton(QStringLiteral("A&utoformat  Zensuren..."), page), "B_Autoformat");

    auto* feld = new QGroupBox(QStringLiteral("Feld"), page);
    CB_Beruecksichtigen =
        named(new QCheckBox(QStringLiteral("Feld &berücksichtigen"), feld), "CB_Beruecksichtigen");
    EditLinks = named(new QLineEdit(feld), "EditLinks");
    EditOben = named(new QLineEdit(feld), "EditOben");
    // Entries longer than nine characters cannot be typed.
    for (QLineEdit* edit : {EditLinks, EditOben})
        edit->setMaxLength(9);
    CB_WieLinkerRand = named(new QCheckBox(QStringLiteral("Immer wie linker &Seitenrand"), feld),
                             "CB_WieLinkerRand");
    RB_Links = named(new QRadioButton(QStringLiteral("&linksbündig"), feld), "RB_Links");
    RB_Zentriert = named(new QRadioButton(QStringLiteral("&zentriert"), feld), "RB_Zentriert");
    RB_Rechts = named(new QRadioButton(QStringLiteral("&rechtsbündig"), feld), "RB_Rechts");
    // The two form buttons have no caption until showPlacement sets the field's form names.
    RB_Kurz = named(new QRadioButton(feld), "RB_Kurz");
    RB_Lang = named(new QRadioButton(feld), "RB_Lang");
    // Two separate groups, so alignment and form are each exclusive on their own.
    auto* ausrichtung = new QButtonGroup(feld);
    for (QRadioButton* b : {RB_Links, RB_Zentriert, RB_Rechts})
        ausrichtung->addButton(b);
    auto* form = new QButtonGroup(feld);
    form->addButton(RB_Kurz);
    form->addButton(RB_Lang);

    auto* feldGrid = new QGridLayout(feld);
    feldGrid->addWidget(CB_Beruecksichtigen, 0, 0, 1, 3);
    feldGrid->addWidget(new QLabel(QStringLiteral("linker Rand"), feld), 1, 0);
    feldGrid->addWidget(EditLinks, 1, 1);
    feldGrid->addWidget(new QLabel(QStringLiteral("in cm"), feld), 1, 2);
    feldGrid->addWidget(new QLabel(QStringLiteral("oberer Rand"), feld), 2, 0);
    feldGrid->addWidget(EditOben, 2, 1);
    feldGrid->addWidget(new QLabel(QStringLiteral("in cm"), feld), 2, 2);
    feldGrid->addWidget(CB_WieLinkerRand, 3, 0, 1, 3);
    feldGrid->addWidget(RB_Links, 4, 0);
    feldGrid->addWidget(RB_Zentriert, 4, 1);
    feldGrid->addWidget(RB_Rechts, 4, 2);
    feldGrid->addWidget(RB_Kurz, 5, 0, 1, 3);
    feldGrid->addWidget(RB_Lang, 6, 0, 1, 3);

    B_Neu = named(new QPushButton(QStringLiteral("&Neu"), page), "B_Neu");
    B_Messlinien =
        named(new QPushButton(QStringLiteral("&Messliniendruck..."), page), "B_Messlinien");
    B_Kontrolldruck =
        named(new QPushButton(QStringLiteral("&Kontrolldruck..."), page), "B_Kontrolldruck");
    B_Speichern = named(new QPushButton(QStringLiteral("S&peichern..."), page), "B_Speichern");
    B_Oeffnen = named(new QPushButton(QStringLiteral("&Öffnen..."), page), "B_Oeffnen");
    LabelDatei = named(new QLabel(page), "LabelDatei");
    // autoDefault is off so Return in the edits does not click a button; Return moves between the
    // edits instead.
    for (QPushButton* b : {B_AlleMarkieren, B_Korrektur, B_FreieFelder, B_Autoformat, B_Neu,
                           B_Messlinien, B_Kontrolldruck, B_Speichern, B_Oeffnen})
        b->setAutoDefault(false);

    auto* schritte = new QLabel(
        QStringLiteral("5 einfache Schritte:\n"
                       "1. \"Neu\": ein neues Formular beginnen.\n"
                       "2. \"Messliniendruck\": Orientierungslinien auf einen Vordruck drucken.\n"
                       "3. Die Felder auf diesem Blatt ausmessen und hier eintragen.\n"
                       "4. \"Kontrolldruck\": die Feldnamen auf das ausgemessene Blatt drucken.\n"
                       "5. \"Speichern\": die Formular-Positionen in einer Datei sichern."),
        page);
    MemoAnleitung = named(new QPlainTextEdit(page), "MemoAnleitung");
    MemoAnleitung->setReadOnly(true);
    MemoAnleitung->setPlainText(
        QStringLiteral("Jetzt Zeilenabstand und Seitenrand bestimmen (Grundeinstellungen).\n"
                       "Dann die Felder einmessen. Nicht alle Felder werden benötigt."));
    MemoAnleitung->setMaximumHeight(60);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Verzeichnis aller Felder"), page));
    left->addWidget(ListBoxFelder);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(B_AlleMarkieren);
    listButtons->addWidget(B_Korrektur);
    left->addLayout(listButtons);
    auto* listButtons2 = new QHBoxLayout;
    listButtons2->addWidget(B_FreieFelder);
    listButtons2->addWidget(B_Autoformat);
    left->addLayout(listButtons2);
    auto* right = new QVBoxLayout;
    right->addWidget(feld);
    right->addWidget(schritte);
    right->addWidget(MemoAnleitung);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto* files = new QHBoxLayout;
    for (QPushButton* b : {B_Neu, B_Messlinien, B_Kontrolldruck, B_Speichern, B_Oeffnen})
        files->addWidget(b);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(files);
    layout->addWidget(LabelDatei);

    connect(CB_Beruecksichtigen, &QCheckBox::clicked, this, &TFormularPrinter::useBoxClicked);
    connect(CB_WieLinkerRand, &QCheckBox::clicked, this, &TFormularPrinter::wieLinkerRandClicked);
    for (QLineEdit* edit : {EditLinks, EditOben})
        connect(edit, &QLineEdit::textEdited, this, [this] { markChanged(); });
    // Return switches focus between the two edits and selects their text, so the next value
    // overwrites it.
    connect(EditLinks, &QLineEdit::returnPressed, this, [this] {
        EditOben->setFocus();
        EditOben->selectAll();
    });
    connect(EditOben, &QLineEdit::returnPressed, this, [this] {
        EditLinks->setFocus();
        EditLinks->selectAll();
    });
    for (QRadioButton* b : {RB_Links, RB_Zentriert, RB_Rechts, RB_Kurz, RB_Lang})
        connect(b, &QRadioButton::clicked, this, [this] { markChanged(); });
    connect(B_AlleMarkieren, &QPushButton::clicked, this, &TFormularPrinter::B_AlleMarkierenClick);
    connect(B_Korrektur, &QPushButton::clicked, this, &TFormularPrinter::B_KorrekturClick);
    connect(B_FreieFelder, &QPushButton::clicked, this, &TFormularPrinter::B_FreieFelderClick);
    connect(B_Autoformat, &QPushButton::clicked, this, &TFormularPrinter::B_AutoformatClick);
    connect(B_Neu, &QPushButton::clicked, this, &TFormularPrinter::B_NeuClick);
    connect(B_Messlinien, &QPushButton::clicked, this, &TFormularPrinter::B_MesslinienClick);
    connect(B_Kontrolldruck, &QPushButton::clicked, this, &TFormularPrinter::B_KontrolldruckClick);
    connect(B_Speichern, &QPushButton::clicked, this, &TFormularPrinter::B_SpeichernClick);
    connect(B_Oeffnen, &QPushButton::clicked, this, &TFormularPrinter::B_OeffnenClick);
    return page;
}

// ---------------------------------------------------------------- directory

void TFormularPrinter::rebuildDirectory() {
    // The screen still shows a field of the old layout: it is not stored.
    m_feldCode = 0;
    // The directory is rebuilt from the current layout and class folder.
    m_verzeichnis = FeldVerzeichnis::aufbauen(m_layout, m_klasse);
    {
        // Signals are blocked so clearing and refilling the list does not call
        // currentFieldChanged, which would store the old field into the new layout.
        const QSignalBlocker block(ListBoxFelder);
        ListBoxFelder->clear();
        for (const FeldEintrag& eintrag : m_verzeichnis) {
            auto* item = new QListWidgetItem(eintrag.text, ListBoxFelder);
            item->setData(kCodeRole, eintrag.code);
            // Rows with code 0 get no flags, so they cannot be selected or become current.
            if (eintrag.code == 0)
                item->setFlags(Qt::NoItemFlags);
        }
    }
    // Selecting the name field makes it current and fills the panel; when the name field is not
    // listed, m_feldCode stays 0 and the panel is cleared below.
    selectField(FeldCode::Name);
    if (m_feldCode == 0)
        showPlacement();
}

void TFormularPrinter::selectField(int code) {
    // An unknown code leaves the selection as it is.
    const int row = FeldVerzeichnis::zeile(m_verzeichnis, code);
    if (row < 0)
        return;
    // ClearAndSelect drops any other marks, so only the chosen field stays marked.
    ListBoxFelder->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void TFormularPrinter::currentFieldChanged(QListWidgetItem* current) {
    // Runs while m_feldCode still names the old field, so the old field's controls are stored
    // under its own code.
    storePlacement();
    m_feldCode = current ? current->data(kCodeRole).toInt() : 0;
    showPlacement();
}

void TFormularPrinter::B_AlleMarkierenClick() {
    for (int row = 0; row < ListBoxFelder->count(); ++row) {
        QListWidgetItem* item = ListBoxFelder->item(row);
        // Rows that are not fields are skipped.
        if (item->data(kCodeRole).toInt() != 0)
            item->setSelected(true);
    }
}

// ---------------------------------------------------------------- placements

void TFormularPrinter::showPlacement() {
    // The previous value is restored at both exits rather than reset to false, so a call during
    // the constructor's fill leaves m_fuellt set.
    const bool wasFilling = m_fuellt;
    m_fuellt = true;
    const int code = m_feldCode;
    QList<QWidget*> all = {CB_Beruecksichtigen, EditLinks, EditOben, CB_WieLinkerRand, RB_Links,
                           RB_Zentriert,        RB_Rechts, RB_Kurz,  RB_Lang};
    // With no field, every control is disabled and emptied.
    if (code == 0) {
        for (QWidget* w : all)
            w->setEnabled(false);
        CB_Beruecksichtigen->setChecked(false);
        CB_WieLinkerRand->setChecked(false);
        EditLinks->clear();
        EditOben->clear();
        for (QRadioButton* b : {RB_Links, RB_Zentriert, RB_Rechts, RB_Kurz, RB_Lang}) {
            // Each button is unchecked with auto-exclusivity switched off for the moment, then
            // switched back on, so no alignment or form stays checked.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        RB_Kurz->setText(QString());
        RB_Lang->setText(QString());
        m_fuellt = wasFilling;
        return;
    }

    const TFeldPos pos = m_layout.feld(code);
    const FeldBedienung b = FeldBedienungen::fuer(code, m_klasse);
    // The field's own use flag applies unless nutzungVon names another field whose flag is shown
    // instead; if nutzungNurMit names a field that is not used, the box shows false. Either rule
    // locks the box.
    bool nutzung = pos.Benutzen;
    bool nutzungFrei = true;
    if (b.nutzungVon != 0) {
        nutzung = m_layout.feld(b.nutzungVon).Benutzen;
        nutzungFrei = false;
    }
    if (b.nutzungNurMit != 0 && !m_layout.feld(b.nutzungNurMit).Benutzen) {
        nutzung = false;
        nutzungFrei = false;
    }
    CB_Beruecksichtigen->setChecked(nutzung);
    CB_Beruecksichtigen->setEnabled(nutzungFrei);
    CB_Beruecksichtigen->setText(nutzung ? QStringLiteral("Feld &berücksichtigen")
                                         : QStringLiteral("Feld nicht &berücksichtigen"));
    QPalette palette = CB_Beruecksichtigen->palette();
    // Green for a used field, red for one that is left out.
    palette.setColor(QPalette::WindowText, nutzung ? QColor(0x00, 0x80, 0x00) : QColor(Qt::red));
    CB_Beruecksichtigen->setPalette(palette);

    // Entries are active only for a used field and, if eingabeNurMit is set, only while that other
    // field is used as well.
    const bool aktiv =
        b.eingabeNurMit != 0 ? m_layout.feld(b.eingabeNurMit).Benutzen && nutzung : nutzung;
    // In complete print the layout's left margin is taken, in form print the spin box; either is
    // scaled by 10 into the unit zehntelmmZuCm takes, e.g. 25 becomes 250.
    const qint32 rand = (komplett() ? m_layout.linkerRand() : SpinLinks->value()) * 10;
    // The stored X is kept as text, so unticking WieLinkerRand restores it.
    m_xMerker = Laengeneingabe::zehntelmmZuCm(pos.X);
    EditLinks->setText(pos.WieLinkerRand ? Laengeneingabe::zehntelmmZuCm(rand) : m_xMerker);
    EditLinks->setEnabled(aktiv && !pos.WieLinkerRand);
    // Fields with automatic Y show "auto" and lock the top edit.
    EditOben->setText(b.yAuto ? kAuto : Laengeneingabe::zehntelmmZuCm(pos.Y));
    EditOben->setEnabled(aktiv && !b.yAuto);
    CB_WieLinkerRand->setChecked(pos.WieLinkerRand);
    CB_WieLinkerRand->setEnabled(aktiv);

    const bool keine = b.ausrichtungen == FeldBedienung::Ausrichtungen::Keine;
    // Tying a field to the left margin forces left alignment, as does a field that only allows
    // left.
    const bool nurLinks =
        b.ausrichtungen == FeldBedienung::Ausrichtungen::NurLinks || pos.WieLinkerRand;
    for (QRadioButton* r : {RB_Links, RB_Zentriert, RB_Rechts}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    if (!keine) {
        // A field set neither centred nor right shows as left-aligned.
        if (nurLinks || (!pos.Zentriert && !pos.Rechts))
            RB_Links->setChecked(true);
        else
            (pos.Zentriert ? RB_Zentriert : RB_Rechts)->setChecked(true);
    }
    RB_Links->setEnabled(aktiv && !keine);
    RB_Zentriert->setEnabled(aktiv && !keine && !nurLinks);
    RB_Rechts->setEnabled(aktiv && !keine && !nurLinks);

    // No forms hide both buttons; one form shows only RB_Kurz; two show both. value() yields an
    // empty caption for a missing index.
    RB_Kurz->setVisible(!b.formen.isEmpty());
    RB_Lang->setVisible(b.formen.size() > 1);
    RB_Kurz->setText(b.formen.value(0));
    RB_Lang->setText(b.formen.value(1));
    // With one form RB_Kurz is checked whatever Kurzform holds.
    if (b.formen.size() > 1)
        (pos.Kurzform ? RB_Kurz : RB_Lang)->setChecked(true);
    else
        RB_Kurz->setChecked(true);
    RB_Kurz->setEnabled(aktiv);
    RB_Lang->setEnabled(aktiv);

    // Focus goes to the first active edit still showing "0,00", the value of an unmeasured
    // coordinate.
    if (EditLinks->isEnabled() && EditLinks->text() == QLatin1String("0,00"))
        EditLinks->setFocus();
    else if (EditOben->isEnabled() && EditOben->text() == QLatin1String("0,00"))
        EditOben->setFocus();
    m_fuellt = wasFilling;
}

void TFormularPrinter::storePlacement() {
    const int code = m_feldCode;
    // Nothing is stored while no field is shown.
    if (code == 0)
        return;
    if (!m_komplettGezeigt)
        spinsToSpacing();
    const FeldBedienung b = FeldBedienungen::fuer(code, m_klasse);
    TFeldPos pos = m_layout.feld(code);
    // A locked use box shows another field's flag; the rules set this one.
    if (CB_Beruecksichtigen->isEnabled())
        pos.Benutzen = CB_Beruecksichtigen->isChecked();
    pos.WieLinkerRand = CB_WieLinkerRand->isChecked();
    // Entries drop every character but the digits and one separator; a
    // value beyond the A4 sheet is refused with a warning, the stored one stays.
    const qint32 x =
        pos.WieLinkerRand ? pos.X : Laengeneingabe::cmEingabe(EditLinks->text(), pos.X);
    const qint32 y = b.yAuto ? pos.Y : Laengeneingabe::cmEingabe(EditOben->text(), pos.Y);
    // Example: X inside the sheet and Y beyond its height: the warning shows, X is taken, Y keeps
    // its stored value and both edits are rewritten from the stored values.
    if (const std::optional<Message> warnung = DruckfensterMeldungen::ausserhalbDesBlatts(
            FeldVerzeichnis::text(m_verzeichnis, code), x, y)) {
        m_env.prompter->show(*warnung);
        if (x <= Canvas::kA4Portrait.width())
            pos.X = x;
        if (y <= Canvas::kA4Portrait.height())
            pos.Y = y;
        if (!pos.WieLinkerRand)
            EditLinks->setText(Laengeneingabe::zehntelmmZuCm(pos.X));
        if (!b.yAuto)
            EditOben->setText(Laengeneingabe::zehntelmmZuCm(pos.Y));
    } else {
        pos.X = x;
        pos.Y = y;
    }
    // Alignment is written only for fields that have one, so fields without one keep their stored
    // setting.
    if (b.ausrichtungen != FeldBedienung::Ausrichtungen::Keine) {
        if (RB_Zentriert->isChecked())
            pos.setAusrichtung(TFeldPos::Ausrichtung::Zentriert);
        else if (RB_Rechts->isChecked())
            pos.setAusrichtung(TFeldPos::Ausrichtung::Rechts);
        else
            pos.setAusrichtung(TFeldPos::Ausrichtung::Links);
    }
    // Kurzform is written only when the field offers two forms.
    if (b.formen.size() > 1)
        pos.Kurzform = RB_Kurz->isChecked();
    m_layout.storePlacement(code, pos);
}

void TFormularPrinter::useBoxClicked() {
    markChanged();
    // The rules that tie fields together take effect at once, so the
    // directory always shows what is stored.
    storePlacement();
    // Showing again applies the locks and colours that the new use flag implies for this field.
    showPlacement();
}

void TFormularPrinter::wieLinkerRandClicked() {
    markChanged();
    const bool an = CB_WieLinkerRand->isChecked();
    // Ticking remembers the typed X, shows the margin instead and forces left alignment; unticking
    // puts the remembered text back.
    if (an) {
        m_xMerker = EditLinks->text();
        const qint32 rand = (komplett() ? m_layout.linkerRand() : SpinLinks->value()) * 10;
        EditLinks->setText(Laengeneingabe::zehntelmmZuCm(rand));
        RB_Links->setChecked(true);
    } else {
        EditLinks->setText(m_xMerker);
    }
    EditLinks->setEnabled(!an);
    const FeldBedienung b = FeldBedienungen::fuer(m_feldCode, m_klasse);
    // Centre and right stay available only for fields that allow all alignments, and only while
    // the field is not tied to the margin.
    const bool alle = b.ausrichtungen == FeldBedienung::Ausrichtungen::Alle;
    RB_Zentriert->setEnabled(alle && !an);
    RB_Rechts->setEnabled(alle && !an);
}

// ---------------------------------------------------------------- files

void TFormularPrinter::showLayoutFile() {
    // Only the file name is shown, not the folder; an empty path clears the label.
    LabelDatei->setText(m_layoutPfad.isEmpty()
                            ? QString()
                            : QStringLiteral("(Werte aus: ") + QFileInfo(m_layoutPfad).fileName() +
                                  QLatin1Char(')'));
}

bool TFormularPrinter::loadLayout(const QString& path) {
    // An empty path, e.g. from a cancelled request, loads nothing.
    if (path.isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const KpfFile::ReadResult read = KpfFile::read(path);
    // The cursor is restored before any message is shown.
    QApplication::restoreOverrideCursor();
    // On a failed read the current layout stays untouched; a message is shown only when the reader
    // supplies one.
    if (!read.layout) {
        if (read.message)
            m_env.prompter->show(*read.message);
        return false;
    }
    // A loaded layout counts as unchanged, and its path is also stored in the class folder.
    m_layout = *read.layout;
    m_layoutGeaendert = false;
    m_layoutPfad = path;
    m_klasse.Daten.FormularDatei = path;
    // The directory is rebuilt because the new layout may hold other fields; in form print its
    // spacing is then shown in the spin boxes.
    rebuildDirectory();
    showLayoutFile();
    if (!m_komplettGezeigt)
        spacingToSpins();
    return true;
}

bool TFormularPrinter::saveLayout(const QString& path) {
    if (path.isEmpty())
        return false;
    // Paths longer than Breite::Pfad are refused before anything is written.
    if (path.size() > Breite::Pfad) {
        m_env.prompter->show(DruckfensterMeldungen::pfadZuLang());
        return false;
    }
    // The shown field is stored first so the file holds its latest edits.
    storePlacement();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const KpfFile::WriteResult written = KpfFile::write(path, m_layout);
    QApplication::restoreOverrideCursor();
    if (!written.written) {
        if (written.message)
            m_env.prompter->show(*written.message);
        return false;
    }
    // Only a successful write clears the changed flag and records the path in the class folder.
    m_layoutGeaendert = false;
    m_layoutPfad = path;
    m_klasse.Daten.FormularDatei = path;
    showLayoutFile();
    return true;
}

bool TFormularPrinter::saveLayoutAs() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Positionen der Felder speichern");
    request.filter = fileFilter();
    request.defaultSuffix = QStringLiteral("kpf");
    request.mustExist = false;
    request.askOverwrite = true;
    // The request starts in the settings folder and proposes the current file name.
    request.startDirectory = m_env.settingsDir;
    request.proposedName = QFileInfo(m_layoutPfad).fileName();
    const QString path = m_env.prompter->saveFile(request);
    // A cancelled request returns an empty path and counts as not saved.
    return !path.isEmpty() && saveLayout(path);
}

// Returns false only on Cancel or a failed save, so the caller stops; No returns true and the
// changes are dropped.
bool TFormularPrinter::askSaveLayout(const Message& question) {
    const Prompter::Answer answer = m_env.prompter->show(
        question, Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer == Prompter::Answer::Cancel)
        return false;
    if (answer != Prompter::Answer::Yes)
        return true;
    // Yes saves over the current file when it still exists, otherwise asks for a new name.
    if (!m_layoutPfad.isEmpty() && QFileInfo::exists(m_layoutPfad))
        return saveLayout(m_layoutPfad);
    return saveLayoutAs();
}

void TFormularPrinter::B_SpeichernClick() {
    storePlacement();
    saveLayoutAs();
}

void TFormularPrinter::B_OeffnenClick() {
    storePlacement();
    // A changed layout is offered for saving first; Cancel or a failed save stops the open.
    if (m_layoutGeaendert && !askSaveLayout(DruckfensterMeldungen::altesFormularSpeichern()))
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Positionen der Felder laden");
    request.filter = fileFilter();
    request.defaultSuffix = QStringLiteral("kpf");
    request.mustExist = true;
    const QFileInfo current(m_layoutPfad);
    // The request starts in the folder of the current file if it exists, else in the settings
    // folder.
    request.startDirectory =
        !m_layoutPfad.isEmpty() && current.exists() ? current.absolutePath() : m_env.settingsDir;
    const QString path = m_env.prompter->openFile(request);
    // A failed load keeps the current layout.
    if (!path.isEmpty())
        loadLayout(path);
}

void TFormularPrinter::B_NeuClick() {
    storePlacement();
    // A changed layout asks whether to save: Yes must save successfully through Save As, No drops
    // the changes; an unchanged layout only asks for confirmation.
    if (m_layoutGeaendert) {
        const Prompter::Answer answer = m_env.prompter->ask(
            Message::Kind::Confirmation,
            QStringLiteral("Die Änderungen der alten Feldpositionen speichern ?"),
            Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
        if (answer == Prompter::Answer::Cancel)
            return;
        if (answer == Prompter::Answer::Yes && !saveLayoutAs())
            return;
    } else {
        const Prompter::Answer answer = m_env.prompter->ask(
            Message::Kind::Confirmation,
            QStringLiteral("Bitte bestätigen Sie, dass Sie ein neues Formular einmessen möchten."),
            Prompter::Button::Ok | Prompter::Button::Cancel);
        if (answer != Prompter::Answer::Ok)
            return;
    }
    // Spacing and margins stay: they belong to the printer as much as to the form.
    if (!m_komplettGezeigt)
        spinsToSpacing();
    // The defaults use the font of the "Other" button, indexed by PrintFont::Other minus one as in
    // B_FreieFelderClick.
    m_layout.setDefaults(SchriftButton[size_t(PrintFont::Other) - 1]->schrift());
    m_layoutPfad = KpfFile::proposedFileName(m_env.settingsDir);
    // A new form starts as changed, so closing or opening another file asks to save it.
    m_layoutGeaendert = true;
    rebuildDirectory();
    showLayoutFile();
}

// ---------------------------------------------------------------- prints

std::optional<qint32> TFormularPrinter::chooseColour(const QString& title) {
    // The picker starts at the last chosen colour; a cancel leaves it unchanged, an accepted
    // colour is kept for the next print.
    const std::optional<QColor> colour =
        m_env.prompter->colour(WindowsColor::toQColor(m_farbeMesslinien), title);
    if (!colour)
        return std::nullopt;
    m_farbeMesslinien = WindowsColor::fromQColor(*colour);
    return m_farbeMesslinien;
}

void TFormularPrinter::B_MesslinienClick() {
    // The teacher confirms first, then picks the colour; either cancel stops before printing.
    const Message frage = Messliniendruck::frage();
    if (m_env.prompter->ask(frage.kind, frage.text,
                            Prompter::Button::Ok | Prompter::Button::Cancel) !=
        Prompter::Answer::Ok)
        return;
    const std::optional<qint32> farbe =
        chooseColour(QStringLiteral("Farbe der Orientierungslinien"));
    if (!farbe)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<Message> failure =
        Messliniendruck::drucken(m_env.drucker->drucker(), *farbe);
    QApplication::restoreOverrideCursor();
    if (failure)
        m_env.prompter->show(*failure);
}

void TFormularPrinter::B_KontrolldruckClick() {
    // The shown field is stored first so the check print includes its latest values.
    storePlacement();
    const Message frage = Kontrolldruck::frage();
    if (m_env.prompter->ask(frage.kind, frage.text,
                            Prompter::Button::Ok | Prompter::Button::Cancel) !=
        Prompter::Answer::Ok)
        return;
    const std::optional<qint32> farbe =
        chooseColour(QStringLiteral("Farbe der Kontroll-Koordinaten"));
    if (!farbe)
        return;
    if (!m_komplettGezeigt)
        spinsToSpacing();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<Message> failure =
        Kontrolldruck::drucken(m_env.drucker->drucker(), m_layout, m_klasse.Daten,
                               FeldVerzeichnis::codes(m_verzeichnis), *farbe);
    QApplication::restoreOverrideCursor();
    if (failure)
        m_env.prompter->show(*failure);
}

// ---------------------------------------------------------------- dialogs

void TFormularPrinter::B_KorrekturClick() {
    storePlacement();
    QList<int> markiert;
    // Collects the codes of all marked rows, skipping rows that are not fields.
    for (QListWidgetItem* item : ListBoxFelder->selectedItems()) {
        const int code = item->data(kCodeRole).toInt();
        if (code != 0)
            markiert << code;
    }
    // The marks are set in m_layout before the dialog, which works on its own copy.
    Korrektur::markierungenSetzen(m_layout, FeldVerzeichnis::codes(m_verzeichnis), markiert);
    TKorrekturDlg dialog(m_layout, m_env.hilfe, this);
    // The layout is replaced only when the dialog was accepted and its result differs, so an
    // unchanged result does not mark the layout as changed.
    if (dialog.exec() == QDialog::Accepted && !(dialog.layout() == m_layout)) {
        m_layout = dialog.layout();
        markChanged();
        if (!m_komplettGezeigt)
            spacingToSpins();
    }
    // The panel is refreshed in every case, since the shown field may have moved.
    showPlacement();
}

void TFormularPrinter::B_FreieFelderClick() {
    storePlacement();
    TFreieFelderDlg dialog(FreieFelderEingabe::ausLayout(m_layout),
                           SchriftButton[size_t(PrintFont::Other) - 1]->schrift(), *m_env.prompter,
                           m_env.hilfe, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A refusal is shown and the directory is left as it was.
    if (const auto refusal = FreieFelderEingabe::uebernehmen(m_layout, dialog.felder())) {
        m_env.prompter->show(*refusal);
        return;
    }
    // The directory is rebuilt because free fields appear in it; this also makes the name field
    // current again.
    rebuildDirectory();
    markChanged();
}

void TFormularPrinter::B_AutoformatClick() {
    storePlacement();
    // Active subjects are switched on in m_layout before the dialog opens, and stay switched on
    // even if the dialog is cancelled.
    AutoZensuren::aktiveFaecherEinschalten(m_layout, m_klasse.Daten);
    const auto fach = [this](int n) {
        // n is a 1-based subject number, turned into a 0-based index of Faecher.
        return m_klasse.Daten.Faecher.at(size_t(n - 1)).FachName;
    };
    TAutoZensurenDlg dialog(m_layout, fach(AutoZensuren::obenLinks(m_layout)),
                            fach(AutoZensuren::untenRechts(m_layout)), *m_env.prompter, m_env.hilfe,
                            this);
    if (dialog.exec() == QDialog::Accepted) {
        // An accepted dialog replaces the whole layout with its copy and marks it as changed.
        m_layout = dialog.layout();
        markChanged();
    }
    showPlacement();
}
