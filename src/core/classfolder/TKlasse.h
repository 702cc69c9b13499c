#pragma once
// The class folder (Zeugnismappe) in memory: the class part KlassenDaten and
// 41 pupil slots, of which 1..40 hold pupils and slot 0 is never used.
//
// Texts are unbounded QStrings here; the file (KlasseFile) cuts them to the
// widths of its fields when it writes. Bytes of the file that no field uses
// are kept in the `reserved*`/`spare*` members and written back unchanged.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kMaxSchueler = 40;
inline constexpr int kAbschnitte = 8;
inline constexpr int kFaecher = 20;
inline constexpr int kVariableGruppen = 4;
inline constexpr int kVariableNamen = 16;
inline constexpr int kKurseImKatalog = 35;
inline constexpr int kKurseJeSchueler = 4;

// Field widths of the file, in characters.
namespace Breite {
inline constexpr int Klasse = 10;
inline constexpr int Schuljahr = 11;
inline constexpr int Ort = 80;
inline constexpr int Datum = 25;
inline constexpr int Ueberschrift = 255;
inline constexpr int Name = 80; // subject, course, variant, first/last name, place of birth
inline constexpr int Geburtsdatum = 20;
inline constexpr int Abschnittstext = 1275;
inline constexpr int Zensur = 25;
inline constexpr int Pfad = 150;
} // namespace Breite

struct TBewertungMem {
    quint8 Flag = 0; // only ever cleared, carried through otherwise
    QString Text;
    bool operator==(const TBewertungMem&) const = default;
};

struct TWFPZensurenMem {
    quint8 Gewaehlt = 0; // 1 exactly when Kurs is not empty (recomputed by StorePupil)
    QString Kurs;
    QString Zensur;
    bool operator==(const TWFPZensurenMem&) const = default;
};

struct TKindMem {
    quint8 Belegt = 0;
    QString Vorname;
    QString Nachname;
    quint8 Weiblich = 0; // 1 = girl ("w"), 0 = boy ("m")
    QString Geburtsdatum;
    QString Geburtsort;
    std::array<TBewertungMem, kAbschnitte> Abschnitte{};
    std::array<QString, kFaecher> Zensuren{};
    std::array<QString, kVariableGruppen> Varianten{};
    std::array<TWFPZensurenMem, kKurseJeSchueler> Wahlpflicht{};
    std::array<TWFPZensurenMem, kKurseJeSchueler> Wahlfrei{};
    qint32 DruckAnzahl = 0;
    QByteArray spare12222 = QByteArray(2, '\0');
    QByteArray spare12228 = QByteArray(100, '\0');

    void reset() { *this = TKindMem(); }
    // Sets each course's Gewaehlt flag from whether its name is empty.
    void updateGewaehlt();

    bool operator==(const TKindMem&) const = default;
};

struct TFach {
    quint8 FachAktiv = 0;
    QString FachName;
    bool operator==(const TFach&) const = default;
};

struct TVariablesFach {
    quint8 Flag = 0; // not used by the program, carried through
    QString Name;
    bool operator==(const TVariablesFach&) const = default;
};

struct KlassenDaten {
    QString Klasse;
    QString Schuljahr;
    quint8 ErstesHalbjahr = 0;
    qint32 SchuelerAnzahl = 0;
    QString Ort;
    QString Datum;
    std::array<quint8, kAbschnitte> AbschnittAktiv{};
    std::array<QString, kAbschnitte> Ueberschrift{};
    quint8 GeburtsortVerwenden = 0;
    quint8 MonatAusschreiben = 0;
    quint8 ZensurenAbschnitt = 0;
    std::array<TFach, kFaecher> Faecher{};
    std::array<std::array<TVariablesFach, kVariableNamen>, kVariableGruppen> VariableFaecher{};
    quint8 ZensurenAlsText = 0;
    quint8 reserved9083 = 0;
    quint8 KurseUnterstuetzen = 0;
    std::array<QString, kKurseImKatalog> Wahlpflichtkurse{};
    std::array<QString, kKurseImKatalog> WahlfreieKurse{};
    QString TitelWahlpflicht;
    QString TitelWahlfrei;
    quint8 NeuAngelegt = 0;
    quint8 AbkuerzungenAusschreiben = 0;
    quint8 spare14919 = 0;
    qint32 SchuljahrZahl = 0;
    QString VorlageDatei;
    QString FormularDatei;
    QString ZusatztextDatei;
    QByteArray reserved15377 = QByteArray(575, '\0');

    // The defaults of a new folder; every other byte zero.
    void reset();

    bool operator==(const KlassenDaten&) const = default;
};

// Order of the two names in the class list and wherever a pupil is named.
enum class NamensFolge { VornameNachname, NachnameVorname };

struct TKlasse {
    KlassenDaten Daten;
    std::array<TKindMem, kMaxSchueler + 1> Kinder{};

    // A new folder: class defaults and all 40 pupil slots reset (slot 0 untouched).
    void reset();

    // The slots that hold pupils: 1..SchuelerAnzahl with Belegt set, in slot order.
    QList<int> schuelerSlots() const;
    // SchuelerAnzahl limited to 0..40.
    int anzahlInGrenzen() const;

    bool operator==(const TKlasse&) const = default;
};

// "Vorname Nachname" or "Nachname, Vorname".
QString anzeigeName(const TKindMem& kind, NamensFolge folge);

// The display names of all pupils, sorted as the class list shows them.
QStringList sortierteKlassenliste(const TKlasse& klasse, NamensFolge folge);

// The slot 1..40 whose display name equals `eintrag` exactly; when several
// match, the highest slot wins; 0 when none.
int slotZumListeneintrag(const TKlasse& klasse, const QString& eintrag, NamensFolge folge);

// "( w / 12.03.2016 / Hamburg )" or "( m / 12.03.2016 )".
QString personenZeile(const TKindMem& kind, bool geburtsortVerwenden);

// A heading that makes its section the grade page ("Zensuren", any case).
bool istZensurenUeberschrift(const QString& ueberschrift);

// The main window's folder: the record plus its file name, the directory of
// the last folder operation and the modified flag.
struct Zeugnismappe {
    TKlasse Klasse;
    QString DateiName;
    QString Verzeichnis;
    bool Geaendert = false;
};
