// TForm1: the library's file commands of the menu "&Textbausteine" and the
// section list files that carry the lists of a folder's sections.
#include "ui/shell/TForm1.h"

#include "core/settings/SettingsDirectory.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {

const QString kFilter = QStringLiteral("Textbausteine|*.zbs|Alle|*.*");
const QString kSuffix = QStringLiteral("zbs");

} // namespace

QString TForm1::libraryDirectory() const {
    if (!m_bibliothek.Verzeichnis.isEmpty())
        return m_bibliothek.Verzeichnis;
    if (!m_settings.lastBausteinDir().isEmpty())
        return m_settings.lastBausteinDir();
    return SettingsDirectory::path();
}

bool TForm1::readLibrary(const QString& path) {
    if (path.isEmpty()) {
        refillBlockLists();
        return false;
    }
    bool ok = false;
    {
        Hourglass hourglass;
        const BausteinFile::WriteResult result = BausteinFile::open(m_bibliothek, path);
        if (result.message)
            m_env.prompter->show(*result.message);
        ok = result.ok;
    }
    if (ok) {
        // The slots hold other blocks now.
        m_listen.laufzeitMarkenVergessen();
        showLibraryFileInStatus(m_bibliothek.DateiName);
    }
    fillBlockListAfterRead();
    return ok;
}

void TForm1::fillBlockListAfterRead() {
    refillBlockLists();
    m_activeList = ListBox1;
    if (ListBox1->count() > 0) {
        {
            const QSignalBlocker blocker(ListBox1);
            ListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        }
        {
            const QSignalBlocker blocker(ListBox3);
            ListBox3->clearSelection();
        }
        showSelectedBlock();
    }
    updateBlockCommandStates();
}

bool TForm1::writeLibrary(const QString& path) {
    Hourglass hourglass;
    const BausteinFile::WriteResult result = BausteinFile::save(m_bibliothek, path, 0, true);
    if (result.message)
        m_env.prompter->show(*result.message);
    if (result.ok) {
        showLibraryFileInStatus(m_bibliothek.DateiName);
        m_settings.setLastBausteinFile(m_bibliothek.DateiName);
        m_settings.setLastBausteinDir(m_bibliothek.Verzeichnis);
    }
    return result.ok;
}

QString TForm1::askLibraryFileName(const QString& title) {
    Prompter::FileRequest request;
    request.title = title;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory = libraryDirectory();
    request.proposedName = BausteinFile::vorgeschlagenerName(request.startDirectory);
    request.mustExist = false;
    request.askOverwrite = true;
    QString path = m_env.prompter->saveFile(request);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QStringLiteral(".") + kSuffix;
    return path;
}

// The save question before the library is replaced. False when the command
// is to stop: cancelled, or the library was not saved.
bool TForm1::askLibrarySave(bool mitHilfe) {
    if (!m_bibliothek.Geaendert)
        return true;
    // A library that could not be saved is not thrown away.
    return askSaveQuestion(BausteinFile::aenderungenSpeichernFrage(mitHilfe),
                           [this] { return M_SpeicherBausteinClick(); });
}

void TForm1::Neu1Click() {
    m_cancelMark = false;
    m_composing = false;
    if (!askLibrarySave(true))
        return;
    m_bibliothek.Feld.reset();
    m_listen.laufzeitMarkenVergessen();
    // The new library has no file yet: a later save must not write it over
    // the file of the old one.
    m_bibliothek.DateiName.clear();
    m_sitzung.setBibliothekGeaendert(false);
    showLibraryFileInStatus(QString());
    {
        const QSignalBlocker b1(ListBox1);
        const QSignalBlocker b3(ListBox3);
        const QSignalBlocker b4(ListBox4);
        ListBox1->clear();
        ListBox3->clear();
        ListBox4->clear();
    }
    MemoX->setRecordText(QString());
    m_activeList = ListBox1;
    refillBlockLists();
    Speichernunter1Click();
}

void TForm1::ffnen1Click() {
    m_cancelMark = false;
    if (!askLibrarySave(false))
        return;
    Prompter::FileRequest request;
    request.title = BausteinFile::kTitelOeffnen;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory = libraryDirectory();
    request.mustExist = true;
    const QString path = m_env.prompter->openFile(request);
    if (path.isEmpty())
        return;
    m_composing = false;
    readLibrary(path);
}

bool TForm1::M_SpeicherBausteinClick() {
    exportSectionLists();
    if (!m_bibliothek.DateiName.isEmpty() && QFileInfo(m_bibliothek.DateiName).isFile())
        return writeLibrary(m_bibliothek.DateiName);
    const QString path = askLibraryFileName(BausteinFile::kTitelOhneNamen);
    if (path.isEmpty()) {
        m_cancelMark = true;
        return false;
    }
    return writeLibrary(path);
}

void TForm1::Speichernunter1Click() {
    const QString path = askLibraryFileName(BausteinFile::kTitelSpeichernUnter);
    if (path.isEmpty())
        return;
    writeLibrary(path);
}

// --- Section list files ---

void TForm1::exportSectionLists() {
    // Without an open folder there are no headings to write lists for.
    if (!m_sitzung.hasFolder())
        return;
    const QList<Message> fehler =
        Fachlisten::exportieren(m_bibliothek.Feld, m_mappe.Klasse.Daten, SettingsDirectory::path());
    for (const Message& message : fehler)
        m_env.prompter->show(message);
}

void TForm1::importSectionLists() {
    m_bibliothek.Feld.markenLoeschen();
    const Fachlisten::ImportErgebnis ergebnis = Fachlisten::importieren(
        m_bibliothek.Feld, m_mappe.Klasse.Daten, SettingsDirectory::path(),
        [this](const Message& frage) {
            return m_env.prompter->show(frage, Prompter::Button::Yes | Prompter::Button::No) ==
                   Prompter::Answer::Yes;
        });
    if (ergebnis.geaendert)
        m_sitzung.setBibliothekGeaendert(true);
    refillBlockLists();
}

// The library's part of the closing sequence: the save question. The
// section list files are written only together with the folder or the
// library, so a teacher who declines to save keeps the lists on disk as they
// were (a stray "Sichtbare Fachliste entleeren" is undone by closing).
// False when the teacher cancelled or the library could not be saved.
bool TForm1::libraryClosingQuestion() {
    if (m_bibliothek.Geaendert)
        return askLibrarySave(false);
    return true;
}
