// The print objects keep references to the context, the layout, the folder,
// the settings and the canvas they are given. Each refuses a temporary at
// compile time, so a reference to an object that is gone cannot be written.
#include "core/print/CompletePrint.h"
#include "core/print/FormPrint.h"
#include "core/print/RecordingCanvas.h"
#include "core/print/ReportContext.h"
#include "core/print/TextFitting.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Lvalues are taken as before.
static_assert(std::is_constructible_v<ReportContext, const TKlasse&, const SettingsRecord&,
                                      const TTrennliste*, bool, QString>);
static_assert(std::is_constructible_v<CompletePrint, Canvas&, const ReportContext&>);
static_assert(
    std::is_constructible_v<FormPrint, Canvas&, const ReportContext&, const TFormularLayout&>);
static_assert(
    std::is_constructible_v<TextFitter, const Canvas&, const CanvasFont&, const TTrennliste*>);

// Temporaries are refused.
static_assert(!std::is_constructible_v<ReportContext, TKlasse, const SettingsRecord&>);
static_assert(!std::is_constructible_v<ReportContext, const TKlasse&, SettingsRecord>);
static_assert(!std::is_constructible_v<ReportContext, TKlasse, SettingsRecord, const TTrennliste*,
                                       bool, QString>);
static_assert(!std::is_constructible_v<CompletePrint, Canvas&, ReportContext>);
static_assert(!std::is_constructible_v<FormPrint, Canvas&, ReportContext, const TFormularLayout&>);
static_assert(!std::is_constructible_v<FormPrint, Canvas&, const ReportContext&, TFormularLayout>);
static_assert(!std::is_constructible_v<FormPrint, Canvas&, ReportContext, TFormularLayout>);
static_assert(
    !std::is_constructible_v<TextFitter, RecordingCanvas, const CanvasFont&, const TTrennliste*>);
// The canvas of a print is written to, so a temporary never bound to it.
static_assert(!std::is_constructible_v<CompletePrint, RecordingCanvas, const ReportContext&>);

} // namespace

// A context and a print built from named objects see later changes of the
// settings, because they refer to them instead of copying.
TEST(TemporariesRefused, ContextRefersToTheSettingsItWasGiven) {
    TKlasse klasse;
    klasse.reset();
    SettingsRecord settings = SettingsRecord::defaults(QStringLiteral("/tmp"));
    const ReportContext context{klasse, settings};
    EXPECT_EQ(&context.klasse, &klasse);
    settings.setLeftMargin(40);
    RecordingCanvas canvas;
    const CompletePrint print(canvas, context);
    EXPECT_EQ(print.leftMargin(), 400);
}
