#pragma once
// The exposé of the print settings: one page that records the margins, the
// line spacing, the six report fonts and the header texts, so the same
// layout can be set up again later ("Druck-Exposé").

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"
#include "core/print/Canvas.h"
#include "core/settings/SettingsRecord.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace Expose {

inline const QString kJobTitle = QStringLiteral("Druck-Expose drucken...");

// The sixteen solid colours with their German names, as Windows RGB values,
// in the order the colour dialogs offer them; the only colours a font or a
// line of the prints can be given.
struct BenannteFarbe {
    qint32 wert;
    QString name;
};
const QList<BenannteFarbe>& benannteFarben();

// The German name of a Windows RGB colour of the font dialog's palette;
// "Unbekannt" for any other value.
QString farbname(qint32 color);

// The five description lines of a font.
QStringList schriftZeilen(const TSchriftMem& font);

// Prints the exposé as one job of one page. The fonts for grades and
// subjects are listed only when grades are shown. Returns the canvas's
// message when the job fails.
std::optional<Message> drucken(Canvas& canvas, const SettingsRecord& settings,
                               const KlassenDaten& daten, bool zensurenGezeigt, const QDate& heute);

} // namespace Expose
