/*
 * Holds the spelling words sorted by code unit, so look-ups, inserts and removals can all use
 * binary searches on the vector. A word is added only after ablehnung() has found no reason to
 * refuse it. woerter() re-sorts a copy into German order for display and for the file.
 */
#include "core/texttools/Woerterbuch.h"

#include "core/common/Cp1252.h"
#include "core/common/GermanOrder.h"

#include <algorithm>

namespace {

// Removes only ' ', unlike QString::trimmed(), so CR and LF at the ends stay visible to the
// line-break check in ablehnung().
QString ohneRandBlanks(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text[ende - 1] == QLatin1Char(' '))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

// Compares in the same code-unit order that std::sort gave the QStrings, so lower_bound can search
// with a QStringView.
bool kleiner(const QString& a, QStringView b) {
    return QStringView(a) < b;
}

} // namespace

Woerterbuch::Woerterbuch(const QStringList& woerter)
    : m_woerter(woerter.begin(), woerter.end()) {
    // Every binary search below depends on this order.
    std::sort(m_woerter.begin(), m_woerter.end());
}

bool Woerterbuch::enthaelt(QStringView wort) const {
    const auto it = std::lower_bound(m_woerter.begin(), m_woerter.end(), wort, kleiner);
    return it != m_woerter.end() && QStringView(*it) == wort;
}

std::optional<Message> Woerterbuch::ablehnung(const QString& wort) {
    const QString w = ohneRandBlanks(wort);
    if (w.isEmpty())
        return Message::information(
            QStringLiteral("Sie können keinen leeren Eintrag in die Liste einfügen."));
    if (w.contains(QChar(13)) || w.contains(QChar(10)))
        return Message::information(QStringLiteral(
            "Ein Eintrag im Wörterbuch ist genau ein Wort und kann keinen Zeilenumbruch "
            "enthalten."));
    // An empty result means every character can be stored in Windows-1252.
    const QString fehlend = Cp1252::unencodableCharacters(w);
    if (!fehlend.isEmpty())
        return Message::information(
            QStringLiteral("Das Wort \"") + w +
            QStringLiteral("\" kann nicht in das Wörterbuch aufgenommen "
                           "werden.") +
            kCR +
            QStringLiteral("Diese Zeichen können in der Datei "
                           "\"Wörterbuch.txt\" nicht gespeichert werden: ") +
            fehlend);
    return std::nullopt;
}

std::optional<Message> Woerterbuch::aufnehmen(const QString& wort) {
    if (std::optional<Message> nein = ablehnung(wort))
        return nein;
    QString w = ohneRandBlanks(wort);
    // upper_bound places a duplicate after the equal words already there and keeps the vector
    // sorted.
    const auto it = std::upper_bound(m_woerter.begin(), m_woerter.end(), w);
    m_woerter.insert(it, std::move(w));
    return std::nullopt;
}

std::optional<Message> Woerterbuch::einfuegen(const QString& wort) {
    if (std::optional<Message> nein = ablehnung(wort))
        return nein;
    // The list holds trimmed words, so the look-up must use the trimmed word too.
    if (!enthaelt(ohneRandBlanks(wort)))
        aufnehmen(wort);
    return std::nullopt;
}

std::optional<Message> Woerterbuch::aendern(const QString& alt, const QString& neu) {
    if (std::optional<Message> nein = ablehnung(neu))
        return nein;
    // `alt` is compared exactly and untrimmed; only the first of several equal entries is
    // replaced.
    const auto it = std::lower_bound(m_woerter.begin(), m_woerter.end(), alt);
    if (it == m_woerter.end() || *it != alt)
        return std::nullopt;
    m_woerter.erase(it);
    aufnehmen(neu);
    return std::nullopt;
}

int Woerterbuch::entfernen(const QString& wort) {
    // In the sorted vector all entries equal to `wort` form one run, which is counted and erased
    // at once.
    const auto [von, bis] = std::equal_range(m_woerter.begin(), m_woerter.end(), wort);
    const int anzahl = int(bis - von);
    m_woerter.erase(von, bis);
    return anzahl;
}

void Woerterbuch::doppelteEntfernen() {
    // std::unique only merges neighbours, which works here because sorting puts equal words side
    // by side.
    m_woerter.erase(std::unique(m_woerter.begin(), m_woerter.end()), m_woerter.end());
}

QStringList Woerterbuch::woerter() const {
    QStringList liste(m_woerter.begin(), m_woerter.end());
    GermanOrder::sort(liste);
    return liste;
}
