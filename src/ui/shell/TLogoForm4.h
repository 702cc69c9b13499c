#pragma once
// The information window ("Info..."): program name, version and licence.

#include <QDialog>

class TLogoForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TLogoForm4(QWidget* parent = nullptr);
};
