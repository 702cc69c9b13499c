#pragma once
// What the print window and its tabs are given from outside: the seams for
// questions, waits and the printer, the settings directory, the manual and
// the documentation prints.

#include "core/classfolder/TKlasse.h"

#include <QDate>
#include <QString>

#include <functional>

class Druckerzugang;
class Prompter;
class QWidget;
class Waiter;

struct DruckUmgebung {
    Prompter* prompter = nullptr;                    // required
    Waiter* waiter = nullptr;                        // required: pacing of the print run
    Druckerzugang* drucker = nullptr;                // required
    QString settingsDir;                             // where new layouts and texts are proposed
    std::function<void(const QString& topic)> hilfe; // opens the manual
    // "&Listen...": the documentation prints; the button is disabled while
    // nobody provides them.
    std::function<void(QWidget* parent, const TKlasse& klasse)> listen;
    QDate heute = QDate::currentDate();
};
