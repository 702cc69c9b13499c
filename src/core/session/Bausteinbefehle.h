#pragma once
// The commands of the block lists on the session's library: store a new
// block ("In &Liste"), change one ("&Ändern"), remove blocks
// ("Ent&fernen"), and put blocks into or out of the section list of a
// page. Each marks the library modified through the session, so the
// window hears of it.
//
// Pages are numbered as the window counts them (1..8 sections, 9 grades,
// 10 courses, 0 none); see BausteinListen.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Sitzung;

class Bausteinbefehle {
public:
    // The name dialog (TTitelDlg): the entered name, or nothing when cancelled.
    using NamensDialog = std::function<std::optional<QString>(const QString& vorschlag)>;

    struct Ergebnis {
        enum class Status {
            ZuKurz,      // the text was refused as too short (the message was shown)
            Abgebrochen, // no name, or no free slot: nothing stored
            Gespeichert,
        };
        Status status = Status::Abgebrochen;
        QString name;
        // The block's text as stored (with sentence end and "#" for the
        // pupil's first name); set as soon as a name was given.
        QString text;
        // The block is listed for the page and is to be shown in its list.
        bool inFachliste = false;
    };

    explicit Bausteinbefehle(Sitzung& sitzung)
        : m_sitzung(sitzung) {}

    // "In &Liste": stores `memo` (the text typed in MemoX) as a new block
    // under a name from `dialog`. `vorname` is the shown pupil's first name,
    // replaced by "#" in the text. New blocks go into the section list of
    // `seite` when the settings say so.
    Ergebnis ablegen(const QString& memo, int seite, const std::optional<QString>& vorname,
                     const NamensDialog& dialog);

    // "&Ändern": block `slot` gets a new name from `dialog` (proposing the
    // old one) and the text `memo`, and is listed for `seite`.
    Ergebnis aendern(int slot, const QString& memo, int seite, const NamensDialog& dialog);

    // "Ent&fernen": after the question, clears every block named like one
    // of `namen`. False when the teacher said No.
    bool loeschen(const QStringList& namen);

    // "&Kopie in Liste", SB_AusFachListe, "Sichtbare Fachliste &entleeren".
    void inListe(const QStringList& namen, int seite);
    void ausListe(const QStringList& namen, int seite);
    void listeLeeren(int seite);

private:
    // Asks for a name until it is usable; nothing when cancelled.
    std::optional<QString> nameErfragen(const QString& vorschlag, int ausser, bool aendern,
                                        const NamensDialog& dialog);
    // Runs a change of the block lists and announces the library's flag.
    void geaendert(const std::function<void()>& aenderung);

    Sitzung& m_sitzung;
};
