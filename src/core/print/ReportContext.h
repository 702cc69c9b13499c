#pragma once
// What the print of a report needs besides the canvas: the class folder, the
// print settings, the hyphenation list, whether the main window shows grades
// and the extra text. The print window and the command line build one per
// print run; the report layouts only read it.
//
// The context refers to the folder and the settings and does not copy them,
// so it refuses temporaries: `ReportContext{TKlasse(), settings}` would point
// at a folder that is gone after the statement.

#include "core/classfolder/TKlasse.h"
#include "core/print/Canvas.h"
#include "core/settings/SettingsRecord.h"

#include <utility>

class TTrennliste;

struct ReportContext {
    ReportContext(const TKlasse& klasse, const SettingsRecord& settings,
                  const TTrennliste* trennliste = nullptr, bool zensurenGezeigt = false,
                  QString zusatztext = {})
        : klasse(klasse)
        , settings(settings)
        , trennliste(trennliste)
        , zensurenGezeigt(zensurenGezeigt)
        , zusatztext(std::move(zusatztext)) {}
    ReportContext(TKlasse&&, const SettingsRecord&, const TTrennliste* = nullptr, bool = false,
                  QString = {}) = delete;
    ReportContext(const TKlasse&, SettingsRecord&&, const TTrennliste* = nullptr, bool = false,
                  QString = {}) = delete;
    ReportContext(TKlasse&&, SettingsRecord&&, const TTrennliste* = nullptr, bool = false,
                  QString = {}) = delete;

    const TKlasse& klasse;
    const SettingsRecord& settings;
    // The hyphenation list; used only when the print option asks for it.
    const TTrennliste* trennliste = nullptr;
    // The folder has a grade section and the main window shows grades.
    bool zensurenGezeigt = false;
    // The extra text under the complete-print report (trimmed); printed when
    // its print option is on.
    QString zusatztext;

    const KlassenDaten& daten() const { return klasse.Daten; }
    TSchriftMem font(PrintFont which) const { return settings.printFont(which); }
    bool option(PrintOption which) const { return settings.printOption(which); }
    // The hyphenation list when hyphenation is on, else null.
    const TTrennliste* hyphenation() const {
        return option(PrintOption::Hyphenation) ? trennliste : nullptr;
    }
    // The pen of a print line; "wie Textfarbe" takes the colour of `font`.
    CanvasPen pen(PrintLine line, const TSchriftMem& font) const {
        const LineStyle style = settings.lineStyle(line);
        return CanvasPen{style.thickness, style.likeTextColor ? font.color : style.color};
    }
};
