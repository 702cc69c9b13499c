#pragma once
// The copies the print window works on: the class folder, the settings
// record and the hyphenation list, with what the main window says about
// grades. The tabs read and change them; the main window takes folder and
// settings back when the window closes (printing raises the print
// counters, and place, date and the print settings are stored into them).

#include "core/classfolder/TKlasse.h"
#include "core/settings/SettingsRecord.h"
#include "core/texttools/TTrennliste.h"

struct DruckKopien {
    TKlasse klasse;
    SettingsRecord settings;
    TTrennliste trennliste;
    bool zensurenGezeigt = false;
    NamensFolge folge = NamensFolge::NachnameVorname;
};
