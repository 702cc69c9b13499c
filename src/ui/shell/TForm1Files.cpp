// TForm1: the file commands of class folders, and reading and writing a
// folder into the window.
#include "ui/shell/TForm1.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/SaveAsName.h"
#include "core/common/Waiter.h"
#include "core/settings/SettingsDirectory.h"
#include "core/shell/StartMessages.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

const QString kFilter = QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*");
const QString kSuffix = QStringLiteral("zkd");

Prompter::FileRequest folderRequest(const QString& title, const QString& directory) {
    Prompter::FileRequest request;
    request.title = title;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory = directory;
    return request;
}

} // namespace

// Folders are chosen where the open one lies, else where the last one lay.
QString TForm1::folderDirectory() const {
    return m_mappe.Verzeichnis.isEmpty() ? m_settings.lastFolderDir() : m_mappe.Verzeichnis;
}

void TForm1::clearWindowTexts() {
    clearPupilControls();
    Label3->clear();
}

// The save question of a changed document: Yes runs `save`, No goes on,
// Cancel sets the cancel mark. False when the command is to stop.
bool TForm1::askSaveQuestion(const Message& question, const std::function<bool()>& save) {
    switch (m_env.prompter->show(question, Prompter::Button::Yes | Prompter::Button::No |
                                               Prompter::Button::Cancel)) {
    case Prompter::Answer::Yes:
        return save();
    case Prompter::Answer::No:
        return true;
    default:
        m_cancelMark = true;
        return false;
    }
}

// Asks the save question when the folder was changed. False when the
// teacher cancelled or the folder was not saved (the cancel mark is then set).
bool TForm1::askSaveFolder(bool openQuestion) {
    StorePupil();
    if (!m_mappe.Geaendert)
        return true;
    return askSaveQuestion(openQuestion ? StartMessages::openSaveQuestion()
                                        : StartMessages::saveFolderQuestion(),
                           [this] {
                               if (Klassespeichern1Click())
                                   return true;
                               m_cancelMark = true;
                               return false;
                           });
}

void TForm1::M_NeueKlasseClick() {
    m_cancelMark = false;
    if (!askSaveFolder(false))
        return;
    exportSectionLists();

    TKlasse neu;
    neu.reset();
    // The basic-settings dialog fills the new folder.
    const bool accepted =
        runGrundeinstellungen ? runGrundeinstellungen(neu, true) : einrichtenNeu(neu);
    if (accepted) {
        m_settings.setBasicSettingsStartPage(1);
        m_mappe.Klasse = neu;
        m_mappe.DateiName.clear();
        m_sitzung.clearVorlage();
        showFolderFileInStatus(QString());
        resetUndoHistory();
        if (Einrichten::einAbschnittAktiv(m_mappe.Klasse.Daten)) {
            m_mappe.Klasse.Daten.NeuAngelegt = 1;
            m_settings.setPrintOption(PrintOption::TestPrint, true);
            refreshWindow();
            importSectionLists();
            Klassespeichernunter1Click();
            m_sitzung.setMappeGeaendert(true);
            m_settings.setBackupCounter(0);
            if (!m_bibliothek.DateiName.isEmpty() && QFileInfo::exists(m_bibliothek.DateiName))
                writeLibrary(m_bibliothek.DateiName);
        } else {
            m_env.prompter->show(Einrichten::keineUeberschriften());
            setFolderState(false);
        }
    }
    readVorlage();
    refreshWindow();
}

void TForm1::Klasseffnen1Click() {
    m_cancelMark = false;
    if (!askSaveFolder(true))
        return;
    exportSectionLists();
    const QString path = m_env.prompter->openFile(
        folderRequest(QStringLiteral("Eine Zeugnismappe öffnen..."), folderDirectory()));
    if (path.isEmpty())
        return;
    readFolder(path);
    readVorlage();
}

