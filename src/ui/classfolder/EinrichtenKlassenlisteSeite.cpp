/*
 * Builds the class-list page around a KlassenGrid whose rows count from 1, with the pupil count in
 * a spin box below it. The spin box's valueChanged resizes the grid. On focus, the page raises the
 * spin box's minimum to Klassenliste::niedrigsteAnzahl of the current rows, and each path that
 * loads new rows first resets that minimum to 1. Birth dates are normalised when the cursor leaves
 * their column, and all at once when the month display changes. Removing a pupil asks for
 * confirmation through the Prompter and edits both the rows and the referenced folder copy.
 */
#include "ui/classfolder/EinrichtenKlassenlisteSeite.h"

#include "core/classfolder/NormalizeBirthDate.h"
#include "core/classfolder/Klassenliste.h"
#include "ui/classfolder/FilterValidator.h"
#include "ui/classfolder/KlassenGrid.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

EinrichtenKlassenlisteSeite::EinrichtenKlassenlisteSeite(Prompter& prompter, TKlasse& klasse,
                                                         QWidget* parent)
    : QWidget(parent)
    , m_prompter(prompter)
    , m_klasse(klasse) {
    setObjectName(QStringLiteral("TabSheet2"));

    StringGrid1 = new KlassenGrid(this);
    // The grid asks the page for the "#" key character each time, so a change in ComboZeichen
    // takes effect without telling the grid.
    StringGrid1->setZeichenQuelle([this] { return zeichen(); });
    connect(StringGrid1, &KlassenGrid::enterGedrueckt, this,
            &EinrichtenKlassenlisteSeite::StringGrid1Enter);
    connect(StringGrid1, &KlassenGrid::zelleVerlassen, this, [this](int spalte, int zeile) {
        // Leaving a birth-date cell normalises just that row.
        if (spalte == Klassenliste::kSpalteGeburtsdatum)
            datumNormalisieren(zeile);
    });

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, kMaxSchueler);
    // Changed by its arrows only.
    m_anzahlFeld = SpinEdit1->findChild<QLineEdit*>();
    m_anzahlFeld->setReadOnly(true);
    // Both the spin box and its text part are filtered, because either one can receive the focus.
    SpinEdit1->installEventFilter(this);
    m_anzahlFeld->installEventFilter(this);
    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            [this](int anzahl) { StringGrid1->setAnzahl(anzahl); });
    auto* anzahlLabel = new QLabel(QStringLiteral("A&nzahl"), this);
    anzahlLabel->setBuddy(SpinEdit1);

    Button1 = dialogKnopf(this, "Button1", QStringLiteral("Markierten Eintrag en&tfernen"));
    connect(Button1, &QPushButton::clicked, this, &EinrichtenKlassenlisteSeite::Button1Click);

    CB_GebOrt = new QCheckBox(QStringLiteral("&Geburtsort verwenden"), this);
    CB_GebOrt->setObjectName(QStringLiteral("CB_GebOrt"));
    connect(CB_GebOrt, &QCheckBox::toggled, this,
            [this](bool an) { StringGrid1->setMitGeburtsort(an); });
    CB_TextMonat = new QCheckBox(QStringLiteral("&Monat ausschreiben"), this);
    CB_TextMonat->setObjectName(QStringLiteral("CB_TextMonat"));
    // Ignored while loading. Otherwise the open edit is closed first so its text is normalised
    // too, and then rows 1 to anzahl are rewritten in the new format.
    connect(CB_TextMonat, &QCheckBox::toggled, this, [this] {
        if (m_laedt)
            return;
        StringGrid1->editorAbschliessen();
        for (int zeile = 1; zeile <= StringGrid1->anzahl(); ++zeile)
            datumNormalisieren(zeile);
    });

    ComboZeichen = new QComboBox(this);
    ComboZeichen->setObjectName(QStringLiteral("ComboZeichen"));
    ComboZeichen->setEditable(true);
    ComboZeichen->setInsertPolicy(QComboBox::NoInsert);
    ComboZeichen->lineEdit()->setMaxLength(1);
    ComboZeichen->lineEdit()->setValidator(new FilterValidator(ComboZeichen));
    ComboZeichen->setMinimumContentsLength(2);
    auto* zeichenLabel = new QLabel(QStringLiteral("Taste &# "), this);
    zeichenLabel->setBuddy(ComboZeichen);

    BitBtn2 = dialogKnopf(this, "BitBtn2", QStringLiteral("Sch&rift..."));
    connect(BitBtn2, &QPushButton::clicked, this, &EinrichtenKlassenlisteSeite::BitBtn2Click);

    auto* unten = new QGridLayout;
    unten->addWidget(anzahlLabel, 0, 0);
    unten->addWidget(SpinEdit1, 0, 1);
    unten->addWidget(Button1, 0, 2);
    unten->addWidget(zeichenLabel, 0, 4, Qt::AlignRight);
    unten->addWidget(ComboZeichen, 0, 5);
    unten->addWidget(CB_GebOrt, 1, 0, 1, 3);
    unten->addWidget(CB_TextMonat, 1, 3, 1, 2);
    unten->addWidget(BitBtn2, 1, 5);
    unten->setColumnStretch(3, 1);

    auto* seite = new QVBoxLayout(this);
    seite->addWidget(StringGrid1, 1);
    seite->addLayout(unten);
}

