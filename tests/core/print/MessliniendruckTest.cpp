#include "core/print/Messliniendruck.h"

#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

struct L {
    int x1, y1, x2, y2;
    bool operator==(const L&) const = default;
};

QList<L> lineList(const RecordingCanvas& canvas) {
    QList<L> list;
    for (const CanvasCall& c : canvas.lines())
        list.append({c.x, c.y, c.x2, c.y2});
    return list;
}

} // namespace

TEST(Messliniendruck, LinesLabelsPenAndColourOnThePrintableArea) {
    RecordingCanvas canvas;
    // A printer that cannot print the outer 5 mm (left) and 4 mm (top).
    canvas.setPrintableArea(QRect(50, 40, 2000, 2890));
    const qint32 rot = 0x0000FF;
    ASSERT_FALSE(Messliniendruck::drucken(canvas, rot));

    const auto& calls = canvas.calls();
    ASSERT_EQ(calls.first().kind, CanvasCall::Kind::BeginJob);
    EXPECT_EQ(calls.first().text, QStringLiteral("Orientierungslinien drucken..."));
    EXPECT_EQ(calls.last().kind, CanvasCall::Kind::EndJob);
    EXPECT_EQ(canvas.pageCount(), 1);

    // W = 2000, H = 2890 relative to the printable corner (50, 40).
    const QList<L> expected = {
        {50, 40, 2050, 40},     // top edge
        {2050, 40, 2050, 2930}, // right edge
        {50, 40, 50, 2930},     // 0 cm
        {1050, 40, 1050, 2930}, // 10 cm
        {2050, 40, 2050, 2930}, // 20 cm
        {50, 1040, 2050, 1040}, // 10 cm down
        {50, 2040, 2050, 2040}, // 20 cm down
    };
    EXPECT_EQ(lineList(canvas), expected);
    for (const CanvasCall& line : canvas.lines())
        EXPECT_EQ(line.pen, (CanvasPen{2, rot}));

    QStringList labels = canvas.textStrings();
    EXPECT_EQ(labels, (QStringList{"0 cm", "10 cm", "20 cm", "10 cm", "20 cm", "Linker Rand",
                                   "Rechter Rand"}));
    for (const CanvasCall& text : canvas.texts()) {
        EXPECT_EQ(text.font.hoehe, 40) << text.text.toStdString();
        EXPECT_EQ(text.font.schrift.color, rot);
    }
    const auto t = canvas.texts();
    // Right of the vertical lines, below the top edge.
    EXPECT_EQ(t[0].x, 65);
    EXPECT_EQ(t[0].y, 55);
    EXPECT_EQ(t[0].anchor, Canvas::TextAnchor::Top);
    EXPECT_EQ(t[1].x, 1065);
    // "20 cm" would cross the right edge at 20 cm: it stands left of its line.
    EXPECT_EQ(t[2].x + RecordingCanvas().textWidth("20 cm", t[2].font), 2050 - 15);
    // Below the horizontal lines at the left edge.
    EXPECT_EQ(t[3].x, 65);
    EXPECT_EQ(t[3].y, 1055);
    EXPECT_EQ(t[4].y, 2055);
    // The margin labels 3 cm below the top.
    EXPECT_EQ(t[5].x, 65);
    EXPECT_EQ(t[5].y, 340);
    EXPECT_EQ(t[6].x + RecordingCanvas().textWidth("Rechter Rand", t[6].font), 2050 - 15);
    EXPECT_EQ(t[6].y, 340);
}

TEST(Messliniendruck, RefusedJobIsReported) {
    RecordingCanvas canvas;
    canvas.failNextBegin(Message::error(QStringLiteral("Kein Drucker")));
    const auto message = Messliniendruck::drucken(canvas, 0);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, QStringLiteral("Kein Drucker"));
    EXPECT_TRUE(canvas.lines().isEmpty());
}
