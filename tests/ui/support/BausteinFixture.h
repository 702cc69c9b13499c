#pragma once
// A main window with a class of four pupils and a small text-block library
// of its own, for the tests of the block lists, insertion, undo and the
// hyphenation list.
//
// Pupils (class list sorted by last name): "Albers, Klaus" (boy),
// "Berg, Anna Lena" (girl), "Zander, Anna (Annie)" (girl), "Yilmaz, Emre"
// (boy). Sections: 1 "Arbeitsverhalten", 2 "Sozialverhalten", 3 "Zensuren"
// (the grades page), 4 "Bemerkungen".
// Library: "Fleiß" (# ist fleißig. Er arbeitet gern, und seine Hefte sind
// sauber.) in the list of section 1, "Mitarbeit" (#s Mitarbeit ist gut.),
// "Ordnung" (Seine Ordnung ist vorbildlich.) in the lists of sections 1 and 2.

#include "core/textblocks/TBausteinFeld.h"
#include "ui/support/ShellFixture.h"

#include <QListWidget>

class SectionTextBox;

class BausteinFixture : public ShellFixture {
protected:
    static TKlasse klasse();
    static TBausteinFeld bibliothek();

    // Writes the folder and the library, settings naming both, and starts
    // the window; `change` may adjust the settings first.
    Hauptfenster& startWithLibrary(const std::function<void(SettingsRecord&)>& change = {});
    // Starts again on the files and settings the last window left.
    Hauptfenster& restart();

    // Clicks the entry `text` of a list (with Ctrl: adds it to the selection).
    void clickEntry(QListWidget* list, const QString& text, bool control = false);
    QStringList entries(const QListWidget* list) const;
    // The shown section text box of page `page` (1..8).
    SectionTextBox* memo(int page) const;
    // The stored text of section `page` of the pupil listed as `name`.
    QString sectionText(const QString& name, int page) const;
    // Puts the caret at the end of the section text and types `text`.
    void typeInto(int page, const QString& text);
    // Types `text` into the middle box after "&Neu".
    void composeBlock(const QString& text);

    QString m_folderPath;
    QString m_libraryPath;
};
