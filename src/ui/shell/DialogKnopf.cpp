#include "ui/shell/DialogKnopf.h"

#include <QPushButton>

QPushButton* dialogKnopf(QWidget* parent, const char* name, const QString& text) {
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setAutoDefault(false);
    return knopf;
}
