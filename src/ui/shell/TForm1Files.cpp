// TForm1: the file commands of class folders, and reading and writing a
// folder into the window.
#include "ui/shell/TForm1.h"

#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/SaveAsName.h"
#include "core/common/Waiter.h"
#include "core/settings/SettingsDirectory.h"
#include "core/shell/StartMessages.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

const QString kFilter = QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*");
const QString kSuffix = QStringLiteral("zkd");

} // namespace

void TForm1::clearWindowTexts() {
    clearPupilControls();
    Label3->clear();
}

// Asks the save question when the folder was changed. False when the
// teacher cancelled (the cancel mark is then set).
bool TForm1::askSaveFolder(bool openQuestion) {
    StorePupil();
    if (!m_mappe.Geaendert)
        return true;
    const Message question =
        openQuestion ? StartMessages::openSaveQuestion() : StartMessages::saveFolderQuestion();
    switch (m_env.prompter->ask(question.kind, question.text,
                                Prompter::Button::Yes | Prompter::Button::No |
                                    Prompter::Button::Cancel)) {
    case Prompter::Answer::Yes:
        if (!Klassespeichern1Click()) {
            m_cancelMark = true;
            return false;
        }
        return true;
    case Prompter::Answer::No:
        return true;
    default:
        m_cancelMark = true;
        return false;
    }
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
        m_vorlage = TKlasse();
        m_hasVorlage = false;
        showFolderFileInStatus(QString());
        resetUndoHistory();
        bool aktiv = false;
        for (quint8 a : m_mappe.Klasse.Daten.AbschnittAktiv)
            aktiv = aktiv || a;
        if (aktiv) {
            m_mappe.Klasse.Daten.NeuAngelegt = 1;
            m_settings.setPrintOption(PrintOption::TestPrint, true);
            refreshWindow();
            importSectionLists();
            Klassespeichernunter1Click();
            m_mappe.Geaendert = true;
            m_settings.setBackupCounter(0);
            if (!m_bibliothek.DateiName.isEmpty() && QFileInfo::exists(m_bibliothek.DateiName))
                writeLibrary(m_bibliothek.DateiName);
        } else {
            const QString cr(kCR);
            m_env.prompter->ask(
                Message::Kind::Information,
                QStringLiteral("Es wurden keine Überschriften vergeben.") + cr + cr +
                    QStringLiteral(
                        "Bitte wählen Sie \"Bearbeiten|Zeugnismappe Grundeinstellungen\" "
                        "und ") +
                    cr +
                    QStringLiteral("tragen Sie bei den Bewertungsabschnitten mindestens eine "
                                   "Überschrift ein."),
                Prompter::Button::Ok);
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
    Prompter::FileRequest request;
    request.title = QStringLiteral("Eine Zeugnismappe öffnen...");
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory =
        m_mappe.Verzeichnis.isEmpty() ? m_settings.lastFolderDir() : m_mappe.Verzeichnis;
    request.mustExist = true;
    const QString path = m_env.prompter->openFile(request);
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

    Prompter::FileRequest request;
    request.title = QStringLiteral("Bitte geben Sie dieser Zeugnismappe einen Namen...");
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory =
        m_mappe.Verzeichnis.isEmpty() ? m_settings.lastFolderDir() : m_mappe.Verzeichnis;
    request.proposedName = QFileInfo(m_mappe.DateiName).fileName();
    request.mustExist = false;
    request.askOverwrite = true;
    const QString path = m_env.prompter->saveFile(request);
    if (path.isEmpty()) {
        m_cancelMark = true;
        return false;
    }
    return writeFolder(path);
}

void TForm1::Klassespeichernunter1Click() {
    StorePupil();
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zeugnismappe unter neuem Namen speichern...");
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    request.startDirectory =
        m_mappe.Verzeichnis.isEmpty() ? m_settings.lastFolderDir() : m_mappe.Verzeichnis;
    request.proposedName = vorgeschlagenerName(m_mappe.Klasse.Daten);
    request.mustExist = false;
    request.askOverwrite = true;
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
    m_mappe.Geaendert = false;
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
        KlasseFile::lesen(path, m_startPassword,
                          [this](const QString& line) { return m_env.prompter->password(line); });
    if (result.message)
        m_env.prompter->show(*result.message);
    // A foreign, protected or damaged file leaves the open folder as it was.
    if (result.status != KlasseFile::Status::Ok)
        return false;

    clearWindowTexts();
    m_mappe.Klasse = result.klasse;
    m_mappe.Geaendert = false;
    m_vorlage = TKlasse();
    m_hasVorlage = false;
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
    m_hasVorlage = false;
    m_vorlage = TKlasse();
    const QString path = m_mappe.Klasse.Daten.VorlageDatei;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        const KlasseFile::LeseErgebnis result =
            KlasseFile::lesen(path, m_startPassword, [this](const QString& line) {
                return m_env.prompter->password(line);
            });
        if (result.message)
            m_env.prompter->show(*result.message);
        if (result.status == KlasseFile::Status::Ok) {
            m_vorlage = result.klasse;
            m_hasVorlage = true;
        }
    }
    UpdateEditState();
}
