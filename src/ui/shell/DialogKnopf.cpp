/*
 * Builds dialog push buttons that never act as default buttons, and the foot row: the manual
 * button on the left, a stretch, then the other buttons in the given order.
 */
#include "ui/shell/DialogKnopf.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* dialogKnopf(QWidget* parent, const char* name, const QString& text) {
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setAutoDefault(false);
    return knopf;
}

QHBoxLayout* knopfLeiste(QPushButton* handbuch, std::initializer_list<QPushButton*> rechts) {
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(handbuch);
    leiste->addStretch();
    for (QPushButton* knopf : rechts)
        leiste->addWidget(knopf);
    return leiste;
}
