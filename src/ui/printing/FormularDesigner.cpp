/*
 * Builds the "Formular einrichten" tab and keeps the form layout `m_layout` in step with the
 * placement panel. Each directory entry carries its field code in `kCodeRole`, and `m_feldCode`
 * names the field the panel shows. When the current entry changes, the panel's values are first
 * written into `m_layout` for the old code, then the new field is shown. Saving, printing and the
 * dialogs call `platzierungSpeichern()` first, so they work on what is on screen. `markieren()`
 * sets `m_geaendert`; loading or saving a file clears it and records the path in `m_pfad` and in
 * the class folder data.
 */
#include "ui/printing/FormularDesigner.h"

#include "core/layout/AutoZensuren.h"
#include "core/layout/FeldCode.h"
#include "core/layout/FreieFelderEingabe.h"
#include "core/layout/Korrektur.h"
#include "core/layout/KpfFile.h"
#include "core/print/Druckauftrag.h"
#include "core/print/DruckfensterMeldungen.h"
#include "core/print/Kontrolldruck.h"
#include "core/print/Messliniendruck.h"
#include "render/WindowsColor.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/printing/FeldPlatzierung.h"
#include "ui/printing/TAutoZensurenDlg.h"
#include "ui/printing/TFreieFelderDlg.h"
#include "ui/printing/TKorrekturDlg.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Named.h"
#include "ui/shell/Prompter.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Item data role that holds the field code of a directory entry; code 0 marks an entry that cannot
// be selected.
constexpr int kCodeRole = Qt::UserRole;

// Pairs of description and pattern separated by '|', used by both the open and the save request.
QString fileFilter() {
    return QStringLiteral("Formular-Positionen|*.kpf|Alle|*.*");
}

} // namespace

FormularDesigner::FormularDesigner(const DruckUmgebung& umgebung, DruckKopien& kopien,
                                   std::function<TSchriftMem()> sonstigeSchrift, QWidget* parent)
    : QWidget(parent)
    , m_env(umgebung)
    , m_kopien(kopien)
    , m_sonstigeSchrift(std::move(sonstigeSchrift)) {
    ListBoxFelder = named(new QListWidget(this), "ListBoxFelder");
    // Extended selection lets the teacher mark several fields for "Korrektur"; only the current
    // item drives the placement panel.
    ListBoxFelder->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ListBoxFelder, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { feldGewechselt(current); });
    B_AlleMarkieren =
        named(new QPushButton(QStringLiteral("Alle &markieren"), this), "B_AlleMarkieren");
    B_AlleMarkieren->setToolTip(QStringLiteral("Markiert alle Felder der Liste..."));
    B_Korrektur = named(new QPushButton(QStringLiteral("&Korrektur..."), this), "B_Korrektur");
    B_Korrektur->setToolTip(QStringLiteral("Verschiebt die in der Liste markierten Felder..."));
    B_FreieFelder =
        named(new QPushButton(QStringLiteral("&Freie Felder..."), this), "B_FreieFelder");
    B_Autoformat =
        named(new QPushButton(QStringLiteral("A&utoformat  Zensuren..."), this), "B_Autoformat");

    // Edits in the panel only set the changed flag here; the values reach `m_layout` when
    // `platzierungSpeichern()` runs.
    m_platzierung = new FeldPlatzierung(*m_env.prompter, this);
    connect(m_platzierung, &FeldPlatzierung::geaendert, this, [this] { markieren(); });
    connect(m_platzierung, &FeldPlatzierung::nutzungGeklickt, this,
            &FormularDesigner::nutzungGeklickt);

    B_Neu = named(new QPushButton(QStringLiteral("&Neu"), this), "B_Neu");
    B_Messlinien =
        named(new QPushButton(QStringLiteral("&Messliniendruck..."), this), "B_Messlinien");
    B_Kontrolldruck =
        named(new QPushButton(QStringLiteral("&Kontrolldruck..."), this), "B_Kontrolldruck");
    B_Speichern = named(new QPushButton(QStringLiteral("S&peichern..."), this), "B_Speichern");
    B_Oeffnen = named(new QPushButton(QStringLiteral("&Öffnen..."), this), "B_Oeffnen");
    LabelDatei = named(new QLabel(this), "LabelDatei");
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
        this);
    MemoAnleitung = named(new QPlainTextEdit(this), "MemoAnleitung");
    MemoAnleitung->setReadOnly(true);
    MemoAnleitung->setPlainText(
        QStringLiteral("Jetzt Zeilenabstand und Seitenrand bestimmen (Grundeinstellungen).\n"
                       "Dann die Felder einmessen. Nicht alle Felder werden benötigt."));
    MemoAnleitung->setMaximumHeight(60);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Verzeichnis aller Felder"), this));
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
    right->addWidget(m_platzierung);
    right->addWidget(schritte);
    right->addWidget(MemoAnleitung);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto* files = new QHBoxLayout;
    for (QPushButton* b : {B_Neu, B_Messlinien, B_Kontrolldruck, B_Speichern, B_Oeffnen})
        files->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(files);
    layout->addWidget(LabelDatei);

    connect(B_AlleMarkieren, &QPushButton::clicked, this, &FormularDesigner::alleMarkieren);
    connect(B_Korrektur, &QPushButton::clicked, this, &FormularDesigner::korrektur);
    connect(B_FreieFelder, &QPushButton::clicked, this, &FormularDesigner::freieFelder);
    connect(B_Autoformat, &QPushButton::clicked, this, &FormularDesigner::autoformat);
    connect(B_Neu, &QPushButton::clicked, this, &FormularDesigner::neu);
    connect(B_Messlinien, &QPushButton::clicked, this, &FormularDesigner::messlinien);
    connect(B_Kontrolldruck, &QPushButton::clicked, this, &FormularDesigner::kontrolldruck);
    connect(B_Speichern, &QPushButton::clicked, this, &FormularDesigner::speichernGeklickt);
    connect(B_Oeffnen, &QPushButton::clicked, this, &FormularDesigner::oeffnenGeklickt);
}

