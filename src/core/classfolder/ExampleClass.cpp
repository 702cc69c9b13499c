/*
 * Creates the example class file in the settings directory only when it is absent. It reads the
 * bundled JSON resource, parses it with KlasseJson and writes the result in the .zkd form through
 * KlasseFile::schreiben.
 */
#include "core/classfolder/ExampleClass.h"

#include "core/classfolder/KlasseJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

KlasseFile::SchreibErgebnis ensureExampleClass(const QString& settingsDir) {
    KlasseFile::SchreibErgebnis ergebnis;
    const QString ziel = QDir(settingsDir).filePath(kExampleClassFileName);
    if (QFileInfo::exists(ziel)) {
        // An existing file is left untouched; Cancelled tells the caller that nothing was written.
        ergebnis.status = KlasseFile::Status::Cancelled;
        return ergebnis;
    }
    QFile quelle(kExampleClassResource);
    if (!quelle.open(QIODevice::ReadOnly)) {
        ergebnis.message =
            Message::error(QStringLiteral("Die Beispielklasse fehlt im Programm (%1).")
                               .arg(kExampleClassResource));
        return ergebnis;
    }
    const KlasseJson::Import beispiel = KlasseJson::fromText(quelle.readAll());
    if (!beispiel.ok) {
        ergebnis.message = Message::error(
            QStringLiteral("Die Beispielklasse im Programm ist fehlerhaft: ") + beispiel.fehler);
        return ergebnis;
    }
    // The write result, including its status and message, is returned as it is.
    return KlasseFile::schreiben(beispiel.klasse, ziel, {});
}
