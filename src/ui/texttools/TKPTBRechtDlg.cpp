/*
 * A check dialog that shows the title line and fills it with each find's titel before the base
 * dialog shows the find.
 */
#include "ui/texttools/TKPTBRechtDlg.h"

#include <QLabel>

TKPTBRechtDlg::TKPTBRechtDlg(QWidget* parent)
    : TKPRechtDlg(parent) {
    setObjectName(QStringLiteral("TKPTBRechtDlg"));
    titelZeile()->show();
}

void TKPTBRechtDlg::zeigen(const Rechtschreibpruefung::Fund& fund) {
    titelZeile()->setText(fund.titel);
    TKPRechtDlg::zeigen(fund);
}