// On success `laden()` builds the directory itself, so it is only built here when there is no file
// name or the file failed to load.
void FormularDesigner::oeffnen() {
    // The form layout of the class, or a new one with the standard spacing.
    m_layout = TFormularLayout::neu(m_sonstigeSchrift());
    const QString pfad = formularDateiFuer(m_kopien.klasse.Daten);
    if (pfad.isEmpty() || !laden(pfad)) {
        // A layout file that went missing or cannot be read keeps its name
        // for the next save.
        verzeichnisAufbauen();
        m_pfad = m_kopien.klasse.Daten.FormularDatei;
        LabelDatei->clear();
    }
}

void FormularDesigner::autoformatAnbieten(bool anbieten) {
    B_Autoformat->setVisible(anbieten);
}

void FormularDesigner::abstaendeSetzen(int zeilenabstand, int links, int rechts, bool vomLehrer) {
    m_layout.setZeilenabstand(zeilenabstand);
    m_layout.setLinkerRand(links);
    m_layout.setRechterRand(rechts);
    // Values the window takes over from the layout itself, for example after `abstaendeNeu`, leave
    // the changed flag alone.
    if (vomLehrer)
        markieren();
    // A field at the margin shows the new margin at once.
    m_platzierung->randGeaendert(links * 10);
}

// ---------------------------------------------------------------- directory

void FormularDesigner::verzeichnisAufbauen() {
    // The screen still shows a field of the old layout: it is not stored.
    m_feldCode = 0;
    // The entries come from the layout and the class, so every change to the set of fields needs
    // this rebuild.
    m_verzeichnis = FeldVerzeichnis::aufbauen(m_layout, m_kopien.klasse);
    {
        // While the list is cleared and refilled, `currentItemChanged` would run `feldGewechselt`
        // and redraw the panel for each step; the blocker stops that.
        const QSignalBlocker block(ListBoxFelder);
        ListBoxFelder->clear();
        for (const FeldEintrag& eintrag : m_verzeichnis) {
            auto* item = new QListWidgetItem(eintrag.text, ListBoxFelder);
            item->setData(kCodeRole, eintrag.code);
            // Entries with code 0 can be neither selected nor made current, and "Alle markieren"
            // and "Korrektur" skip them as well.
            if (eintrag.code == 0)
                item->setFlags(Qt::NoItemFlags);
        }
    }
    // Making the name entry current emits `currentItemChanged`, which sets `m_feldCode` and shows
    // that field.
    feldWaehlen(FeldCode::Name);
    // When the name field has no entry, `m_feldCode` stays 0 and the panel is emptied here
    // instead.
    if (m_feldCode == 0)
        platzierungZeigen();
}

