/*
 * Lays out the general page: a grid of numbered section boxes with heading fields on the left, and
 * the class, school-year and half-year controls on the right. anzeigen fills the controls from an
 * EinrichtenEingaben with m_laedt set, so the change handlers stay silent. sammeln and the
 * aktiv/ueberschriften snapshots read the controls back. When not loading, a heading edit ticks or
 * clears its own box and signals abschnitteGeaendert. The page filters the key presses of its line
 * edits so that Enter moves on and a lone "/" turns a heading into the line heading.
 */
#include "ui/classfolder/EinrichtenAllgemeinSeite.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "ui/classfolder/EinrichtenFeld.h"
#include "ui/shell/DialogKnopf.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

EinrichtenAllgemeinSeite::EinrichtenAllgemeinSeite(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));

    GroupBox1 = new QGroupBox(QStringLiteral("Bewertungsabschnitte einrichten"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* abschnitte = new QGridLayout(GroupBox1);
    // Row 0 holds the column title, and section k sits in row k + 1.
    abschnitte->addWidget(new QLabel(QStringLiteral("Überschriften"), GroupBox1), 0, 1);
    for (int k = 0; k < kAbschnitte; ++k) {
        // The "&" makes Alt plus the section number a mnemonic for the box.
        auto* box = new QCheckBox(QStringLiteral("&%1").arg(k + 1), GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        QLineEdit* edit =
            einrichtenFeld(GroupBox1, QStringLiteral("Edit%1").arg(k + 1), Breite::Ueberschrift);
        // The page's eventFilter handles Enter and "/" in this field.
        edit->installEventFilter(this);
        CheckBox[size_t(k)] = box;
        Edit[size_t(k)] = edit;
        abschnitte->addWidget(box, k + 1, 0);
        abschnitte->addWidget(edit, k + 1, 1);
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_laedt)
                emit abschnitteGeaendert();
        });
        // k is captured by value, so each handler ticks its own box.
        connect(edit, &QLineEdit::textChanged, this, [this, k](const QString& text) {
            if (m_laedt)
                return;
            emit abschnitteGeaendert();
            // A heading's text decides its box: typing into Edit3 ticks CheckBox3, and clearing it
            // unticks the box. When the box's state changes, the toggled handler runs as well.
            CheckBox[size_t(k)]->setChecked(!text.isEmpty());
        });
    }
    Button3 = dialogKnopf(GroupBox1, "Button3", QStringLiteral("&Reihenfolge ändern..."));
    abschnitte->addWidget(Button3, kAbschnitte + 1, 1, Qt::AlignRight);
    // The stretch row below the button keeps the rows at the top of the box.
    abschnitte->setRowStretch(kAbschnitte + 2, 1);
    connect(Button3, &QPushButton::clicked, this, &EinrichtenAllgemeinSeite::reihenfolgeGewuenscht);

    Edit11 = einrichtenFeld(this, QStringLiteral("Edit11"), Breite::Klasse);
    Edit11->installEventFilter(this);
    auto* klasseLabel = new QLabel(QStringLiteral("&Klasse (z.B. 3a)"), this);
    klasseLabel->setBuddy(Edit11);

    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(Einrichten::kErstesSchuljahr, Einrichten::kLetztesSchuljahr);
    UpDown1->setWrapping(false);
    LabelJahr = new QLabel(this);
    LabelJahr->setObjectName(QStringLiteral("LabelJahr"));
    LabelJahr->setFrameShape(QFrame::StyledPanel);
    LabelJahr->setMinimumWidth(70);
    LabelJahr->setAlignment(Qt::AlignCenter);
    auto* jahrLabel = new QLabel(QStringLiteral("&Schuljahr"), this);
    jahrLabel->setBuddy(UpDown1);
    // While loading, anzeigen sets the label from the stored text instead.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int jahr) {
        if (!m_laedt)
            LabelJahr->setText(Einrichten::schuljahrText(jahr));
    });

    // Alt+1 and Alt+2 belong to the section boxes; the half-years are reached with Tab.
    RadioButton3 = new QRadioButton(QStringLiteral("1. Halbjahr"), this);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4 = new QRadioButton(QStringLiteral("2. Halbjahr"), this);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // NoFocus keeps the help text out of the Tab chain.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setMaximumHeight(120);
    Memo1->setPlainText(QStringLiteral("Überschrift \"Zensuren\": der Zensurenblock\n"
                                       "Überschrift \"/Linie/\": Linie statt Überschrift\n"
                                       "Zeichen \"\\\": Zeilenumbruch im Druck\n"
                                       "Gedruckt werden Abschnitte mit Haken."));

    Button2 = dialogKnopf(this, "Button2", QStringLiteral("Zeugnismappe als &Vorlage..."));
    // Stays hidden until setNeueMappe(true) marks a new folder.
    Button2->setVisible(false);
    connect(Button2, &QPushButton::clicked, this, &EinrichtenAllgemeinSeite::vorlageGewuenscht);

    auto* rechts = new QGridLayout;
    rechts->addWidget(klasseLabel, 0, 0);
    rechts->addWidget(Edit11, 0, 1, 1, 2);
    rechts->addWidget(jahrLabel, 1, 0);
    rechts->addWidget(LabelJahr, 1, 1);
    rechts->addWidget(UpDown1, 1, 2);
    rechts->addWidget(RadioButton3, 2, 1, 1, 2);
    rechts->addWidget(RadioButton4, 3, 1, 1, 2);
    rechts->addWidget(Memo1, 4, 0, 1, 3);
    rechts->setRowStretch(5, 1);
    rechts->addWidget(Button2, 6, 0, 1, 3);

    auto* seite = new QHBoxLayout(this);
    // The sections take three fifths of the width and the right column two fifths.
    seite->addWidget(GroupBox1, 3);
    seite->addLayout(rechts, 2);
}

