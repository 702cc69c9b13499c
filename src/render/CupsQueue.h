#pragma once
// What the print service (CUPS) says about a printer queue and about the job
// just handed to it.
//
// Qt prints through CUPS but keeps quiet when the queue refuses a job: the
// painter starts and ends normally on a queue that rejects jobs, is stopped,
// or was removed while the program runs. These questions go to libcups
// directly; it is loaded at run time (Qt's own CUPS support loads the same
// library), so a system without CUPS simply gets no answers and printing
// goes on as before.

#include <QString>

#include <optional>

namespace CupsQueue {

// Why the queue `printer` cannot take a job now (removed or the print
// service not answering, not accepting jobs, stopped), in German; nullopt
// when it can, or when libcups is not there to ask.
std::optional<QString> hindernis(const QString& printer);

// CUPS's answer to the last request of this thread (handing over the job
// that a painter on a CUPS printer sends when it ends), in words, when that
// request failed; nullopt when it went through or CUPS cannot be asked.
std::optional<QString> letzterFehler();

} // namespace CupsQueue
