/*
 * Maps a stored font name to a family that is installed. The installed families are gathered once
 * into a lower-case table, and a missing name falls back to metric twins, then fonts of the same
 * kind, then a general sans. One mutex guards the table and the cache of answers, so the functions
 * can be called from any thread.
 */
#include "render/FontResolver.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace FontResolver {

namespace {

QMutex& mutex() {
    static QMutex m;
    return m;
}

// Lower-case family name -> installed family name. Called with the mutex held.
const QHash<QString, QString>& installed() {
    // The table is built on first use, so fonts installed later are not seen until the program
    // restarts.
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> map;
        for (const QString& name : QFontDatabase::families())
            map.insert(name.toLower(), name);
        return map;
    }();
    return families;
}

enum class Kind { Sans, Serif, Mono };

// The order of the checks matters: mono comes first, so "DejaVu Sans Mono" is Mono, and "sans"
// comes before the serif words, so "Microsoft Sans Serif" is Sans.
Kind kindOf(const QString& lower) {
    static const char* const kMono[] = {"courier",        "mono",     "consolas",
                                        "lucida console", "fixedsys", "terminal"};
    static const char* const kSerif[] = {"times",    "serif",    "roman",        "georgia",
                                         "garamond", "palatino", "book antiqua", "bookman",
                                         "cambria",  "century",  "baskerville",  "bodoni"};
    for (const char* word : kMono) {
        if (lower.contains(QLatin1String(word)))
            return Kind::Mono;
    }
    if (lower.contains(QLatin1String("sans")))
        return Kind::Sans;
    for (const char* word : kSerif) {
        if (lower.contains(QLatin1String(word)))
            return Kind::Serif;
    }
    return Kind::Sans;
}

// For example, "Times New Roman" gives Liberation Serif, DejaVu Serif, Liberation Serif, DejaVu
// Sans, Liberation Sans; the first installed name wins.
QStringList candidates(const QString& lower) {
    static const char* const kArialKin[] = {"arial", "helvetica", "ms sans serif",
                                            "microsoft sans serif"};
    bool arial = false;
    for (const char* name : kArialKin)
        arial = arial || lower.startsWith(QLatin1String(name));
    const bool times = lower.startsWith(QLatin1String("times"));
    const bool courier = lower.startsWith(QLatin1String("courier"));

    QStringList list;
    if (arial)
        list << QStringLiteral("Liberation Sans");
    else if (times)
        list << QStringLiteral("Liberation Serif");
    else if (courier)
        list << QStringLiteral("Liberation Mono");
    switch (kindOf(lower)) {
    case Kind::Serif:
        list << QStringLiteral("DejaVu Serif") << QStringLiteral("Liberation Serif");
        break;
    case Kind::Mono:
        list << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Liberation Mono");
        break;
    case Kind::Sans:
        break;
    }
    list << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    return list;
}

} // namespace

bool isInstalled(const QString& face) {
    QMutexLocker lock(&mutex());
    return installed().contains(face.trimmed().toLower());
}

QString family(const QString& face) {
    QMutexLocker lock(&mutex());
    // The cache key is the face exactly as given, so " Arial" and "arial" are cached separately
    // although they resolve alike.
    static QHash<QString, QString> cache;
    const auto cached = cache.constFind(face);
    if (cached != cache.cend())
        return *cached;

    const QString lower = face.trimmed().toLower();
    const QHash<QString, QString>& families = installed();
    QString result = families.value(lower);
    // An empty name always goes through the candidates, which for "" are DejaVu Sans and
    // Liberation Sans.
    if (result.isEmpty() || lower.isEmpty()) {
        result.clear();
        for (const QString& candidate : candidates(lower)) {
            result = families.value(candidate.toLower());
            if (!result.isEmpty())
                break;
        }
    }
    if (result.isEmpty())
        result = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // Fallback answers are cached too, so each face is resolved only once.
    cache.insert(face, result);
    return result;
}

} // namespace FontResolver
