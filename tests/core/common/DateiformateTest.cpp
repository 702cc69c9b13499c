// Every file module recognises the start of its own files and refuses the
// files of every other format, so the command-line dump and any later
// "open whatever this is" can ask the modules instead of keeping copies of
// their magics.
#include "core/classfolder/KlasseFile.h"
#include "core/layout/KpfFile.h"
#include "core/print/ZusatztextDatei.h"
#include "core/settings/SettingsFile.h"
#include "core/textblocks/BausteinFile.h"
#include "core/texttools/LocalStrFile.h"

#include "support/MappenBauer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

QByteArray zkd() {
    const TKlasse klasse = MappenBauer()
                               .klasse(QStringLiteral("4b"))
                               .schueler(QStringLiteral("Lena"), QStringLiteral("Kraft"));
    return KlasseFile::kodieren(klasse, {}).daten;
}

// The older layout: the same head with the magic stored plain.
QByteArray zkdAlteForm() {
    QByteArray kopf(KlasseFile::kKopfGroesse, '\0');
    kopf[0] = 16;
    kopf.replace(1, 16, "KBW-Zeugnis V1.0");
    return kopf + QByteArray(KlasseFile::kPasswortGroesse + KlasseFile::kKlassenDatenGroesse, '\0');
}

QByteArray zbs() {
    TBausteinFeld feld;
    feld.slot(1).Belegt = 1;
    feld.slot(1).Name = QStringLiteral("Fleiß");
    feld.slot(1).Text = QStringLiteral("# arbeitet sorgfältig.");
    return BausteinFile::kodieren(feld);
}

QByteArray kpf() {
    QFile file(QStringLiteral(KP_FIXTURES "/layout/Formular-Beispiel.kpf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray settings() {
    return SettingsFile::kodieren(SettingsRecord::defaults(QStringLiteral("/tmp/kp")));
}

QByteArray localStr() {
    TTrennliste liste;
    liste.setze(1, QStringLiteral("Arbeitsverhalten"), QStringLiteral("Arbeits-verhalten"));
    liste.setze(2, QStringLiteral("Sozialverhalten"), QStringLiteral("Sozial-verhalten"));
    return LocalStrFile::kodieren(liste);
}

QByteArray zusatztext() {
    return ZusatztextDatei::kodieren(
        QStringLiteral("Versäumte Stunden: 4, davon unentschuldigt: 0.\nDieses Zeugnis wurde "
                       "maschinell erstellt und ist ohne Unterschrift gültig.\n"));
}

struct Format {
    const char* name;
    std::function<QByteArray()> datei;
    std::function<bool(QByteArrayView)> erkennt;
    // Spoils the start of a file of the format.
    std::function<void(QByteArray&)> verderben;
};

void buchstabeGetauscht(QByteArray& b) {
    b[3] = char(b[3] ^ 0x20);
}

const std::vector<Format>& formate() {
    static const std::vector<Format> f = {
        {"zkd", zkd, KlasseFile::erkennt, buchstabeGetauscht},
        {"zkd (alte Form)", zkdAlteForm, KlasseFile::erkenntAlteForm, buchstabeGetauscht},
        {"zbs", zbs, BausteinFile::erkennt, buchstabeGetauscht},
        {"kpf", kpf, KpfFile::erkennt, buchstabeGetauscht},
        {"Settings.bin", settings, SettingsFile::erkennt, buchstabeGetauscht},
        {"LocalStr.bin", localStr, LocalStrFile::erkennt,
         [](QByteArray& b) {
             b[0] = char(60);
         }},
        {"Zusatztext", zusatztext, ZusatztextDatei::erkennt,
         [](QByteArray& b) {
             b[3] = '\0';
         }},
    };
    return f;
}

} // namespace

TEST(Dateiformate, EachModuleRecognisesItsOwnFileAndRefusesEveryOther) {
    for (const Format& datei : formate()) {
        const QByteArray bytes = datei.datei();
        ASSERT_GE(bytes.size(), 26) << datei.name;
        for (const Format& modul : formate()) {
            EXPECT_EQ(modul.erkennt(bytes), &modul == &datei)
                << modul.name << " auf einer Datei " << datei.name;
        }
    }
}

// The dump reads only the first 26 bytes before it chooses a reader: the
// formats with a head are recognised from that much alone.
TEST(Dateiformate, TheHeadAloneIsEnough) {
    for (const Format& f : formate()) {
        if (QByteArrayView(f.name) == "LocalStr.bin" || QByteArrayView(f.name) == "Zusatztext")
            continue;
        EXPECT_TRUE(f.erkennt(f.datei().first(26))) << f.name;
    }
}

TEST(Dateiformate, EmptyAndDamagedHeadsAreNotRecognised) {
    for (const Format& f : formate()) {
        // An empty text is still a text.
        if (QByteArrayView(f.name) != "Zusatztext")
            EXPECT_FALSE(f.erkennt(QByteArray())) << f.name;
        QByteArray verdorben = f.datei();
        f.verderben(verdorben);
        EXPECT_FALSE(f.erkennt(verdorben)) << f.name;
    }
}
