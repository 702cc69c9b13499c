#pragma once
// The block area of the main window: the list of all blocks (ListBox1), the
// section list of the shown page (ListBox3, with its texts in ListBox4), the
// middle box MemoX with the selected block or a new one being typed, and
// the block buttons. It fills the lists from the session's library, so what
// they show and what the library holds never part, and runs the block-list
// commands through the session (Bausteinbefehle).
//
// The handlers keep the names of the controls' events (ListBox1Click,
// B_InListeClick, ...); the window offers them under the same names.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class BausteinKnoepfe;
class BausteinListen;
class BausteinText;
class Fachliste;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class Rueckfrager;
class SectionTextBox;
class Sitzung;

class BausteinLeiste : public QObject {
    Q_OBJECT
public:
    // What the block area needs of the window around it.
    struct Umgebung {
        // The page the section list is for: 1..8 sections, 9 grades, 10
        // courses; 0 without a folder.
        std::function<int()> seite;
        // The shown pupil's first name (nothing without a pupil); a new
        // block gets "#" in its place.
        std::function<std::optional<QString>()> vorname;
        // Runs first in each command (ends last half-year's text in MemoX).
        std::function<void()> befehlBeginnt;
        // Enables or disables a command (commands not built yet stay off).
        std::function<void(QObject* befehl, bool an)> freigeben;
        // The name dialog TTitelDlg: the entered name, nothing when cancelled.
        std::function<std::optional<QString>(const QString& vorschlag)> namensDialog;
    };

    BausteinLeiste(Sitzung& sitzung, Rueckfrager& rueckfrager, BausteinText& text,
                   BausteinKnoepfe& knoepfe, Fachliste& fachliste, QListWidget& alle,
                   Umgebung umgebung, QObject* parent = nullptr);

    // ListBox1 or ListBox3, whichever was clicked last.
    QListWidget* activeBlockList() const { return m_activeList; }
    // A new block is being typed into MemoX ("&Neu").
    bool composing() const { return m_composing; }
    void setComposing(bool composing) { m_composing = composing; }

    // The lists as the library holds them.
    void refillBlockLists();
    void refillSectionList();
    // After a library was read or made: the first block selected and shown.
    void fillBlockListAfterRead();
    // "Ent&fernen" and "&Ändern" by the current entries of the lists.
    void updateBlockCommandStates();

    void ListBox1Click();
    void ListBox3Click();
    void ListBox4Click();
    void BitBtn3Click(); // "&Neu"
    // "In &Liste": false when no block was stored.
    bool B_InListeClick();
    void Button6Click(); // "&Ändern"
    void Button5Click(); // "Ent&fernen"
    void SB_InFachListeClick();
    void SB_AusFachListeClick();
    void M_AusFachlisteClick();

private:
    void listeGeklickt(QListWidget* liste, QListWidget* andere);
    void showSelectedBlock();

    Sitzung& m_sitzung;
    BausteinListen& m_listen;
    Rueckfrager& m_rueckfrager;
    Umgebung m_umgebung;
    SectionTextBox* MemoX = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QTabBar* TabSet1 = nullptr;
    QStackedWidget* middleStack = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* B_InListe = nullptr;
    QToolButton* SB_InFachListe = nullptr;
    QToolButton* SB_AusFachListe = nullptr;
    QToolButton* SB_ImmerAnhangen = nullptr;
    QListWidget* m_activeList = nullptr;
    bool m_composing = false;
};
