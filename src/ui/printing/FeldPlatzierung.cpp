/*
 * Edits the placement of one field of a form layout inside a group box: whether it is used, its
 * left and top position in cm, whether it follows the left page margin, its alignment, and a
 * choice between up to two named forms. zeigen loads a field code from the layout and applies that
 * field's FeldBedienung rules. Those rules can lock the use box to another field, give the top
 * position as "auto", limit the alignments and name the forms. speichern writes the controls back
 * into the layout. A code of 0 means no field: zeigen clears and disables everything, and
 * speichern does nothing. Each user edit emits geaendert, and randGeaendert keeps the left value
 * in step with the page margin.
 */
#include "ui/printing/FeldPlatzierung.h"

#include "core/layout/Laengeneingabe.h"
#include "core/print/Canvas.h"
#include "core/print/DruckfensterMeldungen.h"
#include "ui/shell/Named.h"
#include "ui/shell/Prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Shown in the top entry for fields whose top position is set by the rules rather than entered.
const QString kAuto = QStringLiteral("auto");

void leeren(QRadioButton* b) {
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

} // namespace

FeldPlatzierung::FeldPlatzierung(Prompter& prompter, QWidget* parent)
    : QGroupBox(QStringLiteral("Feld"), parent)
    , m_prompter(prompter) {
    CB_Beruecksichtigen =
        named(new QCheckBox(QStringLiteral("Feld &berücksichtigen"), this), "CB_Beruecksichtigen");
    EditLinks = named(new QLineEdit(this), "EditLinks");
    EditOben = named(new QLineEdit(this), "EditOben");
    for (QLineEdit* edit : {EditLinks, EditOben})
        edit->setMaxLength(9);
    CB_WieLinkerRand = named(new QCheckBox(QStringLiteral("Immer wie linker &Seitenrand"), this),
                             "CB_WieLinkerRand");
    RB_Links = named(new QRadioButton(QStringLiteral("&linksbündig"), this), "RB_Links");
    RB_Zentriert = named(new QRadioButton(QStringLiteral("&zentriert"), this), "RB_Zentriert");
    RB_Rechts = named(new QRadioButton(QStringLiteral("&rechtsbündig"), this), "RB_Rechts");
    RB_Kurz = named(new QRadioButton(this), "RB_Kurz");
    RB_Lang = named(new QRadioButton(this), "RB_Lang");
    auto* ausrichtung = new QButtonGroup(this);
    for (QRadioButton* b : {RB_Links, RB_Zentriert, RB_Rechts})
        ausrichtung->addButton(b);
    auto* form = new QButtonGroup(this);
    form->addButton(RB_Kurz);
    form->addButton(RB_Lang);

    auto* grid = new QGridLayout(this);
    grid->addWidget(CB_Beruecksichtigen, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("linker Rand"), this), 1, 0);
    grid->addWidget(EditLinks, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("in cm"), this), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("oberer Rand"), this), 2, 0);
    grid->addWidget(EditOben, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("in cm"), this), 2, 2);
    grid->addWidget(CB_WieLinkerRand, 3, 0, 1, 3);
    grid->addWidget(RB_Links, 4, 0);
    grid->addWidget(RB_Zentriert, 4, 1);
    grid->addWidget(RB_Rechts, 4, 2);
    grid->addWidget(RB_Kurz, 5, 0, 1, 3);
    grid->addWidget(RB_Lang, 6, 0, 1, 3);

    // Every click or entry on a control of the placement changes the layout.
    connect(CB_Beruecksichtigen, &QCheckBox::clicked, this, [this] {
        emit geaendert();
        emit nutzungGeklickt();
    });
    connect(CB_WieLinkerRand, &QCheckBox::clicked, this, &FeldPlatzierung::wieLinkerRandGeklickt);
    for (QLineEdit* edit : {EditLinks, EditOben})
        connect(edit, &QLineEdit::textEdited, this, &FeldPlatzierung::geaendert);
    // Return moves between the two position entries and selects the text there, so a value can be
    // typed over at once.
    connect(EditLinks, &QLineEdit::returnPressed, this, [this] {
        EditOben->setFocus();
        EditOben->selectAll();
    });
    connect(EditOben, &QLineEdit::returnPressed, this, [this] {
        EditLinks->setFocus();
        EditLinks->selectAll();
    });
    for (QRadioButton* b : {RB_Links, RB_Zentriert, RB_Rechts, RB_Kurz, RB_Lang})
        connect(b, &QRadioButton::clicked, this, &FeldPlatzierung::geaendert);
}

