#pragma once
// Which pages the main window shows for a folder, in which order, under which
// captions: one page per active section, the grades page in place of the
// section headed "Zensuren" and the courses page right after it.

#include "core/classfolder/TKlasse.h"

#include <QList>
#include <QString>

// Page numbers: 1..8 the section pages, 9 the grades page, 10 the courses page.
inline constexpr int kSeiteZensuren = 9;
inline constexpr int kSeiteWahlkurse = 10;

struct SeitenEintrag {
    int seite = 0;   // 1..10
    QString titel;   // tab caption (shortened heading)
    QString hinweis; // full heading, the tab's hint; empty for pages 9 and 10
    bool operator==(const SeitenEintrag&) const = default;
};

// The visible pages in tab order.
QList<SeitenEintrag> sichtbareSeiten(const KlassenDaten& daten);

// True when the page number is one of the eight section pages.
inline bool istAbschnittsSeite(int seite) {
    return seite >= 1 && seite <= 8;
}

// Whether variant group k (1..4) is used: a defined grade subject is named
// "var1".."var4" (any case).
bool varianteVerwendet(const KlassenDaten& daten, int gruppe);

// The group 1..4 of a subject named "var1".."var4" (any case), else 0.
int variantenGruppe(const QString& fachName);

// The names offered for variant group k: its non-empty names, in order.
QStringList variantenNamen(const KlassenDaten& daten, int gruppe);

// A grade subject counts when its use flag is set.
inline bool fachDefiniert(const TFach& fach) {
    return fach.FachAktiv != 0;
}
