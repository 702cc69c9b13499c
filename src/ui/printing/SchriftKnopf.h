#pragma once
// A font button of the print window: its caption in its own font (held to
// a readable size) and colour; a click opens the font and colour dialogs.

#include "core/common/TSchriftMem.h"

#include <QPushButton>

class Prompter;

class SchriftKnopf : public QPushButton {
    Q_OBJECT
public:
    SchriftKnopf(const QString& caption, Prompter& prompter, QWidget* parent = nullptr);

    const TSchriftMem& schrift() const { return m_schrift; }
    void setSchrift(const TSchriftMem& schrift);

signals:
    // The teacher chose a new font.
    void schriftGewaehlt(const TSchriftMem& schrift);

private:
    void waehlen();

    QString m_caption;
    Prompter& m_prompter;
    TSchriftMem m_schrift;
};