void FeldPlatzierung::optionenLeeren() {
    for (QRadioButton* b : {RB_Links, RB_Zentriert, RB_Rechts})
        leeren(b);
}

void FeldPlatzierung::zeigen(int code, const TFormularLayout& layout, const TKlasse& klasse) {
    m_code = code;
    // Kept at ten times linkerRand(), the same unit that zehntelmmZuCm and the stored positions
    // use.
    m_rand = layout.linkerRand() * 10;
    if (code == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{CB_Beruecksichtigen, EditLinks, EditOben,
                                                          CB_WieLinkerRand, RB_Links, RB_Zentriert,
                                                          RB_Rechts, RB_Kurz, RB_Lang})
            w->setEnabled(false);
        CB_Beruecksichtigen->setChecked(false);
        CB_WieLinkerRand->setChecked(false);
        EditLinks->clear();
        EditOben->clear();
        optionenLeeren();
        leeren(RB_Kurz);
        leeren(RB_Lang);
        RB_Kurz->setText(QString());
        RB_Lang->setText(QString());
        return;
    }

    const TFeldPos pos = layout.feld(code);
    // The rules are kept in m_bedienung because speichern and wieLinkerRandGeklickt need them
    // again for the same field.
    const FeldBedienung& b = m_bedienung = FeldBedienungen::fuer(code, klasse);
    bool nutzung = pos.Benutzen;
    bool nutzungFrei = true;
    // The use box shows the state of another field and cannot be changed here.
    if (b.nutzungVon != 0) {
        nutzung = layout.feld(b.nutzungVon).Benutzen;
        nutzungFrei = false;
    }
    // This check comes second and overrides the one above: if the required field is unused, this
    // field counts as unused and its box is locked.
    if (b.nutzungNurMit != 0 && !layout.feld(b.nutzungNurMit).Benutzen) {
        nutzung = false;
        nutzungFrei = false;
    }
    CB_Beruecksichtigen->setChecked(nutzung);
    CB_Beruecksichtigen->setEnabled(nutzungFrei);
    CB_Beruecksichtigen->setText(nutzung ? QStringLiteral("Feld &berücksichtigen")
                                         : QStringLiteral("Feld nicht &berücksichtigen"));
    QPalette palette = CB_Beruecksichtigen->palette();
    // Green for a used field and red for an unused one.
    palette.setColor(QPalette::WindowText, nutzung ? QColor(0x00, 0x80, 0x00) : QColor(Qt::red));
    CB_Beruecksichtigen->setPalette(palette);

    // Position entries are usable only if the field is used and, where the rules name another
    // field, that field is used too.
    const bool aktiv =
        b.eingabeNurMit != 0 ? layout.feld(b.eingabeNurMit).Benutzen && nutzung : nutzung;
    // The field's own left value is remembered so that unticking "wie linker Seitenrand" can bring
    // it back.
    m_xMerker = Laengeneingabe::zehntelmmZuCm(pos.X);
    EditLinks->setText(pos.WieLinkerRand ? Laengeneingabe::zehntelmmZuCm(m_rand) : m_xMerker);
    EditLinks->setEnabled(aktiv && !pos.WieLinkerRand);
    EditOben->setText(b.yAuto ? kAuto : Laengeneingabe::zehntelmmZuCm(pos.Y));
    EditOben->setEnabled(aktiv && !b.yAuto);
    CB_WieLinkerRand->setChecked(pos.WieLinkerRand);
    CB_WieLinkerRand->setEnabled(aktiv);

    const bool keine = b.ausrichtungen == FeldBedienung::Ausrichtungen::Keine;
    // Following the left margin forces left alignment; for example, a stored centred field with
    // WieLinkerRand shows as left-aligned with the other two disabled.
    const bool nurLinks =
        b.ausrichtungen == FeldBedienung::Ausrichtungen::NurLinks || pos.WieLinkerRand;
    optionenLeeren();
    if (!keine) {
        if (nurLinks || (!pos.Zentriert && !pos.Rechts))
            RB_Links->setChecked(true);
        else
            (pos.Zentriert ? RB_Zentriert : RB_Rechts)->setChecked(true);
    }
    RB_Links->setEnabled(aktiv && !keine);
    RB_Zentriert->setEnabled(aktiv && !keine && !nurLinks);
    RB_Rechts->setEnabled(aktiv && !keine && !nurLinks);

    // With no forms both buttons hide and get empty texts, because value() of a missing index is
    // an empty string. With one form only RB_Kurz shows, always checked.
    RB_Kurz->setVisible(!b.formen.isEmpty());
    RB_Lang->setVisible(b.formen.size() > 1);
    RB_Kurz->setText(b.formen.value(0));
    RB_Lang->setText(b.formen.value(1));
    if (b.formen.size() > 1)
        (pos.Kurzform ? RB_Kurz : RB_Lang)->setChecked(true);
    else
        RB_Kurz->setChecked(true);
    RB_Kurz->setEnabled(aktiv);
    RB_Lang->setEnabled(aktiv);

    // An entry that still reads 0,00 gets the focus, the left one before the top one.
    if (EditLinks->isEnabled() && EditLinks->text() == QLatin1String("0,00"))
        EditLinks->setFocus();
    else if (EditOben->isEnabled() && EditOben->text() == QLatin1String("0,00"))
        EditOben->setFocus();
}

