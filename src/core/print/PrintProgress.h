#pragma once
// What a print tells the print window while it runs: the text of the status
// line and the value of the progress bar (0..100), and which entry of the
// class list is being printed. The print window implements it; the command
// line and the tests may pass nothing.

#include <QString>

class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void status(const QString& text) = 0;
    virtual void progress(int value) = 0;
    // The run has reached row `row` of the class list (all pupils: the
    // print window marks that entry).
    virtual void entry(int row) { (void)row; }
};
