#pragma once
// "Format und Rechtschreibung überprüfen" (F9) and "Rechtschreibprüfung
// Textbausteine" on the open documents.
//
// The format pass tidies every text of the folder in place. The spelling
// walk then runs on a complete copy of the folder (or of the library) and
// asks `frage` at every unknown word, as the check dialog does; when the
// walk ends, however it ends, the copy takes the place of the document and
// the word list is written to "Wörterbuch.txt". A word list that could not
// be read is reported, the walk runs with an empty list, and the file is
// left as it is.

#include "core/common/Message.h"
#include "core/texttools/Rechtschreibpruefung.h"

#include <QList>
#include <QString>

#include <functional>

class Schuelerbearbeitung;
class Sitzung;

class Pruefung {
public:
    // The teacher's answer in the check dialog.
    struct Antwort {
        enum class Art { Ersetzen, Aufnehmen, Ignorieren, Abbrechen };
        Art art = Art::Abbrechen;
        QString ersatz; // Ersetzen: the text of Edit1
    };
    // Asked at each unknown word; it is asked again about the next one (or
    // the same one when a replacement did nothing).
    using Frage = std::function<Antwort(const Rechtschreibpruefung::Fund& fund)>;

    struct Ergebnis {
        bool abgebrochen = false;
        int gefunden = 0; // unknown words shown
        // Why the word list was not written (or not read), when it was not.
        std::optional<Message> meldung;
    };

    explicit Pruefung(Schuelerbearbeitung& bearbeitung);

    // The format pass over all pupils in class-list order: the shown pupil is
    // stored first; the slots whose texts changed come back (the folder then
    // counts as modified).
    QList<int> formatieren(const TKindMem& ausFeldern);

    // The spelling walk over the folder with the word list in `woerterbuchPfad`.
    Ergebnis mappePruefen(const QString& woerterbuchPfad, const Frage& frage);
    // The same over the text-block library (every block passed is tidied).
    Ergebnis bibliothekPruefen(const QString& woerterbuchPfad, const Frage& frage);

private:
    Ergebnis laufen(Rechtschreibpruefung& lauf, bool lesbar, const QString& pfad,
                    const Frage& frage);

    Schuelerbearbeitung& m_bearbeitung;
    Sitzung& m_sitzung;
};
