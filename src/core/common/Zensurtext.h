#pragma once
// Grade conversion: a grade is stored as the text the teacher typed and shown
// through this conversion, either as words ("gut") or as padded digits ("  2").

#include <QString>

enum class ZensurModus { Worte, Ziffern };

// Marker texts of grades that print as a void line or not at all.
inline const QString kLinieMarker = QStringLiteral("/Linie/");
inline const QString kKeinDruckMarker = QStringLiteral("[kein Druck]");

// `abkuerzungenAusschreiben` writes out "n. t."/"n. e." in digits mode; the
// main window passes false, printing passes the folder's option.
QString Zensurtext(const QString& stored, ZensurModus modus, bool abkuerzungenAusschreiben);

// The grade a field of the main window keeps: the conversion applied once,
// when the field is left, and to a stored grade when it is shown. A text the
// conversion itself produces stays as it is: " n. e." and " n. t." (from "0"
// and "7") would otherwise turn into "nicht erteilt" and "nicht
// teilgenommen" in words mode the next time the pupil is shown. So
// Zensurfeld(Zensurfeld(x)) == Zensurfeld(x): shown and stored form agree.
QString Zensurfeld(const QString& text, bool alsText);

// Convenience for the folder flag ZensurenAlsText (1 = words).
inline QString Zensurtext(const QString& stored, bool alsText, bool abkuerzungenAusschreiben) {
    return Zensurtext(stored, alsText ? ZensurModus::Worte : ZensurModus::Ziffern,
                      abkuerzungenAusschreiben);
}
