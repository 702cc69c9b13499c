/*
 * Builds flat, auto-raised tool buttons with an object name, an AppIcons icon and a hint;
 * setzeHinweis puts that hint into both the tool tip and the status tip.
 */
#include "ui/shell/Schnellknopf.h"

#include "ui/shell/AppIcons.h"

#include <QToolButton>

QToolButton* schnellknopf(QWidget* parent, const char* name, const QString& icon,
                          const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(AppIcons::icon(icon));
    button->setAutoRaise(true);
    setzeHinweis(button, hint);
    return button;
}

void setzeHinweis(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}
