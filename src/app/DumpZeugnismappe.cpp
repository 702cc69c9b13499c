// --dump of a class folder (.zkd), also of the older unshifted layout.
#include "app/CommandLine.h"
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/KlasseJson.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"

#include <QFileInfo>

namespace {

const QString kMagic = QStringLiteral("KBW-Zeugnis V1.0");

bool olderLayout(QByteArrayView head) {
    return RecordReader(head).string(0, 25) == kMagic;
}

} // namespace

bool isZeugnismappe(const QString& path, QByteArrayView head) {
    // A file named .zkd is read by the folder reader even when its head is
    // foreign, so that the reader's own message explains what is wrong.
    return RecordReader(head).shiftedString(0, 25) == kMagic || olderLayout(head) ||
           QFileInfo(path).suffix().compare(QStringLiteral("zkd"), Qt::CaseInsensitive) == 0;
}

int dumpZeugnismappe(const QString& path, const QStringList& options) {
    const CliArguments parsed = parseCliArguments(options);
    if (!parsed.error.isEmpty() || !parsed.positional.isEmpty()) {
        cliError(parsed.error.isEmpty()
                     ? QStringLiteral("Unerwartetes Argument: %1").arg(parsed.positional.first())
                     : parsed.error);
        cliError(QStringLiteral("Aufruf: klassenpilot --dump DATEI [--password TEXT]"));
        return 2;
    }
    const std::optional<QString> password = parsed.password;
    bool asked = false;
    const KlasseFile::PasswortAbfrage answer = [&](const QString&) {
        asked = true;
        return password;
    };
    const QByteArray head =
        Eingabedatei::lesen(path, 26, Eingabedatei::Ueberlaenge::Abschneiden).daten;
    const KlasseFile::LeseErgebnis result = olderLayout(head)
                                                ? KlasseFile::lesenAlsVorlage(path, answer)
                                                : KlasseFile::lesen(path, QString(), answer);
    switch (result.status) {
    case KlasseFile::Status::Ok:
        cliOutput(KlasseJson::toText(KlasseJson::toJson(result.klasse, result.passwort)));
        return 0;
    case KlasseFile::Status::Cancelled:
        cliError(asked ? QStringLiteral("Die Datei %1 ist durch ein Passwort geschützt. Bitte "
                                        "mit --password TEXT aufrufen.")
                             .arg(path)
                       : QStringLiteral("Die Datei %1 wurde nicht gelesen.").arg(path));
        return 2;
    case KlasseFile::Status::Failed:
    case KlasseFile::Status::Damaged:
        if (result.message)
            cliError(*result.message);
        else
            cliError(QStringLiteral("Die Datei %1 wurde nicht gelesen.").arg(path));
        return 2;
    }
    return 2;
}
