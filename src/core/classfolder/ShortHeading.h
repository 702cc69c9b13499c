#pragma once
// The short form of a section heading or subject name for tab captions and
// labels: up to 25 characters unchanged, longer ones as their first 20
// characters followed by "~".

#include <QString>

QString ShortHeading(const QString& heading);
