// The printer set-up dialog of the print window: Qt's print dialog made a
// set-up that chooses printer and paper and confirms with "OK".

#include "ui/printing/QtDruckerzugang.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

TEST(QtDruckerzugang, PrinterSetUpConfirmsWithOkNotPrint) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QtDruckerzugang::alsEinrichtung(dialog);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drucker einrichten"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    for (const QPushButton* b : dialog.findChildren<QPushButton*>()) {
        const QString text = b->text().remove(QLatin1Char('&'));
        EXPECT_NE(text, QStringLiteral("Print"));
        EXPECT_NE(text, QStringLiteral("Drucken"));
    }
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
    dialog.reject();
}