void EinrichtenAllgemeinSeite::anzeigen(const EinrichtenEingaben& e) {
    // Filling the fields must not run their change rules (a stored inactive
    // section keeps its heading and its cleared box).
    m_laedt = true;
    for (size_t k = 0; k < kAbschnitte; ++k) {
        Edit[k]->setText(e.ueberschrift[k]);
        CheckBox[k]->setChecked(e.abschnittAktiv[k]);
    }
    Edit11->setText(e.klasse);
    // With m_laedt set, this valueChanged leaves LabelJahr alone; the next line fills the label
    // from the stored text.
    UpDown1->setValue(e.schuljahrPosition);
    LabelJahr->setText(e.schuljahrText);
    RadioButton3->setChecked(e.erstesHalbjahr);
    RadioButton4->setChecked(!e.erstesHalbjahr);
    m_laedt = false;
}

void EinrichtenAllgemeinSeite::sammeln(EinrichtenEingaben& e) const {
    e.abschnittAktiv = aktiv();
    e.ueberschrift = ueberschriften();
    e.klasse = Edit11->text();
    e.schuljahrPosition = UpDown1->value();
    // The year text is taken from the label, so it is whatever the last spin change or anzeigen
    // wrote there.
    e.schuljahrText = LabelJahr->text();
    // RadioButton4 is not read: the second half-year is the state in which RadioButton3 is
    // unchecked.
    e.erstesHalbjahr = RadioButton3->isChecked();
}

std::array<bool, kAbschnitte> EinrichtenAllgemeinSeite::aktiv() const {
    std::array<bool, kAbschnitte> result{};
    for (size_t k = 0; k < kAbschnitte; ++k)
        result[k] = CheckBox[k]->isChecked();
    return result;
}

std::array<QString, kAbschnitte> EinrichtenAllgemeinSeite::ueberschriften() const {
    std::array<QString, kAbschnitte> result{};
    for (size_t k = 0; k < kAbschnitte; ++k)
        result[k] = Edit[k]->text();
    return result;
}

void EinrichtenAllgemeinSeite::setNeueMappe(bool neu) {
    Button2->setVisible(neu);
}

void EinrichtenAllgemeinSeite::setKlasse(const QString& klasse) {
    Edit11->setText(klasse);
}

void EinrichtenAllgemeinSeite::ersteUeberschriftFokussieren() {
    Edit[0]->setFocus(Qt::OtherFocusReason);
}

void EinrichtenAllgemeinSeite::klasseFokussieren() {
    Edit11->setFocus(Qt::OtherFocusReason);
}

bool EinrichtenAllgemeinSeite::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);

    // Headings: Enter goes to the next heading (8 to 1); "/" into an empty
    // heading makes it the line "/Linie/".
    for (int i = 0; i < kAbschnitte; ++i) {
        QLineEdit* edit = Edit[size_t(i)];
        if (watched != edit)
            continue;
        if (istEnterTaste(k)) {
            // Wraps with modulo, so Enter in the last heading focuses the first one.
            QLineEdit* naechstes = Edit[size_t((i + 1) % kAbschnitte)];
            naechstes->setFocus(Qt::TabFocusReason);
            // Selecting the text lets typing replace the next heading at once.
            naechstes->selectAll();
            return true;
        }
        // This applies only to an empty heading. The key is consumed, so the "/" is not typed as
        // well. Since m_laedt is false, setText runs the textChanged handler, which ticks the box
        // and signals.
        if (k->text() == QLatin1String("/") && edit->text().isEmpty()) {
            edit->setText(Einrichten::kLinie);
            return true;
        }
        // Other keys in a heading go to the field as usual; returning here also skips the
        // class-field check below.
        return false;
    }
    // Enter in the class field moves on to the school-year spin box.
    if (watched == Edit11 && istEnterTaste(k)) {
        UpDown1->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
