/*
 * Builds the subjects page: the grade display choice with its abbreviation box, a scrolled
 * two-column grid of numbered subjects (each with a box and a name field), and the buttons for
 * variable subjects and courses. anzeigen and sammeln copy values between the controls and an
 * EinrichtenEingaben. During loading, m_laedt keeps the name handlers from changing the boxes. The
 * page holds a reference to the dialog's folder copy and reads its abbreviation setting when digit
 * display is chosen again. Its event filter moves Enter from one subject name to the next.
 */
#include "ui/classfolder/EinrichtenFaecherSeite.h"

#include "ui/classfolder/EinrichtenFeld.h"
#include "ui/shell/DialogKnopf.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

EinrichtenFaecherSeite::EinrichtenFaecherSeite(const TKlasse& klasse, QWidget* parent)
    : QWidget(parent)
    , m_klasse(klasse) {
    setObjectName(QStringLiteral("TabSheet3"));

    auto* anzeige = new QGroupBox(QStringLiteral("Zensuren anzeigen"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("als &Text (z.B. gut )"), anzeige);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1 = new QRadioButton(QStringLiteral("als &Ziffer (z.B. 2 )"), anzeige);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    CB_Ausschreiben = new QCheckBox(QStringLiteral("A&bkürzungen immer ausschreiben"), anzeige);
    CB_Ausschreiben->setObjectName(QStringLiteral("CB_Ausschreiben"));
    auto* a = new QHBoxLayout(anzeige);
    a->addWidget(RadioButton2);
    a->addWidget(RadioButton1);
    a->addWidget(CB_Ausschreiben);
    a->addStretch();
    // clicked fires only on user action, not on setChecked, so these rules do not run in anzeigen,
    // which sets the box's enabled state itself.
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        CB_Ausschreiben->setChecked(false);
        CB_Ausschreiben->setEnabled(false);
    });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        CB_Ausschreiben->setEnabled(true);
        // Switching back to digits restores the value stored in the folder copy, not what the box
        // showed before it was cleared.
        CB_Ausschreiben->setChecked(m_klasse.Daten.AbkuerzungenAusschreiben != 0);
    });

    auto* liste = new QWidget;
    auto* raster = new QGridLayout(liste);
    raster->setHorizontalSpacing(6);
    for (int n = 0; n < kFaecher; ++n) {
        // The first half of the subjects fills columns 0 to 2 and the second half columns 3 to 5,
        // both starting at row 0. With twenty subjects, n = 10 (subject 11) lands in column 3, row
        // 0.
        const int spalte = n < kFaecher / 2 ? 0 : 3;
        const int zeile = n % (kFaecher / 2);
        auto* nummer = new QLabel(QStringLiteral("%1.").arg(n + 1), liste);
        nummer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QCheckBox(liste);
        // Object names count from 100: subject 1 is CB_100 and Edit100.
        box->setObjectName(QStringLiteral("CB_%1").arg(100 + n));
        QLineEdit* edit =
            einrichtenFeld(liste, QStringLiteral("Edit%1").arg(100 + n), Breite::Name);
        edit->installEventFilter(this);
        FachCB[size_t(n)] = box;
        FachEdit[size_t(n)] = edit;
        raster->addWidget(nummer, zeile, spalte);
        raster->addWidget(box, zeile, spalte + 1);
        raster->addWidget(edit, zeile, spalte + 2);
        // When not loading, a non-empty name ticks the subject's box and an empty one clears it.
        connect(edit, &QLineEdit::textChanged, this, [this, n](const QString& text) {
            if (!m_laedt)
                FachCB[size_t(n)]->setChecked(!text.isEmpty());
        });
    }
    // Tab walks the subjects in number order, check box before name.
    for (int n = 0; n + 1 < kFaecher; ++n) {
        // The loop stops one short so that n + 1 stays inside the array; the last name gets no
        // successor here.
        setTabOrder(FachCB[size_t(n)], FachEdit[size_t(n)]);
        setTabOrder(FachEdit[size_t(n)], FachCB[size_t(n + 1)]);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(liste);
    // The list widget grows with the scroll area and scrolls only when the rows do not fit.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    Button7 =
        dialogKnopf(this, "Button7", QStringLiteral("&Variable Fächer einrichten / bearbeiten..."));
    connect(Button7, &QPushButton::clicked, this,
            &EinrichtenFaecherSeite::variableFaecherGewuenscht);
    CB_WahlKurs = new QCheckBox(QStringLiteral("Wahlpflicht/wahlfreie &Kurse unterstützen"), this);
    CB_WahlKurs->setObjectName(QStringLiteral("CB_WahlKurs"));
    Button6 = dialogKnopf(this, "Button6", QStringLiteral("Kurse &einrichten / bearbeiten..."));
    connect(Button6, &QPushButton::clicked, this, &EinrichtenFaecherSeite::kurseGewuenscht);
    auto* kurse = new QHBoxLayout;
    kurse->addWidget(Button7);
    kurse->addStretch();
    kurse->addWidget(CB_WahlKurs);
    kurse->addWidget(Button6);

    auto* seite = new QVBoxLayout(this);
    seite->addWidget(anzeige);
    seite->addWidget(scroll, 1);
    seite->addLayout(kurse);
}

void EinrichtenFaecherSeite::anzeigen(const EinrichtenEingaben& e) {
    m_laedt = true;
    RadioButton2->setChecked(e.zensurenAlsText);
    RadioButton1->setChecked(!e.zensurenAlsText);
    CB_Ausschreiben->setChecked(e.ausschreiben);
    // The abbreviation box can only be used with digit display, in line with the radio handlers.
    CB_Ausschreiben->setEnabled(!e.zensurenAlsText);
    for (size_t n = 0; n < kFaecher; ++n) {
        // The stored box state is kept even for an empty name, because m_laedt silences the name
        // handler.
        FachEdit[n]->setText(e.fachName[n]);
        FachCB[n]->setChecked(e.fachAktiv[n]);
    }
    CB_WahlKurs->setChecked(e.kurse);
    m_laedt = false;
}

void EinrichtenFaecherSeite::sammeln(EinrichtenEingaben& e) const {
    // Digit display is the state in which RadioButton2 is unchecked; RadioButton1 is not read.
    e.zensurenAlsText = RadioButton2->isChecked();
    e.ausschreiben = CB_Ausschreiben->isChecked();
    for (size_t n = 0; n < kFaecher; ++n) {
        e.fachAktiv[n] = FachCB[n]->isChecked();
        e.fachName[n] = FachEdit[n]->text();
    }
    e.kurse = CB_WahlKurs->isChecked();
}

void EinrichtenFaecherSeite::erstesFachFokussieren() {
    FachEdit[0]->setFocus(Qt::OtherFocusReason);
}

bool EinrichtenFaecherSeite::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    // Subjects: Enter goes to the next subject in number order (20 to 1).
    for (int n = 0; n < kFaecher; ++n) {
        // Only Enter in a subject name is handled; other keys and other fields fall through.
        if (watched != FachEdit[size_t(n)] || !istEnterTaste(k))
            continue;
        // Modulo wraps the last subject back to the first.
        QLineEdit* naechstes = FachEdit[size_t((n + 1) % kFaecher)];
        naechstes->setFocus(Qt::TabFocusReason);
        naechstes->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
