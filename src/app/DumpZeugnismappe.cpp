// --dump of a class folder (.zkd), also of the older unshifted layout.
#include "app/CliCommand.h"
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/KlasseJson.h"
#include "core/common/Eingabedatei.h"

#include <QFileInfo>

bool isZeugnismappe(const QString& path, QByteArrayView head) {
    // A file named .zkd is read by the folder reader even when its head is
    // foreign, so that the reader's own message explains what is wrong.
    return KlasseFile::erkennt(head) || KlasseFile::erkenntAlteForm(head) ||
           QFileInfo(path).suffix().compare(QStringLiteral("zkd"), Qt::CaseInsensitive) == 0;
}

int dumpZeugnismappe(const QString& path, const CliAufruf& aufruf) {
    const std::optional<QString> password = aufruf.wert(QStringLiteral("password"));
    bool asked = false;
    const KlasseFile::PasswortAbfrage answer = [&](const QString&) {
        asked = true;
        return password;
    };
    const QByteArray head =
        Eingabedatei::lesen(path, 26, Eingabedatei::Ueberlaenge::Abschneiden).daten;
    const KlasseFile::LeseErgebnis result = KlasseFile::erkenntAlteForm(head)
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
