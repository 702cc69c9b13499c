#pragma once
// A session with an open folder of three pupils for the editing tests:
// Klaus (slot 1, boy), Anna (slot 2, girl), Lena (slot 3, girl); sections 1
// and 2 in use, section 3 headed "Zensuren" (grades page, courses page).

#include "core/session/Mappenleerung.h"
#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"
#include "core/session/SkriptRueckfrager.h"
#include "core/session/Texteinfuegung.h"

#include <gtest/gtest.h>

struct SitzungUmgebung {
    SkriptRueckfrager fragen;
    Sitzung sitzung{fragen};
    Schuelerbearbeitung bearbeitung{sitzung};
    Texteinfuegung einfuegung{bearbeitung};
    Mappenleerung leerung{bearbeitung};

    SitzungUmgebung() {
        TKlasse& k = sitzung.mappe().Klasse;
        k.reset();
        k.Daten.AbschnittAktiv = {1, 1, 1, 0, 0, 0, 0, 0};
        k.Daten.Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
        k.Daten.Ueberschrift[1] = QStringLiteral("Sozialverhalten");
        k.Daten.Ueberschrift[2] = QStringLiteral("Zensuren");
        k.Daten.KurseUnterstuetzen = 1;
        k.Daten.Faecher[0] = {1, QStringLiteral("Deutsch")};
        k.Daten.SchuelerAnzahl = 3;
        neu(1, "Klaus", "Albers", false);
        neu(2, "Anna", "Zander", true);
        neu(3, "Lena", "Berg", true);
        sitzung.setHasFolder(true);
        bearbeitung.zeigen(1);
        sitzung.setSeite(1);
    }

    void neu(int slot, const char* vorname, const char* nachname, bool weiblich) {
        TKindMem& kind = sitzung.mappe().Klasse.Kinder[size_t(slot)];
        kind.Belegt = 1;
        kind.Vorname = QString::fromUtf8(vorname);
        kind.Nachname = QString::fromUtf8(nachname);
        kind.Weiblich = weiblich ? 1 : 0;
    }

    TKindMem& kind(int slot) { return sitzung.mappe().Klasse.Kinder[size_t(slot)]; }
    QString text(int slot, int abschnitt) {
        return kind(slot).Abschnitte[size_t(abschnitt - 1)].Text;
    }
    // The shown pupil as the editor holds it, with `text` typed into the
    // open section.
    TKindMem getippt(const QString& text) {
        TKindMem k = *bearbeitung.gezeigterSchueler();
        k.Abschnitte[size_t(sitzung.seite() - 1)].Text = text;
        return k;
    }
    TKindMem unveraendert() { return *bearbeitung.gezeigterSchueler(); }
};

struct SitzungFixture : ::testing::Test, SitzungUmgebung {};
