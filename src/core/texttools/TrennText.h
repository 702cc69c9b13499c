#pragma once
// Text helpers of the hyphenation list. A hyphenated form marks every break
// point with a hyphen followed by one blank ("Haus- auf- ga- be"); the plain
// word is that form without the "- ". Blanks here are the character ' ' only.

#include <QString>

// Every hyphen between two characters other than a blank, and not among the
// last two characters, gets a blank after it: "Haus-auf-ga-be" becomes
// "Haus- auf- ga- be".
QString NormalizeHyphens(const QString& text);

// Removes every "- " that follows a character other than a blank and is
// followed by at least two more characters; everything else stays.
QString RemoveHyphens(const QString& text);

// Trims the text, then three times drops a last character that is a double
// quote or one of ! ( ) , . : ; ? and a first character that is a double
// quote or "(": the word of a double-clicked selection without its
// punctuation.
QString StripWordPunctuation(const QString& text);