void FormularDesigner::feldWaehlen(int code) {
    // A negative row means the code is not in the directory; the selection then stays as it is.
    const int row = FeldVerzeichnis::zeile(m_verzeichnis, code);
    if (row < 0)
        return;
    // ClearAndSelect drops any marking of several fields, as a plain click would.
    ListBoxFelder->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void FormularDesigner::feldGewechselt(QListWidgetItem* current) {
    // The panel's values belong to the old `m_feldCode`, so they must be stored before the code is
    // replaced.
    platzierungSpeichern();
    // A null item, as after clearing the list, gives code 0, and the panel is emptied.
    m_feldCode = current ? current->data(kCodeRole).toInt() : 0;
    platzierungZeigen();
}

// Only the selection changes; the current item, and with it the panel, stays as it is.
void FormularDesigner::alleMarkieren() {
    for (int row = 0; row < ListBoxFelder->count(); ++row) {
        QListWidgetItem* item = ListBoxFelder->item(row);
        if (item->data(kCodeRole).toInt() != 0)
            item->setSelected(true);
    }
}

void FormularDesigner::platzierungZeigen() {
    m_platzierung->zeigen(m_feldCode, m_layout, m_kopien.klasse);
}

void FormularDesigner::platzierungSpeichern() {
    // With code 0 the panel shows no field, so there is nothing to store.
    if (m_feldCode != 0)
        m_platzierung->speichern(m_layout, FeldVerzeichnis::text(m_verzeichnis, m_feldCode));
}

void FormularDesigner::nutzungGeklickt() {
    // The rules that tie fields together take effect at once, so the
    // directory always shows what is stored.
    platzierungSpeichern();
    platzierungZeigen();
}

// ---------------------------------------------------------------- files

void FormularDesigner::dateiZeigen() {
    // Only the file name is shown: a path ending in "zeugnis.kpf" gives "(Werte aus:
    // zeugnis.kpf)". An empty path clears the label.
    LabelDatei->setText(m_pfad.isEmpty() ? QString()
                                         : QStringLiteral("(Werte aus: ") +
                                               QFileInfo(m_pfad).fileName() + QLatin1Char(')'));
}

bool FormularDesigner::laden(const QString& path) {
    if (path.isEmpty())
        return false;
    KpfFile::ReadResult read;
    {
        // The wait cursor covers only the read itself, so it is gone before any message box
        // appears.
        Hourglass hourglass;
        read = KpfFile::read(path);
    }
    // On failure `m_layout`, the path and the changed flag stay untouched; an empty path returns
    // false without any message.
    if (!read.layout) {
        if (read.message)
            m_env.prompter->show(*read.message);
        return false;
    }
    m_layout = *read.layout;
    m_geaendert = false;
    m_pfad = path;
    // The class folder records the file, so the next `oeffnen()` loads it again.
    m_kopien.klasse.Daten.FormularDatei = path;
    verzeichnisAufbauen();
    dateiZeigen();
    // A loaded layout brings its own spacing and margins, which the window puts into its spin
    // boxes.
    emit abstaendeNeu();
    return true;
}

bool FormularDesigner::speichern(const QString& path) {
    if (path.isEmpty())
        return false;
    // A path longer than `Breite::Pfad` characters is refused before anything is written.
    if (path.size() > Breite::Pfad) {
        m_env.prompter->show(DruckfensterMeldungen::pfadZuLang());
        return false;
    }
    platzierungSpeichern();
    KpfFile::WriteResult written;
    {
        Hourglass hourglass;
        written = KpfFile::write(path, m_layout);
    }
    if (!written.written) {
        if (written.message)
            m_env.prompter->show(*written.message);
        return false;
    }
    m_geaendert = false;
    m_pfad = path;
    m_kopien.klasse.Daten.FormularDatei = path;
    dateiZeigen();
    return true;
}

bool FormularDesigner::speichernUnter() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Positionen der Felder speichern");
    request.filter = fileFilter();
    request.defaultSuffix = QStringLiteral("kpf");
    request.mustExist = false;
    request.askOverwrite = true;
    request.startDirectory = m_env.settingsDir;
    // The proposed name is the file name of `m_pfad`, offered in the settings folder; a cancelled
    // dialog returns false.
    request.proposedName = QFileInfo(m_pfad).fileName();
    const QString path = m_env.prompter->saveFile(request);
    return !path.isEmpty() && speichern(path);
}

