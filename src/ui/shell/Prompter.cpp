/*
 * Adds a Help button whenever the message has a help topic, then asks.
 */
#include "ui/shell/Prompter.h"

Prompter::Answer Prompter::show(const Message& message, Buttons buttons) {
    if (!message.helpTopic.isEmpty())
        buttons |= Button::Help;
    return ask(message.kind, message.text, buttons, message.helpTopic);
}
