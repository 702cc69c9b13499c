/*
 * Builds the data for the text block tests and drives the main form through it: klasse and
 * bibliothek make a four-pupil class folder and a library with three occupied slots.
 * startWithLibrary writes both, exports the section lists, points the settings at them and starts
 * the form. The other helpers act on that form (m_form), so startWithLibrary or restart must run
 * first.
 */
#include "ui/support/BausteinFixture.h"

#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "support/MappenBauer.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/support/Kontrolle.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

TKlasse BausteinFixture::klasse() {
    MappenBauer mappe;
    mappe.klasse(QStringLiteral("3b"))
        .schuljahr(QStringLiteral("2025-26"), true)
        .abschnitte({QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                     QStringLiteral("Zensuren"), QStringLiteral("Bemerkungen")})
        .faecher({QStringLiteral("Deutsch"), QStringLiteral("Mathematik")});
    const struct {
        const char* vor;
        const char* nach;
        Geschlecht geschlecht;
    } kinder[] = {{"Klaus", "Albers", Geschlecht::m},
                  {"Anna Lena", "Berg", Geschlecht::w},
                  {"Anna (Annie)", "Zander", Geschlecht::w},
                  {"Emre", "Yilmaz", Geschlecht::m}};
    // Birth dates come from the index: i = 0 gives "10.03.2017", i = 3 gives "13.03.2017".
    for (int i = 0; i < 4; ++i) {
        mappe
            .schueler(QString::fromUtf8(kinder[i].vor), QString::fromUtf8(kinder[i].nach),
                      kinder[i].geschlecht)
            .geboren(QStringLiteral("1%1.03.2017").arg(i));
    }
    // The builder is returned through its conversion to TKlasse.
    return mappe;
}

TBausteinFeld BausteinFixture::bibliothek() {
    TBausteinFeld feld;
    // setze marks a slot occupied, sets its name and text, and sets the mark for each section
    // number in k; slot 0 stays empty.
    auto setze = [&](int slot, const char* name, const char* text, std::initializer_list<int> k) {
        TBausteinMem& mem = feld.slot(slot);
        mem.Belegt = 1;
        mem.Name = QString::fromUtf8(name);
        mem.Text = QString::fromUtf8(text);
        for (int abschnitt : k)
            mem.setzeMarke(abschnitt, true);
    };
    setze(1, "Fleiß", "# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.", {1});
    setze(2, "Mitarbeit", "#s Mitarbeit ist gut.", {});
    setze(3, "Ordnung", "Seine Ordnung ist vorbildlich.", {1, 2});
    return feld;
}

Hauptfenster& BausteinFixture::startWithLibrary(const std::function<void(SettingsRecord&)>& change) {
    m_folderPath = writeFolder(klasse());
    m_libraryPath = tempPath(QStringLiteral("Test.zbs"));
    // klasse() and bibliothek() build fresh but equal data on each call, so the folder, the
    // library file and the export agree.
    EXPECT_TRUE(BausteinFile::write(bibliothek(), m_libraryPath, 0).ok);
    // The section lists travel with the folder's headings in their list files.
    EXPECT_TRUE(Fachlisten::exportieren(bibliothek(), klasse().Daten, m_home.path()).isEmpty());
    writeSettings([&](SettingsRecord& s) {
        s.setLastBausteinFile(m_libraryPath);
        s.setLastBausteinDir(m_files.path());
        s.setLastFolderFile(m_folderPath);
        s.setCheckSentenceEnd(false);
        s.setNewBlocksIntoSectionList(false);
        // change runs after the defaults, so a test can turn the sentence-end check or the
        // section-list option back on.
        if (change)
            change(s);
    });
    return startForm();
}

Hauptfenster& BausteinFixture::restart() {
    m_form.reset();
    return startForm();
}

void BausteinFixture::clickEntry(QListWidget* list, const QString& text, bool control) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    // ASSERT in a void helper only leaves the helper; the calling test goes on after the failure
    // is recorded.
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    // Scrolling first keeps the item's rectangle inside the viewport, so the click at its centre
    // hits it; control holds Ctrl during the click.
    list->scrollToItem(items.first());
    const QRect rect = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton,
                      control ? Qt::ControlModifier : Qt::KeyboardModifiers(), rect.center());
}

QStringList BausteinFixture::entries(const QListWidget* list) const {
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

SectionTextBox* BausteinFixture::memo(int page) const {
    return m_form->findChild<SectionTextBox*>(QStringLiteral("Memo%1").arg(page));
}

QString BausteinFixture::sectionText(const QString& name, int page) const {
    // StorePupil writes the memo contents back into the folder first, so typed text is included;
    // page is 1-based.
    m_form->StorePupil();
    return m_form->mappe().Klasse.Kinder[size_t(slotOf(name))].Abschnitte[size_t(page - 1)].Text;
}

void BausteinFixture::typeInto(int page, const QString& text) {
    SectionTextBox* box = memo(page);
    box->setFocus();
    // The cursor goes to the end so the keys are appended to the existing text.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, text);
}

void BausteinFixture::composeBlock(const QString& text) {
    // Clicks BitBtn3 first, then types straight into MemoX.
    QTest::mouseClick(kontrolle<QPushButton>(*m_form, "BitBtn3"), Qt::LeftButton);
    QTest::keyClicks(kontrolle<SectionTextBox>(*m_form, "MemoX"), text);
}