bool TForm1::Klassespeichern1Click() {
    if (m_mappe.DateiName.isEmpty())
        m_mappe.DateiName = unbekannterName();
    if (QFileInfo(m_mappe.DateiName).isFile())
        return writeFolder(m_mappe.DateiName);

    Prompter::FileRequest request = folderRequest(
        QStringLiteral("Bitte geben Sie dieser Zeugnismappe einen Namen..."), folderDirectory());
    request.proposedName = QFileInfo(m_mappe.DateiName).fileName();
    request.mustExist = false;
    const QString path = m_env.prompter->saveFile(request);
    if (path.isEmpty()) {
        m_cancelMark = true;
        return false;
    }
    return writeFolder(path);
}

void TForm1::Klassespeichernunter1Click() {
    StorePupil();
    Prompter::FileRequest request = folderRequest(
        QStringLiteral("Zeugnismappe unter neuem Namen speichern..."), folderDirectory());
    request.proposedName = vorgeschlagenerName(m_mappe.Klasse.Daten);
    request.mustExist = false;
    const QString path = m_env.prompter->saveFile(request);
    if (path.isEmpty())
        return;
    writeFolder(path);
}

void TForm1::SpeedButton4Click() {
    Hourglass hourglass;
    Klassespeichern1Click();
    // A moment for the teacher to see that it was saved; the window keeps working.
    m_env.waiter->wait(2000);
}

bool TForm1::writeFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    Hourglass hourglass;
    StorePupil();
    // The list is built from the model again; the pupil shown stays shown.
    rebuildClassList(m_currentSlot);
    exportSectionLists();

    QString target = path;
    if (QFileInfo(target).suffix().isEmpty() && !QFileInfo::exists(target))
        target += QStringLiteral(".") + kSuffix;
    KlasseFile::SchreibOptionen optionen;
    if (m_settings.foldersWithPassword() && !m_settings.passwordValue().isEmpty())
        optionen.passwort = m_settings.passwordValue();
    optionen.namensFolge = namensFolge();
    const KlasseFile::SchreibErgebnis result =
        KlasseFile::schreiben(m_mappe.Klasse, target, optionen);
    if (result.message)
        m_env.prompter->show(*result.message);
    if (result.status != KlasseFile::Status::Ok)
        return false;

    m_mappe.DateiName = QFileInfo(target).absoluteFilePath();
    m_mappe.Verzeichnis = QFileInfo(target).absolutePath();
    m_sitzung.setMappeGeaendert(false);
    m_settings.setLastFolderFile(m_mappe.DateiName);
    m_settings.setLastFolderDir(m_mappe.Verzeichnis);
    showFolderFileInStatus(m_mappe.DateiName);
    return true;
}

bool TForm1::readFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    Hourglass hourglass;
    KlasseFile::LeseErgebnis result =
        KlasseFile::lesen(path, m_sitzung.startPassword(),
                          [this](const QString& line) { return m_env.prompter->password(line); });
    if (result.message)
        m_env.prompter->show(*result.message);
    // A foreign, protected or damaged file leaves the open folder as it was.
    if (result.status != KlasseFile::Status::Ok)
        return false;

    clearWindowTexts();
    m_mappe.Klasse = result.klasse;
    m_sitzung.setMappeGeaendert(false);
    m_sitzung.clearVorlage();
    resetUndoHistory();
    m_shownSlot = 0;
    m_currentSlot = 0;
    const QFileInfo info(path);
    m_mappe.DateiName = info.absoluteFilePath();
    m_mappe.Verzeichnis = info.absolutePath();
    m_settings.setLastFolderFile(m_mappe.DateiName);
    m_settings.setLastFolderDir(m_mappe.Verzeichnis);
    showFolderFileInStatus(m_mappe.DateiName);
    refreshWindow();
    // The section lists travel with the folder's headings.
    importSectionLists();
    return true;
}

void TForm1::readVorlage() {
    m_sitzung.clearVorlage();
    const QString path = m_mappe.Klasse.Daten.VorlageDatei;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        const KlasseFile::LeseErgebnis result =
            KlasseFile::lesen(path, m_sitzung.startPassword(), [this](const QString& line) {
                return m_env.prompter->password(line);
            });
        if (result.message)
            m_env.prompter->show(*result.message);
        if (result.status == KlasseFile::Status::Ok) {
            m_sitzung.setVorlage(result.klasse);
        }
    }
    UpdateEditState();
}
