/*
 * Builds the spelling check dialog with a single page that shows the text of a find with the
 * unknown word selected, the word itself, and a replacement field. The spelling walk calls zeigen
 * for each find and then abwarten. A button click or reject stores an Antwort and emits
 * beantwortet. abwarten runs a local event loop until then, takes the answer and clears it.
 */
#include "ui/texttools/TKPRechtDlg.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

TKPRechtDlg::TKPRechtDlg(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TKPRechtDlg"));
    setWindowTitle(QStringLiteral("Prüfung"));

    auto* seiten = new QTabWidget(this);
    seiten->setObjectName(QStringLiteral("PageControl1"));
    auto* seite = new QWidget(seiten);
    seite->setObjectName(QStringLiteral("TabSheet1"));
    seiten->addTab(seite, QStringLiteral("Rechtschreibung"));

    m_titel = new QLabel(seite);
    m_titel->setObjectName(QStringLiteral("Label4"));
    // Hidden here; a derived dialog can show it through titelZeile().
    m_titel->hide();
    m_text = new QPlainTextEdit(seite);
    m_text->setObjectName(QStringLiteral("Memo1"));
    // Read only: the text is shown for context and edited only through the answers.
    m_text->setReadOnly(true);
    auto* wortTitel = new QLabel(QStringLiteral("Unbekanntes Wort gefunden:"), seite);
    wortTitel->setObjectName(QStringLiteral("Label1"));
    m_wort = new QLabel(seite);
    m_wort->setObjectName(QStringLiteral("Label2"));
    QFont fett = m_wort->font();
    fett.setBold(true);
    m_wort->setFont(fett);
    auto* ersatzTitel = new QLabel(QStringLiteral("Ersetzen durch:"), seite);
    ersatzTitel->setObjectName(QStringLiteral("Label3"));
    m_ersatz = new QLineEdit(seite);
    m_ersatz->setObjectName(QStringLiteral("Edit1"));
    // The buddy makes the label's mnemonic move the focus to the replacement field.
    ersatzTitel->setBuddy(m_ersatz);

    struct Knopf {
        const char* name;
        const char* text;
        Pruefung::Antwort::Art art;
    };
    auto* knoepfe = new QVBoxLayout;
    for (const Knopf& k :
         {Knopf{"B_Ersetzen", "&Ersetzen", Pruefung::Antwort::Art::Ersetzen},
          Knopf{"B_Aufnehmen", "In &Wörterbuch aufnehmen", Pruefung::Antwort::Art::Aufnehmen},
          Knopf{"B_Ignorieren", "&Ignorieren", Pruefung::Antwort::Art::Ignorieren},
          Knopf{"B_Abbrechen", "&Abbrechen", Pruefung::Antwort::Art::Abbrechen}}) {
        auto* knopf = new QPushButton(QString::fromUtf8(k.text), seite);
        knopf->setObjectName(QString::fromLatin1(k.name));
        // With autoDefault off, Enter in the replacement field presses none of the buttons.
        knopf->setAutoDefault(false);
        const Pruefung::Antwort::Art art = k.art;
        connect(knopf, &QPushButton::clicked, this, [this, art] { antworten(art); });
        knoepfe->addWidget(knopf);
        if (art == Pruefung::Antwort::Art::Ersetzen)
            m_ersetzen = knopf;
    }
    knoepfe->addStretch();
    // "&Ersetzen" only while there is a replacement to put in.
    connect(m_ersatz, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_ersetzen->setEnabled(!text.isEmpty()); });
    // Disabled at start, so Ersetzen cannot be given before a word is shown.
    m_ersetzen->setEnabled(false);

    auto* links = new QGridLayout;
    links->addWidget(m_titel, 0, 0, 1, 2);
    links->addWidget(m_text, 1, 0, 1, 2);
    links->addWidget(wortTitel, 2, 0);
    links->addWidget(m_wort, 2, 1);
    links->addWidget(ersatzTitel, 3, 0);
    links->addWidget(m_ersatz, 3, 1);
    auto* seitenLayout = new QHBoxLayout(seite);
    seitenLayout->addLayout(links, 1);
    seitenLayout->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seiten);
    // The tab widget fills the dialog, so this size is the page's room.
    resize(520, 300);
}

void TKPRechtDlg::zeigen(const Rechtschreibpruefung::Fund& fund) {
    m_text->setPlainText(fund.text);
    // The word in its sentence: the text box counts a line break once.
    const qsizetype vorher = fund.text.left(fund.start).count(QStringLiteral("\r\n"));
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(int(fund.start - vorher));
    // The anchor is at the word's start and the selection extends by its length with KeepAnchor.
    cursor.setPosition(int(fund.start - vorher + fund.wort.size()), QTextCursor::KeepAnchor);
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
    m_wort->setText(fund.wort);
    // The field starts with the word itself; editing it gives the replacement.
    m_ersatz->setText(fund.wort);
    m_ersatz->setFocus();
    m_ersatz->selectAll();
}

void TKPRechtDlg::antworten(Pruefung::Antwort::Art art) {
    Pruefung::Antwort antwort;
    antwort.art = art;
    if (art == Pruefung::Antwort::Art::Ersetzen) {
        // Only Ersetzen carries the field's text; the other answers leave ersatz unset.
        antwort.ersatz = m_ersatz->text();
        // Used once; a new word fills the field again.
        m_ersetzen->setEnabled(false);
    }
    m_antwort = antwort;
    emit beantwortet();
}

Pruefung::Antwort TKPRechtDlg::abwarten() {
    if (!m_antwort) {
        QEventLoop schleife;
        connect(this, &TKPRechtDlg::beantwortet, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    // A default Antwort is returned only if the loop ended without a stored answer.
    const Pruefung::Antwort antwort = m_antwort.value_or(Pruefung::Antwort());
    m_antwort.reset();
    return antwort;
}

void TKPRechtDlg::reject() {
    // Escape and closing the window answer "&Abbrechen".
    antworten(Pruefung::Antwort::Art::Abbrechen);
    QDialog::reject();
}
