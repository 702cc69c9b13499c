/*
 * Asks libcups at run time whether a queue can take a job and why the last request failed. cups()
 * loads the library once and resolves five functions into a shared table. Both queries return
 * nothing when that table is incomplete, which leaves printing to Qt alone.
 */
#include "render/CupsQueue.h"

#include <QLibrary>

namespace {

// The few parts of the libcups interface used here (stable since CUPS 1.x).
struct CupsOption {
    char* name;
    char* value;
};
// Its field order must match the library's destination record, because the pointers libcups
// returns are read through this layout.
struct CupsDest {
    char* name;
    char* instance;
    int isDefault;
    int numOptions;
    CupsOption* options;
};
using GetNamedDest = CupsDest* (*)(void* http, const char* name, const char* instance);
using GetOption = const char* (*)(const char* name, int numOptions, CupsOption* options);
using FreeDests = void (*)(int numDests, CupsDest* dests);
using LastError = int (*)();
using LastErrorString = const char* (*)();

// IPP status codes from here on are errors (client-error-bad-request).
constexpr int kFirstError = 0x0400;
// client-error-not-found: no such queue.
constexpr int kNotFound = 0x0406;
// printer-state 5: stopped.
constexpr int kStopped = 5;

struct Cups {
    GetNamedDest getNamedDest = nullptr;
    GetOption getOption = nullptr;
    FreeDests freeDests = nullptr;
    LastError lastError = nullptr;
    LastErrorString lastErrorString = nullptr;

    // If any one function is missing, the table is unusable as a whole.
    bool usable() const {
        return getNamedDest && getOption && freeDests && lastError && lastErrorString;
    }
};

const Cups& cups() {
    // The static is initialised only once, even with several threads calling. QLibrary does not
    // unload the library when the local object is destroyed, so the resolved pointers stay valid.
    static const Cups loaded = [] {
        Cups c;
        // Asks for the library with major version 2.
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        c.getNamedDest = reinterpret_cast<GetNamedDest>(library.resolve("cupsGetNamedDest"));
        c.getOption = reinterpret_cast<GetOption>(library.resolve("cupsGetOption"));
        c.freeDests = reinterpret_cast<FreeDests>(library.resolve("cupsFreeDests"));
        c.lastError = reinterpret_cast<LastError>(library.resolve("cupsLastError"));
        c.lastErrorString =
            reinterpret_cast<LastErrorString>(library.resolve("cupsLastErrorString"));
        return c;
    }();
    return loaded;
}

QString quoted(const QString& printer) {
    return QStringLiteral("Der Drucker \"") + printer + QLatin1Char('"');
}

} // namespace

namespace CupsQueue {

std::optional<QString> hindernis(const QString& printer) {
    const Cups& c = cups();
    if (!c.usable() || printer.isEmpty())
        return std::nullopt;
    // A name with an instance ("PDF/entwurf") names the queue before the slash.
    const QString queue = printer.section(QLatin1Char('/'), 0, 0);
    const QByteArray name = queue.toLocal8Bit();
    CupsDest* dest = c.getNamedDest(nullptr, name.constData(), nullptr);
    if (!dest) {
        // Not found: the queue was removed, or a stopped print service no
        // longer knows it. Any other error: the print service answered with it.
        const int error = c.lastError();
        // Error codes from 0x0400 up, other than not-found, are reported with CUPS's own text.
        // Not-found and any status below 0x0400 give the "no longer set up" message.
        if (error >= kFirstError && error != kNotFound)
            return quoted(printer) + QStringLiteral(" ist nicht erreichbar (") +
                   QString::fromLocal8Bit(c.lastErrorString()) + QStringLiteral(").");
        return quoted(printer) +
               QStringLiteral(" ist nicht mehr eingerichtet, oder der Druckdienst (CUPS) "
                              "antwortet nicht.");
    }
    // The option strings belong to `dest`, so both values are copied into QStrings before
    // freeDests() releases it.
    const auto option = [&](const char* key) {
        return QString::fromLocal8Bit(c.getOption(key, dest->numOptions, dest->options));
    };
    const QString accepting = option("printer-is-accepting-jobs");
    const QString state = option("printer-state");
    c.freeDests(1, dest);
    // An option that is missing reads as an empty string and does not count as "false".
    if (accepting.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return quoted(printer) + QStringLiteral(" nimmt zurzeit keine Druckaufträge an.");
    // A missing or non-numeric state converts to 0, which is not treated as stopped.
    if (state.toInt() == kStopped)
        return quoted(printer) + QStringLiteral(" ist angehalten.");
    return std::nullopt;
}

std::optional<QString> letzterFehler() {
    const Cups& c = cups();
    // Codes below 0x0400 are successful answers.
    if (!c.usable() || c.lastError() < kFirstError)
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(c.lastErrorString());
    return text.isEmpty() ? QStringLiteral("unbekannter Fehler") : text;
}

} // namespace CupsQueue
