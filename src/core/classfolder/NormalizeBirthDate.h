#pragma once
// The date of birth as the class list stores it: typed quickly as "1.2.90",
// kept as "01.02.1990", or with the month written out as "01. Februar 1990".

#include <QString>

// Normalises a date of birth typed as day.month.year with one- or two-digit
// day and month and a year of 0 to 4 digits ("1.2.", "1.2.5", "12.3.90",
// "1.12.1990"). A two-digit year of 19 or above 20 is read as 19xx, the
// others as 20xx. With `monthAsWord` the month is written out ("01. Februar
// 1990"); without it a written-out date is turned back into digits.
//
// Texts of three characters or fewer, texts already written out (beginning
// with "." or with a blank as fourth character) and texts in which no day and
// month points are found come back unchanged, so a date typed in another form
// is never destroyed.
QString NormalizeBirthDate(const QString& text, bool monthAsWord);