void EinrichtenKlassenlisteSeite::anzeigen(const EinrichtenEingaben& e) {
    m_laedt = true;
    CB_GebOrt->setChecked(e.geburtsort);
    StringGrid1->setMitGeburtsort(e.geburtsort);
    CB_TextMonat->setChecked(e.monatAusschreiben);
    // Resetting the minimum first stops an earlier, higher minimum from clamping the new count;
    // the minimum is raised again on the next focus.
    SpinEdit1->setMinimum(1);
    StringGrid1->setZeilen(e.zeilen);
    SpinEdit1->setValue(int(e.zeilen.size()));
    m_laedt = false;
}

void EinrichtenKlassenlisteSeite::sammeln(EinrichtenEingaben& e) const {
    e.zeilen = StringGrid1->zeilen();
    e.geburtsort = CB_GebOrt->isChecked();
    e.monatAusschreiben = CB_TextMonat->isChecked();
}

void EinrichtenKlassenlisteSeite::zeilenZeigen(const QList<KlassenlistenZeile>& zeilen) {
    SpinEdit1->setMinimum(1);
    StringGrid1->setZeilen(zeilen);
    SpinEdit1->setValue(int(zeilen.size()));
    // Unlike anzeigen, this recomputes the minimum at once from the rows just shown.
    niedrigsteAnzahlSetzen();
}

void EinrichtenKlassenlisteSeite::zeichenAnzeigen(const QStringList& auswahl,
                                                  const QString& zeichen) {
    ComboZeichen->clear();
    ComboZeichen->addItems(auswahl);
    // Index -1 selects no list entry, so the edit text alone shows the character, and only its
    // first character is used.
    ComboZeichen->setCurrentIndex(-1);
    ComboZeichen->setEditText(zeichen.left(1));
}

QString EinrichtenKlassenlisteSeite::zeichen() const {
    return ComboZeichen->currentText().left(1);
}

void EinrichtenKlassenlisteSeite::setListenSchrift(const QFont& schrift) {
    StringGrid1->setFont(schrift);
}

QFont EinrichtenKlassenlisteSeite::listenSchrift() const {
    return StringGrid1->font();
}

int EinrichtenKlassenlisteSeite::anzahl() const {
    return StringGrid1->anzahl();
}

void EinrichtenKlassenlisteSeite::editorAbschliessen() {
    StringGrid1->editorAbschliessen();
}

void EinrichtenKlassenlisteSeite::zelleWaehlen(int spalte, int zeile) {
    StringGrid1->setAktuelleZelle({spalte, zeile});
}

void EinrichtenKlassenlisteSeite::gridFokussieren() {
    StringGrid1->setFocus(Qt::OtherFocusReason);
}

bool EinrichtenKlassenlisteSeite::eventFilter(QObject* watched, QEvent* event) {
    // FocusIn on either part of the spin box recomputes the minimum before the user can lower the
    // count; the event still goes on to the base filter.
    if ((watched == SpinEdit1 || watched == m_anzahlFeld) && event->type() == QEvent::FocusIn)
        niedrigsteAnzahlSetzen();
    return QWidget::eventFilter(watched, event);
}

