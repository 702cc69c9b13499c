#pragma once
// The texts the program shows while it starts and when it is closed.

#include "core/common/Message.h"

#include <QSize>

namespace StartMessages {

// The warning of the screen check (buttons Yes, Cancel), naming the size found.
Message screenWarning(const QSize& screen);

// Line of the password dialog at start.
QString passwordLine();
// After a first wrong password; after the second one.
Message wrongPassword();
Message accessDenied();

// Closing: with the password lock on (Yes, No, Help; topic 316), else the
// plain question (Yes, No).
Message closeWithLock();
Message closeQuestion();

// Save questions (Yes, No, Cancel).
Message saveFolderQuestion(); // closing and new folder
Message openSaveQuestion();   // before opening another folder

} // namespace StartMessages
