#pragma once
// The rules of find and replace in the assessment texts that need no open
// folder: how the search text is used, how one text is searched, and the
// messages.

#include "core/common/Message.h"
#include "core/settings/SettingsRecord.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Suche {

// The options of the find and replace dialogs that are used.
struct Optionen {
    bool ganzesWort = false; // "Nur ganzes Wort": the text between two blanks
    bool grossKlein = false; // "Groß-/Kleinschreibung beachten"
    bool operator==(const Optionen&) const = default;
};

// The text as it is searched: with "whole word" wrapped in blanks, so a
// word is found only between two blanks (not at the start or end of a text,
// not before a punctuation mark), and the match includes the two blanks.
QString alsSuchtext(const QString& text, bool ganzesWort);

// Where `suchtext` occurs in `text` from index `ab` on, or -1. Without
// `grossKlein` the ASCII letters are compared without regard to case (a
// capital A finds a small a, a capital Ä never finds a small ä).
qsizetype finden(QStringView text, QStringView suchtext, qsizetype ab, bool grossKlein);

// Why a search text cannot be searched for: empty, or longer than any
// assessment text can be. Nothing when it can.
std::optional<Message> ablehnung(const QString& suchtext);

// The information when a search has run through its scope.
Message endeMeldung(SearchScope bereich);

// The question of the confirmation window "Ersetzen" (TErsetzenDlg).
inline const QString kErsetzenFrage = QStringLiteral("Soll dieser Text ersetzt werden ?");

// The help topic of find and replace.
inline const QString kHilfethema = QStringLiteral("suchenersetzen");

} // namespace Suche
