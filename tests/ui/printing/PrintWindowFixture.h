#pragma once
// The print window under test: a scripted Prompter, a waiter that returns
// at once (with a hook for what happens while the run waits), a printer and
// PDF files that record what is drawn, and a small class folder.

#include "core/common/Waiter.h"
#include "core/print/RecordingCanvas.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/printing/TFormularPrinter.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class SchriftKnopf;
// The font button of the print settings' `font` ("SB_Schrift1".."SB_Schrift6").
SchriftKnopf* schriftKnopf(const QWidget& fenster, PrintFont font);

// A waiter that records every pause and lets the test act during it.
class HookWaiter : public Waiter {
public:
    void wait(int milliseconds, const std::function<bool()>& stop = {}) override {
        waits << milliseconds;
        if (hook)
            hook(milliseconds);
        (void)stop;
    }
    QList<int> waits;
    std::function<void(int milliseconds)> hook;
};

// Draws into another canvas that outlives it (the PDF file of a run).
class ForwardingCanvas : public Canvas {
public:
    explicit ForwardingCanvas(Canvas& target)
        : m_target(target) {}
    QSize pageSize(Orientation o = Orientation::Portrait) const override {
        return m_target.pageSize(o);
    }
    QRect printableArea(Orientation o = Orientation::Portrait) const override {
        return m_target.printableArea(o);
    }
    bool beginJob(const QString& title, Orientation o = Orientation::Portrait) override {
        return m_target.beginJob(title, o);
    }
    bool newPage() override { return m_target.newPage(); }
    bool endJob() override { return m_target.endJob(); }
    void abortJob() override { m_target.abortJob(); }
    bool isActive() const override { return m_target.isActive(); }
    Message failure() const override { return m_target.failure(); }
    int textWidth(const QString& t, const CanvasFont& f) const override {
        return m_target.textWidth(t, f);
    }
    TextMetrics textMetrics(const CanvasFont& f) const override { return m_target.textMetrics(f); }
    int screenTextWidth(const QString& t, const CanvasFont& f) const override {
        return m_target.screenTextWidth(t, f);
    }
    void drawText(int x, int y, const QString& t, const CanvasFont& f,
                  TextAnchor a = TextAnchor::Baseline) override {
        m_target.drawText(x, y, t, f, a);
    }
    void setPen(const CanvasPen& p) override { m_target.setPen(p); }
    void drawLine(int x1, int y1, int x2, int y2) override { m_target.drawLine(x1, y1, x2, y2); }
    void drawRect(const QRect& r) override { m_target.drawRect(r); }
    void drawEllipse(const QRect& r) override { m_target.drawEllipse(r); }

private:
    Canvas& m_target;
};

// The printer and the PDF files of the tests.
class FakeDrucker : public Druckerzugang {
public:
    Canvas& drucker() override { return printer; }
    QString druckername() const override { return QStringLiteral("Testdrucker"); }
    bool einrichten(QWidget*) override {
        ++setups;
        if (setupAreas.isEmpty())
            return false;
        printer.setPrintableArea(setupAreas.takeFirst());
        return true;
    }
    void merken() override { m_remembered = printer.printableArea(); }
    void zuruecksetzen() override { printer.setPrintableArea(m_remembered); }
    bool druckdialog(QWidget*) override {
        ++printDialogs;
        return printDialogAnswer;
    }
    std::unique_ptr<Canvas> pdf(const QString& path) override {
        pdfPaths << path;
        if (realPdf)
            return realPdf(path);
        return std::make_unique<ForwardingCanvas>(pdfFile);
    }

    RecordingCanvas printer;
    RecordingCanvas pdfFile;
    QList<QRect> setupAreas; // printable areas chosen in the next set-ups; empty: cancelled
    int setups = 0;
    int printDialogs = 0;
    bool printDialogAnswer = true;
    QStringList pdfPaths;
    std::function<std::unique_ptr<Canvas>(const QString&)> realPdf;

private:
    QRect m_remembered;
};

class PrintWindowFixture : public ::testing::Test {
public:
    // Three pupils (Berg, Adler, Cordes), two text sections and a grade
    // section with three subjects; grades shown.
    static TKlasse klasse();
    static SettingsRecord settings();

protected:
    void SetUp() override;
    void TearDown() override;

    TFormularPrinter::Environment environment();
    // A new window (not shown) on the copies of `klasse` and `settings`.
    TFormularPrinter& open(const TKlasse& k = klasse(), const SettingsRecord& s = settings(),
                           bool zensurenGezeigt = true);
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs `action` on the next modal dialog of type T once it is shown.
    template <typename T> void whenModal(std::function<void(T&)> action) {
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, action, tries] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog && ++*tries < 200)
                return;
            timer->stop();
            timer->deleteLater();
            if (dialog)
                action(*dialog);
            else
                ADD_FAILURE() << "the modal dialog did not come";
        });
        timer->start(10);
    }

    // The texts of the field directory as shown.
    QStringList directoryTexts() const;
    // Selects the entry of `code` as a click would.
    void select(int code);

    QTemporaryDir m_dir;
    ScriptedPrompter m_prompter;
    HookWaiter m_waiter;
    FakeDrucker m_drucker;
    QStringList m_helpTopics;
    std::unique_ptr<TFormularPrinter> m_window;
};
