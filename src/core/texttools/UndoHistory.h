#pragma once
// The undo history of the open class folder: up to 999 snapshots of a pupil
// and page in time order, steps from all pupils mixed.
//
// `top` designates the newest valid step (0: none), `limit` the highest step
// redo may reach. Recording cuts off everything that could have been redone.
// When a recording would need step 1000, the oldest 200 steps are dropped at
// once (steps 201..999 move down to 1..799), so the shift happens once every
// 200 recordings instead of on every one.
//
// The window records the present before the first undo after a recording
// (see undo()), so redo can come back to it: the first undo after a
// recording restores the state just recorded and changes nothing visible.

#include "core/texttools/TUndoBuf.h"

#include <optional>
#include <vector>

class UndoHistory {
public:
    static constexpr int kSchritte = 999;
    static constexpr int kVerworfen = 200; // dropped when the history is full

    UndoHistory();

    // Empties the history: nothing to undo or redo.
    void reset();

    // Stores `step` as the newest step. A snapshot equal to the newest step
    // (same pupil, page and record) is not stored a second time: entering and
    // leaving a text box without typing would otherwise leave undo steps that
    // change nothing. Either way redo is cut off and stepJustRecorded() set.
    void record(const TUndoBuf& step);

    // Whether the window must record the present before undoing.
    bool stepJustRecorded() const { return m_justRecorded; }

    bool canUndo() const { return m_top >= 1; }
    bool canRedo() const { return m_top < m_limit; }

    // The step to restore, then one step back; nothing when canUndo() is
    // false. Clears stepJustRecorded().
    std::optional<TUndoBuf> undo();
    // One step forward and the step to restore; nothing when canRedo() is false.
    std::optional<TUndoBuf> redo();

    int top() const { return m_top; }
    int limit() const { return m_limit; }
    // Step n (1..top or up to limit for redo); for tests and diagnostics.
    const TUndoBuf& step(int n) const { return m_steps[size_t(n - 1)]; }

private:
    std::vector<TUndoBuf> m_steps; // fixed size kSchritte, allocated once
    int m_top = 0;
    int m_limit = 0;
    bool m_justRecorded = false;
};
