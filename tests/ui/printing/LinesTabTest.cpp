// The "Linienoptionen" tab fits the print window: no horizontal scroll bar,
// and every length box shows its whole value.

#include "ui/printing/PrintWindowFixture.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

class LinesTabTest : public PrintWindowFixture {};

TEST_F(LinesTabTest, FitsTheWindowWithEveryValueVisible) {
    // Form print shows the most rows, among them the widest (the courses).
    for (const bool komplett : {false, true}) {
        SettingsRecord s = settings();
        s.setPrintOption(PrintOption::CompletePrint, komplett);
        TFormularPrinter& w = open(klasse(), s);
        w.show();
        kontrolle<QTabWidget>(w, "PageControl1")->setCurrentIndex(TFormularPrinter::Linien);
        // The window as it opens, and as narrow as the smallest screen it is made for.
        for (const int breite : {w.width(), 720}) {
            w.resize(breite, w.height());
            QApplication::processEvents();
            auto* scroll = qobject_cast<QScrollArea*>(
                kontrolle<QTabWidget>(w, "PageControl1")->currentWidget());
            ASSERT_NE(scroll, nullptr);
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
                << "komplett " << komplett << ", width " << breite;
            EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
            int boxes = 0;
            for (QLineEdit* edit : scroll->widget()->findChildren<QLineEdit*>()) {
                if (!edit->isVisible() ||
                    !edit->objectName().startsWith(QLatin1String("EditLaenge")))
                    continue;
                ++boxes;
                for (const QString& value : {edit->text(), QStringLiteral("99,99")}) {
                    EXPECT_LE(edit->fontMetrics().horizontalAdvance(value) + 8, edit->width())
                        << edit->objectName().toStdString() << " " << value.toStdString();
                }
            }
            EXPECT_EQ(boxes, komplett ? 2 : 3);
        }
        m_window.reset();
    }
}