// Returns false only for Cancel or a failed save; No returns true, and the caller goes on without
// saving.
bool FormularDesigner::fragenUndSichern(const Message& question) {
    const Prompter::Answer answer = m_env.prompter->show(
        question, Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer == Prompter::Answer::Cancel)
        return false;
    if (answer != Prompter::Answer::Yes)
        return true;
    // An existing file is overwritten without a dialog; an empty path, or one whose file is gone,
    // goes through the save dialog.
    if (!m_pfad.isEmpty() && QFileInfo::exists(m_pfad))
        return speichern(m_pfad);
    return speichernUnter();
}

bool FormularDesigner::aenderungenSichern() {
    // An unchanged layout returns true without asking.
    return !m_geaendert || fragenUndSichern(DruckfensterMeldungen::layoutGeaendert());
}

void FormularDesigner::speichernGeklickt() {
    platzierungSpeichern();
    // Always asks for a file name, even when `m_pfad` names an existing file.
    speichernUnter();
}

void FormularDesigner::oeffnenGeklickt() {
    platzierungSpeichern();
    // Cancel in the question, or a failed save, ends here and the current layout stays.
    if (m_geaendert && !fragenUndSichern(DruckfensterMeldungen::altesFormularSpeichern()))
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Positionen der Felder laden");
    request.filter = fileFilter();
    request.defaultSuffix = QStringLiteral("kpf");
    request.mustExist = true;
    const QFileInfo current(m_pfad);
    // Starts in the folder of the current file if it exists, otherwise in the settings folder.
    request.startDirectory =
        !m_pfad.isEmpty() && current.exists() ? current.absolutePath() : m_env.settingsDir;
    const QString path = m_env.prompter->openFile(request);
    // A failed load keeps the current layout and shows the reader's message.
    if (!path.isEmpty())
        laden(path);
}

