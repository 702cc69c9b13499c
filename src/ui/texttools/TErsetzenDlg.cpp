/*
 * Builds the replace confirmation window and turns its four buttons into one stored answer that
 * the replacement run collects. A click or reject stores the answer and emits beantwortet. When no
 * answer is stored yet, abwarten runs a local event loop until that signal, then takes the answer
 * and clears it, so each match needs a fresh one.
 */
#include "ui/texttools/TErsetzenDlg.h"

#include "core/texttools/Suche.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TErsetzenDlg::TErsetzenDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TErsetzenDlg"));
    setWindowTitle(QStringLiteral("Ersetzen"));
    auto* frage = new QLabel(Suche::kErsetzenFrage, this);
    frage->setObjectName(QStringLiteral("Label1"));

    struct Knopf {
        const char* name;
        const char* text;
        Textsuche::Antwort antwort;
    };
    auto* knoepfe = new QHBoxLayout;
    for (const Knopf& k : {Knopf{"BtnJa", "Ja", Textsuche::Antwort::Ja},
                           Knopf{"BtnNein", "Nein", Textsuche::Antwort::Nein},
                           Knopf{"BtnAbbruch", "Abbruch", Textsuche::Antwort::Abbruch},
                           Knopf{"BtnAlle", "Alle", Textsuche::Antwort::Alle}}) {
        auto* knopf = new QPushButton(QString::fromUtf8(k.text), this);
        knopf->setObjectName(QString::fromLatin1(k.name));
        // With autoDefault off on every button, only "Nein" is the default, so Enter skips the
        // match.
        knopf->setAutoDefault(false);
        const Textsuche::Antwort antwort = k.antwort;
        connect(knopf, &QPushButton::clicked, this, [this, antwort] { antworten(antwort); });
        if (antwort == Textsuche::Antwort::Nein)
            knopf->setDefault(true);
        knoepfe->addWidget(knopf);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frage);
    layout->addLayout(knoepfe);
}

void TErsetzenDlg::antworten(Textsuche::Antwort antwort) {
    m_antwort = antwort;
    emit beantwortet();
}

Textsuche::Antwort TErsetzenDlg::abwarten() {
    if (!m_antwort) {
        QEventLoop schleife;
        connect(this, &TErsetzenDlg::beantwortet, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    // Abbruch is returned only if the loop ended without any stored answer.
    const Textsuche::Antwort antwort = m_antwort.value_or(Textsuche::Antwort::Abbruch);
    // Cleared so that an old answer is never taken for the next match.
    m_antwort.reset();
    return antwort;
}

void TErsetzenDlg::reject() {
    // Escape and closing the window answer "Abbruch".
    antworten(Textsuche::Antwort::Abbruch);
    QDialog::reject();
}
