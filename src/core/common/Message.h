#pragma once
// A message for the teacher, produced by the core and shown by the UI through
// its Prompter. The core never shows anything itself; it returns what is to
// be said, in the kind the message box takes.

#include <QString>

struct Message {
    enum class Kind { Error, Warning, Information, Confirmation };

    Kind kind = Kind::Error;
    // German text; "\r" stands for a line break in the message box.
    QString text;
    // Help topic keyword ("zeugnismappe"), empty when the box has no help button.
    QString helpTopic;

    static Message error(const QString& text) { return {Kind::Error, text, {}}; }
    static Message warning(const QString& text) { return {Kind::Warning, text, {}}; }
    static Message information(const QString& text) { return {Kind::Information, text, {}}; }
    static Message confirmation(const QString& text) { return {Kind::Confirmation, text, {}}; }

    bool operator==(const Message&) const = default;
};

// Carriage return, the line break inside message texts.
inline constexpr QChar kCR = QChar(13);
