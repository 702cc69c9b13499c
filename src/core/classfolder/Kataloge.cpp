/*
 * Converts the course catalogues and the variable-subject groups between their fixed-size arrays
 * and the one-name-per-line lists the dialogs edit. Reading skips empty entries. Storing goes
 * through eintraege, which drops empty lines and caps the count, and then assigns every slot of
 * the array, so no old entry survives.
 */
#include "core/classfolder/Kataloge.h"

namespace Kataloge {

namespace {

// The non-empty lines, cut to a name's width, at most `hoechstens`.
QStringList eintraege(const QStringList& zeilen, int hoechstens) {
    QStringList namen;
    for (const QString& zeile : zeilen) {
        if (zeile.isEmpty())
            continue;
        // The cap is checked before appending, so at most `hoechstens` names are taken; empty
        // lines are skipped first and do not count towards it.
        if (namen.size() == hoechstens)
            break;
        namen << zeile.left(Breite::Name);
    }
    return namen;
}

} // namespace

QStringList kurseAlsZeilen(const std::array<QString, kKurseImKatalog>& kurse) {
    QStringList zeilen;
    for (const QString& kurs : kurse) {
        if (!kurs.isEmpty())
            zeilen << kurs;
    }
    return zeilen;
}

QStringList variantenAlsZeilen(const std::array<TVariablesFach, kVariableNamen>& gruppe) {
    QStringList zeilen;
    for (const TVariablesFach& fach : gruppe) {
        if (!fach.Name.isEmpty())
            zeilen << fach.Name;
    }
    return zeilen;
}

void kurseSpeichern(std::array<QString, kKurseImKatalog>& kurse, const QStringList& zeilen) {
    const QStringList namen = eintraege(zeilen, kKurseImKatalog);
    for (int i = 0; i < kKurseImKatalog; ++i)
        kurse[size_t(i)] = i < namen.size() ? namen[i] : QString();
}

void variantenSpeichern(std::array<TVariablesFach, kVariableNamen>& gruppe,
                        const QStringList& zeilen) {
    const QStringList namen = eintraege(zeilen, kVariableNamen);
    for (int i = 0; i < kVariableNamen; ++i) {
        TVariablesFach& fach = gruppe[size_t(i)];
        fach.Name = i < namen.size() ? namen[i] : QString();
        // The flag follows the name: 1 for a name, 0 for an empty slot.
        fach.Flag = fach.Name.isEmpty() ? 0 : 1;
    }
}

QString variantenHinweis() {
    return QStringLiteral("Bitte geben Sie hier die Fächer oder Kurse ein, unter denen Sie später "
                          "auswählen möchten. Bitte beachten Sie, dass Sie die variablen Fächer "
                          "nur im Komplettdruck verwenden können.");
}

} // namespace Kataloge