void FormularDesigner::neu() {
    platzierungSpeichern();
    // For a changed layout, No discards the changes, while Cancel or a cancelled or failed save
    // keeps the old form.
    if (m_geaendert) {
        const Prompter::Answer answer = m_env.prompter->ask(
            Message::Kind::Confirmation,
            QStringLiteral("Die Änderungen der alten Feldpositionen speichern ?"),
            Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
        if (answer == Prompter::Answer::Cancel)
            return;
        if (answer == Prompter::Answer::Yes && !speichernUnter())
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
    m_layout.setDefaults(m_sonstigeSchrift());
    m_pfad = KpfFile::proposedFileName(m_env.settingsDir);
    // A new form counts as unsaved, so closing asks about it even when no field was measured.
    m_geaendert = true;
    verzeichnisAufbauen();
    dateiZeigen();
}

// ---------------------------------------------------------------- prints

std::optional<qint32> FormularDesigner::farbeWaehlen(const QString& title) {
    // The dialog starts with the last colour chosen, and that choice is kept for both test prints;
    // Cancel keeps the old colour.
    const std::optional<QColor> colour =
        m_env.prompter->colour(WindowsColor::toQColor(m_farbeMesslinien), title);
    if (!colour)
        return std::nullopt;
    m_farbeMesslinien = WindowsColor::fromQColor(*colour);
    return m_farbeMesslinien;
}

void FormularDesigner::messlinien() {
    const Message frage = Messliniendruck::frage();
    if (m_env.prompter->ask(frage.kind, frage.text,
                            Prompter::Button::Ok | Prompter::Button::Cancel) !=
        Prompter::Answer::Ok)
        return;
    const std::optional<qint32> farbe =
        farbeWaehlen(QStringLiteral("Farbe der Orientierungslinien"));
    if (!farbe)
        return;
    std::optional<Message> failure;
    {
        Hourglass hourglass;
        // The measuring lines do not use the layout, so nothing is stored first.
        failure = Messliniendruck::drucken(m_env.drucker->drucker(), *farbe);
    }
    if (failure)
        m_env.prompter->show(*failure);
}

void FormularDesigner::kontrolldruck() {
    // The check print reads `m_layout`, so the field on screen must be stored before it.
    platzierungSpeichern();
    const Message frage = Kontrolldruck::frage();
    if (m_env.prompter->ask(frage.kind, frage.text,
                            Prompter::Button::Ok | Prompter::Button::Cancel) !=
        Prompter::Answer::Ok)
        return;
    const std::optional<qint32> farbe =
        farbeWaehlen(QStringLiteral("Farbe der Kontroll-Koordinaten"));
    if (!farbe)
        return;
    std::optional<Message> failure;
    {
        Hourglass hourglass;
        // The check print gets the directory's codes as well as the layout and the class data.
        failure = Kontrolldruck::drucken(m_env.drucker->drucker(), m_layout, m_kopien.klasse.Daten,
                                         FeldVerzeichnis::codes(m_verzeichnis), *farbe);
    }
    if (failure)
        m_env.prompter->show(*failure);
}

// ---------------------------------------------------------------- dialogs

void FormularDesigner::korrektur() {
    platzierungSpeichern();
    QList<int> markiert;
    // Entries with code 0 are skipped, so only real fields are marked for moving.
    for (QListWidgetItem* item : ListBoxFelder->selectedItems()) {
        const int code = item->data(kCodeRole).toInt();
        if (code != 0)
            markiert << code;
    }
    // The marks are written into `m_layout` itself before the dialog sees it.
    Korrektur::markierungenSetzen(m_layout, FeldVerzeichnis::codes(m_verzeichnis), markiert);
    TKorrekturDlg dialog(m_layout, m_env.hilfe, window());
    // Cancel, or acceptance without any difference from the current layout, leaves the layout and
    // the changed flag alone.
    if (dialog.exec() == QDialog::Accepted && !(dialog.layout() == m_layout)) {
        m_layout = dialog.layout();
        markieren();
        // The corrected layout may bring other spacing and margins for the window's spin boxes.
        emit abstaendeNeu();
    }
    // Shown again in every case, so the panel shows the stored values of the current field.
    platzierungZeigen();
}

void FormularDesigner::freieFelder() {
    platzierungSpeichern();
    TFreieFelderDlg dialog(FreieFelderEingabe::ausLayout(m_layout), m_sonstigeSchrift(),
                           *m_env.prompter, m_env.hilfe, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // When the entries are refused, the message is shown and the directory stays as it is.
    if (const auto refusal = FreieFelderEingabe::uebernehmen(m_layout, dialog.felder())) {
        m_env.prompter->show(*refusal);
        return;
    }
    // The free fields are read from the layout, so the directory is rebuilt; this makes the name
    // field current again.
    verzeichnisAufbauen();
    markieren();
}

void FormularDesigner::autoformat() {
    platzierungSpeichern();
    const KlassenDaten& daten = m_kopien.klasse.Daten;
    // This runs before the dialog and changes `m_layout` even when the dialog is then cancelled.
    AutoZensuren::aktiveFaecherEinschalten(m_layout, daten);
    // Subjects are numbered from 1, so number 1 gives the name of the first entry of `Faecher`.
    const auto fach = [&daten](int n) {
        return daten.Faecher.at(size_t(n - 1)).FachName;
    };
    TAutoZensurenDlg dialog(m_layout, fach(AutoZensuren::obenLinks(m_layout)),
                            fach(AutoZensuren::untenRechts(m_layout)), *m_env.prompter, m_env.hilfe,
                            window());
    if (dialog.exec() == QDialog::Accepted) {
        m_layout = dialog.layout();
        markieren();
    }
    // The panel is redrawn whether or not the dialog was accepted.
    platzierungZeigen();
}