void FeldPlatzierung::speichern(TFormularLayout& layout, const QString& feldText) {
    const int code = m_code;
    if (code == 0)
        return;
    const FeldBedienung& b = m_bedienung;
    TFeldPos pos = layout.feld(code);
    // A locked use box shows another field's flag; the rules set this one.
    if (CB_Beruecksichtigen->isEnabled())
        pos.Benutzen = CB_Beruecksichtigen->isChecked();
    pos.WieLinkerRand = CB_WieLinkerRand->isChecked();
    // Entries drop every character but the digits and one separator; a
    // value beyond the A4 sheet is refused with a warning, the stored one stays.
    const qint32 x =
        pos.WieLinkerRand ? pos.X : Laengeneingabe::cmEingabe(EditLinks->text(), pos.X);
    const qint32 y = b.yAuto ? pos.Y : Laengeneingabe::cmEingabe(EditOben->text(), pos.Y);
    if (const std::optional<Message> warnung =
            DruckfensterMeldungen::ausserhalbDesBlatts(feldText, x, y)) {
        m_prompter.show(*warnung);
        // Each coordinate is taken only if it lies within the A4 width or height. Example: a left
        // value inside and a top value beyond the height stores the new X, keeps the old Y and
        // resets the top entry to it.
        if (x <= Canvas::kA4Portrait.width())
            pos.X = x;
        if (y <= Canvas::kA4Portrait.height())
            pos.Y = y;
        if (!pos.WieLinkerRand)
            EditLinks->setText(Laengeneingabe::zehntelmmZuCm(pos.X));
        if (!b.yAuto)
            EditOben->setText(Laengeneingabe::zehntelmmZuCm(pos.Y));
    } else {
        pos.X = x;
        pos.Y = y;
    }
    // Fields without alignments keep whatever alignment is stored.
    if (b.ausrichtungen != FeldBedienung::Ausrichtungen::Keine) {
        if (RB_Zentriert->isChecked())
            pos.setAusrichtung(TFeldPos::Ausrichtung::Zentriert);
        else if (RB_Rechts->isChecked())
            pos.setAusrichtung(TFeldPos::Ausrichtung::Rechts);
        else
            pos.setAusrichtung(TFeldPos::Ausrichtung::Links);
    }
    // Only a field with two forms stores the choice; with one form Kurzform is left untouched.
    if (b.formen.size() > 1)
        pos.Kurzform = RB_Kurz->isChecked();
    layout.storePlacement(code, pos);
}

void FeldPlatzierung::randGeaendert(qint32 rand) {
    // The margin is remembered even when the box is off, so ticking it later shows the current
    // margin.
    m_rand = rand;
    if (m_code != 0 && CB_WieLinkerRand->isChecked())
        EditLinks->setText(Laengeneingabe::zehntelmmZuCm(rand));
}

void FeldPlatzierung::wieLinkerRandGeklickt() {
    emit geaendert();
    const bool an = CB_WieLinkerRand->isChecked();
    if (an) {
        // The typed left value is kept before the margin overwrites the entry.
        m_xMerker = EditLinks->text();
        EditLinks->setText(Laengeneingabe::zehntelmmZuCm(m_rand));
        // Following the margin forces left alignment.
        RB_Links->setChecked(true);
    } else {
        EditLinks->setText(m_xMerker);
    }
    EditLinks->setEnabled(!an);
    // Centred and right are usable again only for fields that allow every alignment, and only
    // while the box is off.
    const bool alle = m_bedienung.ausrichtungen == FeldBedienung::Ausrichtungen::Alle;
    RB_Zentriert->setEnabled(alle && !an);
    RB_Rechts->setEnabled(alle && !an);
}
