/*
 * Provides two helpers shared by the settings pages: one builds a length-limited, filtered line
 * edit, and the other recognises both Enter keys.
 */
#include "ui/classfolder/EinrichtenFeld.h"

#include "ui/classfolder/FilterValidator.h"

#include <QKeyEvent>
#include <QLineEdit>

QLineEdit* einrichtenFeld(QWidget* parent, const QString& name, int laenge) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(laenge);
    // The validator is parented to the edit, so it is deleted along with it.
    e->setValidator(new FilterValidator(e));
    return e;
}

bool istEnterTaste(const QKeyEvent* taste) {
    return taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
}
