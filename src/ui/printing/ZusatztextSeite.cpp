/*
 * Edits the extra text printed under the reports in a plain text box that refuses, as they are
 * typed, the characters EingabeFilter does not let through, and shows a character count. oeffnen
 * fills the box from the file that applies to the class. laden and speichernUnter go through the
 * prompter's file dialogs and, on success, hand the path to dateiUebernehmen, which writes it into
 * the class data and the settings of the shared DruckKopien. m_geaendert records unsaved edits,
 * while m_fuellt is raised around fills done by the code itself so they do not count as edits.
 */
#include "ui/printing/ZusatztextSeite.h"

#include "core/classfolder/EingabeFilter.h"
#include "core/common/Eingabedatei.h"
#include "core/print/Druckauftrag.h"
#include "core/print/DruckfensterMeldungen.h"
#include "core/print/ZusatztextDatei.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Named.h"
#include "ui/shell/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Text files first, then all files, in the filter form the prompter's file requests take; loading
// and saving share it.
QString textFilter() {
    return QStringLiteral("Textdatei|*.txt|Alle|*.*");
}

} // namespace

ZusatztextSeite::ZusatztextSeite(const DruckUmgebung& umgebung, DruckKopien& kopien,
                                 QWidget* parent)
    : QWidget(parent)
    , m_env(umgebung)
    , m_kopien(kopien) {
    MemoZusatz = named(new QPlainTextEdit(this), "MemoZusatz");
    B_TextNeu = named(new QPushButton(QStringLiteral("&Neu"), this), "B_TextNeu");
    B_TextLaden = named(new QPushButton(QStringLiteral("Text &laden"), this), "B_TextLaden");
    B_TextSpeichern =
        named(new QPushButton(QStringLiteral("Text &speichern"), this), "B_TextSpeichern");
    // None of the three may become a default button that fires on Enter.
    for (QPushButton* b : {B_TextNeu, B_TextLaden, B_TextSpeichern})
        b->setAutoDefault(false);
    LabelZusatzDatei = named(new QLabel(this), "LabelZusatzDatei");
    LabelZeichen = named(new QLabel(this), "LabelZeichen");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(B_TextNeu);
    buttons->addWidget(B_TextLaden);
    buttons->addWidget(B_TextSpeichern);
    buttons->addStretch();
    buttons->addWidget(LabelZeichen);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Datei:"), this));
    file->addWidget(LabelZusatzDatei, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Zusätzlichen Text unter das Zeugnis drucken    "), this));
    layout->addWidget(MemoZusatz, 1);
    layout->addLayout(buttons);
    layout->addLayout(file);

    connect(MemoZusatz, &QPlainTextEdit::textChanged, this, &ZusatztextSeite::textGeaendert);
    connect(B_TextNeu, &QPushButton::clicked, this, &ZusatztextSeite::neu);
    connect(B_TextLaden, &QPushButton::clicked, this, &ZusatztextSeite::laden);
    // The lambda drops the bool that speichernUnter returns.
    connect(B_TextSpeichern, &QPushButton::clicked, this, [this] { speichernUnter(); });
}

QString ZusatztextSeite::text() const {
    return MemoZusatz->toPlainText();
}

// Runs on every change of the box, including the ones the code makes itself; m_fuellt decides
// whether the change counts as an edit.
void ZusatztextSeite::textGeaendert() {
    QString refused;
    const QString text = MemoZusatz->toPlainText();
    const QString allowed = EingabeFilter::filtern(text, &refused);
    if (allowed != text) {
        // What the stored text cannot hold is refused as it is typed.
        QTextCursor cursor = MemoZusatz->textCursor();
        // The new cursor position is the length of the filtered text before the old cursor, so the
        // cursor stays behind the same character: at 5 with one refused character before it, it
        // moves to 4.
        const int position = int(EingabeFilter::filtern(text.left(cursor.position())).size());
        // Without the blocker, setPlainText would emit textChanged again and re-enter this method.
        const QSignalBlocker block(MemoZusatz);
        MemoZusatz->setPlainText(allowed);
        cursor = MemoZusatz->textCursor();
        cursor.setPosition(position);
        MemoZusatz->setTextCursor(cursor);
    }
    if (!m_fuellt)
        m_geaendert = true;
    QString count = QString::number(allowed.size()) + QStringLiteral(" Zeichen");
    if (!refused.isEmpty())
        count += QStringLiteral("   ") + EingabeFilter::hinweis(refused);
    LabelZeichen->setText(count);
}

void ZusatztextSeite::dateiZeigen() {
    // A path whose file no longer exists is shown the same way as no path.
    LabelZusatzDatei->setText(!m_pfad.isEmpty() && QFileInfo::exists(m_pfad)
                                  ? m_pfad
                                  : QStringLiteral("Keine Datei geöffnet"));
}

void ZusatztextSeite::oeffnen() {
    KlassenDaten& daten = m_kopien.klasse.Daten;
    // The class data takes the path only when it fits within Breite::Pfad, but m_pfad takes it
    // either way.
    const QString pfad = zusatztextDateiFuer(daten, m_kopien.settings);
    // The text of the settings becomes the text of this class.
    if (pfad != daten.ZusatztextDatei && pfad.size() <= Breite::Pfad)
        daten.ZusatztextDatei = pfad;
    m_pfad = pfad;
    // m_fuellt is raised before clear, because clear and setPlainText emit textChanged and would
    // otherwise mark the fresh text as changed.
    m_fuellt = true;
    MemoZusatz->clear();
    // A missing file leaves the box empty; a file that cannot be read shows the reader's message
    // and also leaves it empty.
    if (Eingabedatei::vorhanden(pfad)) {
        const ZusatztextDatei::Gelesen gelesen = ZusatztextDatei::lesen(pfad);
        if (gelesen.dokument)
            MemoZusatz->setPlainText(*gelesen.dokument);
        else if (gelesen.meldung)
            m_env.prompter->show(*gelesen.meldung);
    }
    m_fuellt = false;
    m_geaendert = false;
    dateiZeigen();
}

void ZusatztextSeite::neu() {
    // Clearing an already empty box is skipped, because clear would emit textChanged and mark the
    // text as changed with nothing to save. neu keeps m_pfad, so a later save proposes the same
    // file.
    if (!MemoZusatz->toPlainText().isEmpty())
        MemoZusatz->clear();
}

bool ZusatztextSeite::aenderungenSichern() {
    if (!m_geaendert)
        return true;
    // Yes saves and answers whether saving succeeded; No drops the changes and answers true;
    // Cancel answers false.
    const Prompter::Answer answer = m_env.prompter->show(
        DruckfensterMeldungen::zusatztextGeaendert(),
        Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer == Prompter::Answer::Cancel)
        return false;
    return answer != Prompter::Answer::Yes || speichernUnter();
}

void ZusatztextSeite::laden() {
    // Loading replaces the text: unsaved changes are offered for saving first.
    if (!aenderungenSichern())
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zusatztext laden");
    request.filter = textFilter();
    request.defaultSuffix = QStringLiteral("txt");
    request.mustExist = true;
    const QFileInfo current(m_pfad);
    // The dialog starts in the folder of the current file while that folder exists, otherwise in
    // the settings folder; with no current file the proposed name is empty.
    request.startDirectory = !m_pfad.isEmpty() && current.absoluteDir().exists()
                                 ? current.absolutePath()
                                 : m_env.settingsDir;
    request.proposedName = current.fileName();
    const QString path = m_env.prompter->openFile(request);
    if (path.isEmpty())
        return;
    // A path longer than Breite::Pfad could not be kept in the class data, so it is refused before
    // the file is read.
    if (path.size() > Breite::Pfad) {
        m_env.prompter->show(DruckfensterMeldungen::pfadZuLang());
        return;
    }
    const ZusatztextDatei::Gelesen gelesen = ZusatztextDatei::lesen(path);
    // On a failed read, both the box and the current file keep their state.
    if (!gelesen.dokument) {
        if (gelesen.meldung)
            m_env.prompter->show(*gelesen.meldung);
        return;
    }
    m_fuellt = true;
    MemoZusatz->setPlainText(*gelesen.dokument);
    m_fuellt = false;
    m_geaendert = false;
    dateiUebernehmen(path);
}

bool ZusatztextSeite::speichernUnter() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zusatztext speichern");
    request.filter = textFilter();
    request.defaultSuffix = QStringLiteral("txt");
    request.mustExist = false;
    request.askOverwrite = true;
    const QFileInfo current(m_pfad);
    request.startDirectory = !m_pfad.isEmpty() && current.absoluteDir().exists()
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
    std::optional<Message> failure;
    {
        // The hourglass lives only in this block, so it is gone before any message about a failure
        // appears.
        Hourglass hourglass;
        failure = ZusatztextDatei::schreiben(MemoZusatz->toPlainText(), path).meldung;
    }
    if (failure) {
        m_env.prompter->show(*failure);
        return false;
    }
    m_geaendert = false;
    dateiUebernehmen(path);
    return true;
}

void ZusatztextSeite::dateiUebernehmen(const QString& path) {
    m_pfad = path;
    // The path goes to three places: this page, the class data and the settings copy. Both callers
    // have already checked it against Breite::Pfad.
    m_kopien.klasse.Daten.ZusatztextDatei = path;
    m_kopien.settings.setExtraTextFile(path);
    dateiZeigen();
}
