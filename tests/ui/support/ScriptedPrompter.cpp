/*
 * Answers the program's prompts from a queue of scripted steps. Each builder method appends one
 * Step to m_script and returns the prompter so calls can be chained. Each Prompter override packs
 * what it was given into a Shown record and passes it to show(), which logs it, calls onShow and
 * lets take() pop the front step. A missing step, a step of the wrong type or a text that lacks
 * the expected part records a test failure without stopping the program. In the first two cases
 * the override returns a neutral answer, and the destructor reports any steps never used.
 */
#include "ui/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

// Names each prompt type for the failure messages; the "?" fallback only comes back for a value
// outside the enum.
const char* typeName(ScriptedPrompter::Type type) {
    switch (type) {
    case ScriptedPrompter::Type::Ask:
        return "message box";
    case ScriptedPrompter::Type::OpenFile:
        return "open dialog";
    case ScriptedPrompter::Type::SaveFile:
        return "save dialog";
    case ScriptedPrompter::Type::Password:
        return "password dialog";
    case ScriptedPrompter::Type::Font:
        return "font dialog";
    case ScriptedPrompter::Type::Colour:
        return "colour dialog";
    }
    return "?";
}

} // namespace

// Runs when the fixture is destroyed. It reports how many steps were left and only the first of
// them, since that is the prompt the program never reached.
ScriptedPrompter::~ScriptedPrompter() {
    if (!m_script.isEmpty()) {
        ADD_FAILURE() << m_script.size() << " scripted step(s) never came; the first was a "
                      << typeName(m_script.first().type) << " expecting \""
                      << m_script.first().textContains.toStdString() << "\"";
    }
}

// An empty `textContains` matches any message text.
ScriptedPrompter& ScriptedPrompter::answer(Answer answer, const QString& textContains) {
    Step step;
    step.type = Type::Ask;
    step.answer = answer;
    step.textContains = textContains;
    m_script.append(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::openFileAnswer(const QString& path) {
    Step step;
    step.type = Type::OpenFile;
    step.path = path;
    m_script.append(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::saveFileAnswer(const QString& path) {
    Step step;
    step.type = Type::SaveFile;
    step.path = path;
    m_script.append(step);
    return *this;
}

// `entered` is handed back unchanged by password(), so std::nullopt reaches the program as no
// input.
ScriptedPrompter& ScriptedPrompter::passwordAnswer(std::optional<QString> entered,
                                                   const QString& lineContains) {
    Step step;
    step.type = Type::Password;
    step.entered = std::move(entered);
    step.textContains = lineContains;
    m_script.append(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::fontAnswer(std::optional<QFont> chosen) {
    Step step;
    step.type = Type::Font;
    step.font = std::move(chosen);
    m_script.append(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::colourAnswer(std::optional<QColor> chosen) {
    Step step;
    step.type = Type::Colour;
    step.colour = std::move(chosen);
    m_script.append(step);
    return *this;
}

// Only message boxes count here; file dialog titles and password lines are left out even though
// they are in m_shown too.
QStringList ScriptedPrompter::messageTexts() const {
    QStringList texts;
    for (const Shown& shown : m_shown) {
        if (shown.type == Type::Ask)
            texts << shown.text;
    }
    return texts;
}

// The front step is removed before its type is checked, so a step of the wrong type is used up and
// lost, and the next prompt meets the step after it.
std::optional<ScriptedPrompter::Step> ScriptedPrompter::take(Type type, const QString& what) {
    if (m_script.isEmpty()) {
        ADD_FAILURE() << "Unexpected " << typeName(type) << ": \"" << what.toStdString() << "\"";
        return std::nullopt;
    }
    const Step step = m_script.takeFirst();
    if (step.type != type) {
        ADD_FAILURE() << "Expected a " << typeName(step.type) << " but got a " << typeName(type)
                      << ": \"" << what.toStdString() << "\"";
        return std::nullopt;
    }
    // The check is case-sensitive. A text mismatch only records a failure: the step is still
    // returned, so its answer is used. For example, a step expecting "(speichern) ?" passes for
    // any message that ends that way.
    if (!step.textContains.isEmpty() && !what.contains(step.textContains)) {
        ADD_FAILURE() << "The " << typeName(type) << " \"" << what.toStdString()
                      << "\" does not contain \"" << step.textContains.toStdString() << "\"";
    }
    return step;
}

// The prompt is recorded before its step is taken, so shown() also lists prompts the script did
// not expect, and onShow sees the window before any answer is given.
std::optional<ScriptedPrompter::Step> ScriptedPrompter::show(Shown shown) {
    m_shown.append(shown);
    if (onShow)
        onShow(shown);
    return take(shown.type, shown.text);
}

Prompter::Answer ScriptedPrompter::showMessage(const Message& message, Buttons buttons) {
    const std::optional<Step> step = show({.type = Type::Ask,
                                           .kind = message.kind,
                                           .text = message.text,
                                           .buttons = buttons,
                                           .helpTopic = message.helpTopic});
    // With no usable step, the box gets Cancel if it offers it, else No, else Ok. For example, a
    // Yes|No box becomes No and a box with only Ok becomes Ok.
    if (!step)
        return buttons.testFlag(Button::Cancel) ? Answer::Cancel
               : buttons.testFlag(Button::No)   ? Answer::No
                                                : Answer::Ok;
    return step->answer;
}

QString ScriptedPrompter::openFile(const FileRequest& request) {
    const std::optional<Step> step =
        show({.type = Type::OpenFile, .text = request.title, .request = request});
    // An empty path on failure is the same answer as a scripted "cancelled".
    return step ? step->path : QString();
}

QString ScriptedPrompter::saveFile(const FileRequest& request) {
    const std::optional<Step> step =
        show({.type = Type::SaveFile, .text = request.title, .request = request});
    return step ? step->path : QString();
}

std::optional<QString> ScriptedPrompter::password(const QString& line) {
    const std::optional<Step> step = show({.type = Type::Password, .text = line});
    return step ? step->entered : std::nullopt;
}

// The initial font is ignored; only the title is recorded and matched.
std::optional<QFont> ScriptedPrompter::font(const QFont&, const QString& title) {
    const std::optional<Step> step = show({.type = Type::Font, .text = title});
    return step ? step->font : std::nullopt;
}

std::optional<QColor> ScriptedPrompter::colour(const QColor&, const QString& title) {
    const std::optional<Step> step = show({.type = Type::Colour, .text = title});
    return step ? step->colour : std::nullopt;
}