void EinrichtenKlassenlisteSeite::StringGrid1Enter() {
    // Klassenliste::nachEnter picks the next cell from the current cell, the count and whether the
    // birthplace column is used, and may ask for a different count.
    const Klassenliste::EnterSchritt schritt = Klassenliste::nachEnter(
        StringGrid1->aktuelleZelle(), StringGrid1->anzahl(), CB_GebOrt->isChecked());
    // The count is set only when the step asks for a different one. Its valueChanged resizes the
    // grid before the cursor moves to the target cell.
    if (schritt.anzahl != SpinEdit1->value())
        SpinEdit1->setValue(schritt.anzahl);
    StringGrid1->setAktuelleZelle(schritt.ziel);
}

void EinrichtenKlassenlisteSeite::datumNormalisieren(int zeile) {
    if (zeile < 1 || zeile > StringGrid1->anzahl())
        return;
    const QString datum = StringGrid1->zelle(Klassenliste::kSpalteGeburtsdatum, zeile);
    const QString normal = NormalizeBirthDate(datum, CB_TextMonat->isChecked());
    // The cell is written only when normalising changed the text.
    if (normal != datum)
        StringGrid1->setZelle(Klassenliste::kSpalteGeburtsdatum, zeile, normal);
}

void EinrichtenKlassenlisteSeite::niedrigsteAnzahlSetzen() {
    // The open edit is closed first so the computed minimum takes its text into account.
    StringGrid1->editorAbschliessen();
    QList<KlassenlistenZeile> zeilen = StringGrid1->zeilen();
    const int niedrigste = Klassenliste::niedrigsteAnzahl(zeilen);
    // The trimmed first names go back into the grid.
    for (int zeile = 2; zeile <= zeilen.size(); ++zeile)
        StringGrid1->setZelle(Klassenliste::kSpalteVorname, zeile, zeilen[zeile - 1].vorname);
    // QSpinBox raises a current value below the new minimum up to that minimum, and this also
    // resizes the grid.
    SpinEdit1->setMinimum(niedrigste);
}

void EinrichtenKlassenlisteSeite::Button1Click() {
    StringGrid1->editorAbschliessen();
    // Grid rows count from 0 and list rows from 1, so a currentRow of -1 becomes 0 and takes the
    // message path.
    const int zeile = StringGrid1->currentRow() + 1;
    if (zeile < 1 || zeile > kMaxSchueler) {
        m_prompter.show(Message::information(Klassenliste::keineZeileMeldung()));
        return;
    }
    const QString vorname = StringGrid1->zelle(Klassenliste::kSpalteVorname, zeile);
    // Any answer other than Yes, including Cancel, leaves the list as it is.
    if (m_prompter.ask(Message::Kind::Confirmation, Klassenliste::entfernenFrage(vorname),
                       Prompter::Button::Yes | Prompter::Button::Cancel) != Prompter::Answer::Yes)
        return;
    QList<KlassenlistenZeile> zeilen = StringGrid1->zeilen();
    // The folder copy is passed in and changed along with the rows, and the new count comes back.
    const int anzahl = Klassenliste::entfernen(zeilen, m_klasse, zeile);
    // The minimum goes back to 1 so the smaller count is not clamped, and is then recomputed for
    // the new rows.
    SpinEdit1->setMinimum(1);
    StringGrid1->setZeilen(zeilen);
    SpinEdit1->setValue(anzahl);
    niedrigsteAnzahlSetzen();
    // The cursor stays on the same row number, or moves to the new last row: removing row 25 of 25
    // selects row 24.
    StringGrid1->setAktuelleZelle({Klassenliste::kSpalteVorname, qMin(zeile, anzahl)});
}

void EinrichtenKlassenlisteSeite::BitBtn2Click() {
    // A cancelled font dialog gives no value and leaves the font unchanged.
    if (const std::optional<QFont> schrift =
            m_prompter.font(StringGrid1->font(), QStringLiteral("Schrift der Klassenliste")))
        StringGrid1->setFont(*schrift);
}
