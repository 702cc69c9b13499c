/*
 * Keeps the undo snapshots in a fixed vector of kSchritte slots, where step n is stored at index n
 * - 1. record() writes at m_top and sets m_limit to it, undo() hands out the step at m_top and
 * moves down, and redo() moves up again as far as m_limit.
 */
#include "core/texttools/UndoHistory.h"

#include <algorithm>
#include <utility>

UndoHistory::UndoHistory()
    : m_steps(size_t(kSchritte)) {}

void UndoHistory::reset() {
    // The snapshots are released so that no old pupil text stays alive.
    std::fill(m_steps.begin(), m_steps.end(), TUndoBuf());
    m_top = 0;
    m_limit = 0;
    m_justRecorded = false;
}

void UndoHistory::record(const TUndoBuf& step) {
    m_justRecorded = true;
    // A repeated snapshot is not stored again, but redo is still cut off at the current top.
    if (m_top >= 1 && m_steps[size_t(m_top - 1)] == step) {
        m_limit = m_top;
        return;
    }
    ++m_top;
    if (m_top > kSchritte) {
        // On reaching step 1000, steps 201..999 move to slots 1..799 and top becomes 800, so the
        // new step lands in slot 800.
        std::move(m_steps.begin() + kVerworfen, m_steps.end(), m_steps.begin());
        m_top = kSchritte - kVerworfen + 1;
    }
    m_limit = m_top;
    m_steps[size_t(m_top - 1)] = step;
}

std::optional<TUndoBuf> UndoHistory::undo() {
    if (!canUndo())
        return std::nullopt;
    m_justRecorded = false;
    // The step is copied before top moves down, so redo() returns this same slot after ++m_top.
    const TUndoBuf step = m_steps[size_t(m_top - 1)];
    --m_top;
    return step;
}

std::optional<TUndoBuf> UndoHistory::redo() {
    if (!canRedo())
        return std::nullopt;
    ++m_top;
    return m_steps[size_t(m_top - 1)];
}
