/*
 * Builds a frameless splash dialog that stacks an icon, the program name in large bold type, a
 * two-line caption and a thin progress bar. The start sequence moves the bar through setProgress
 * and reads it back through progress(); the dialog has no other behaviour.
 */
#include "ui/shell/TLogoForm.h"

#include "core/shell/MainWindowRules.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TLogoForm::TLogoForm(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_progress(new QProgressBar(this)) {
    setObjectName(QStringLiteral("TLogoForm"));
    setWindowTitle(QString::fromLatin1(MainWindowRules::kApplicationTitle));
    setStyleSheet(QStringLiteral("TLogoForm { background: #fdfbf4; border: 2px solid #2b4d7a; }"));

    auto* logo = new QLabel(this);
    logo->setPixmap(QIcon(QStringLiteral(":/icons/klassenpilot.svg")).pixmap(72, 72));
    logo->setAlignment(Qt::AlignCenter);

    auto* name = new QLabel(QStringLiteral("Klassenpilot"), this);
    QFont big = name->font();
    big.setPointSize(24);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("color: #2b4d7a;"));

    auto* line =
        new QLabel(QStringLiteral("Zeugnisse schreiben für die ganze Klasse\nVersion 1.0"), this);
    line->setAlignment(Qt::AlignCenter);

    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // Positions are percentages from 0 to 100.
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(10);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 24, 36, 20);
    layout->setSpacing(10);
    layout->addWidget(logo);
    layout->addWidget(name);
    layout->addWidget(line);
    layout->addSpacing(8);
    layout->addWidget(m_progress);
    // A fixed size keeps the splash at 380 by 280 pixels, whatever the text needs.
    setFixedSize(380, 280);
}

void TLogoForm::setProgress(int position) {
    // QProgressBar ignores values outside its range, so 120 leaves the bar at its previous
    // position.
    m_progress->setValue(position);
}

int TLogoForm::progress() const {
    return m_progress->value();
}
