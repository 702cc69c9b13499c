/*
 * Runs the "Rechtschreibung" page on its own Woerterbuch m_woerterbuch. Each command reads Edit1
 * or the selected rows, calls m_woerterbuch, shows any refusal it returns through the prompter,
 * and then refills ListBox2 and Label5 with fuellen. setWoerterbuch replaces the list wholesale
 * and refills it; woerterbuch hands back the edited state. Multiple selection is toggled by
 * CB_Multi2 and ended by a click into Edit1, which this page filters.
 */
#include "ui/texttools/WoerterbuchSeite.h"

#include "ui/shell/DialogKnopf.h"
#include "ui/shell/Prompter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

WoerterbuchSeite::WoerterbuchSeite(Prompter& prompter, QWidget* parent)
    : QWidget(parent)
    , m_prompter(prompter) {
    setObjectName(QStringLiteral("TabSheet2"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setMinimumSize(220, 260);
    auto* wortTitel = new QLabel(QStringLiteral("&Wort:"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // This page filters Edit1's events; eventFilter uses them to leave multiple selection when the
    // field is clicked.
    Edit1->installEventFilter(this);
    wortTitel->setBuddy(Edit1);

    B_NeuRecht = dialogKnopf(this, "B_NeuRecht", QStringLiteral("Ein&fügen"));
    B_AndernRecht = dialogKnopf(this, "B_AndernRecht", QStringLiteral("&Ändern"));
    Button5 = dialogKnopf(this, "Button5", QStringLiteral("&Entfernen"));
    Button6 = dialogKnopf(this, "Button6", QStringLiteral("&Liste löschen"));
    CB_Multi2 = new QCheckBox(QStringLiteral("Mehrere Einträge auswählen"), this);
    CB_Multi2->setObjectName(QStringLiteral("CB_Multi2"));

    auto* seite = new QGridLayout(this);
    seite->addWidget(Label5, 0, 0);
    seite->addWidget(ListBox2, 1, 0, 6, 1);
    seite->addWidget(wortTitel, 1, 1);
    seite->addWidget(Edit1, 2, 1);
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(B_NeuRecht);
    reihe->addWidget(B_AndernRecht);
    reihe->addWidget(Button5);
    seite->addLayout(reihe, 3, 1);
    seite->addWidget(Button6, 4, 1, Qt::AlignLeft);
    seite->addWidget(CB_Multi2, 5, 1);
    seite->setRowStretch(6, 1);
    seite->setColumnStretch(1, 1);

    connect(B_NeuRecht, &QPushButton::clicked, this, &WoerterbuchSeite::B_NeuRechtClick);
    connect(B_AndernRecht, &QPushButton::clicked, this, &WoerterbuchSeite::B_AndernRechtClick);
    connect(Button5, &QPushButton::clicked, this, &WoerterbuchSeite::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &WoerterbuchSeite::Button6Click);
    connect(CB_Multi2, &QCheckBox::clicked, this, [this](bool an) { setzeMehrfachauswahl(an); });
    // Selecting a word puts it into the entry field.
    connect(ListBox2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Edit1->setText(item->text()); });
    // In multiple selection the current item moves with every Ctrl-click or key press, so only
    // single selection copies it into Edit1. A plain click still does, through itemClicked.
    connect(ListBox2, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && !CB_Multi2->isChecked())
            Edit1->setText(item->text());
    });
    fuellen();
}

void WoerterbuchSeite::setWoerterbuch(const Woerterbuch& woerterbuch) {
    m_woerterbuch = woerterbuch;
    fuellen();
}

// The blocker keeps clear, addItems and setCurrentItem from emitting currentItemChanged, which
// would otherwise overwrite Edit1. A word that is not in the list after the change leaves no
// current row.
void WoerterbuchSeite::fuellen(const QString& wort) {
    const QSignalBlocker sperre(ListBox2);
    ListBox2->clear();
    ListBox2->addItems(m_woerterbuch.woerter());
    Label5->setText(QStringLiteral("Wörterbuch (%1 Einträge)").arg(m_woerterbuch.anzahl()));
    if (wort.isEmpty())
        return;
    const QList<QListWidgetItem*> treffer = ListBox2->findItems(wort, Qt::MatchExactly);
    if (!treffer.isEmpty()) {
        ListBox2->setCurrentItem(treffer.first());
        ListBox2->scrollToItem(treffer.first());
    }
}

bool WoerterbuchSeite::ja(const Message& frage) {
    const Prompter::Buttons buttons = Prompter::Button::Yes | Prompter::Button::Cancel;
    return m_prompter.ask(frage.kind, frage.text, buttons) == Prompter::Answer::Yes;
}

void WoerterbuchSeite::B_NeuRechtClick() {
    // Surrounding blanks are dropped, so input of only spaces counts as empty and is refused
    // before m_woerterbuch is asked.
    const QString wort = Edit1->text().trimmed();
    if (wort.isEmpty()) {
        m_prompter.show(Message::information(
            QStringLiteral("Sie können keinen leeren Eintrag in die Liste einfügen.")));
        return;
    }
    // A returned message means m_woerterbuch refused the word. It is shown, and the list is not
    // refilled.
    if (const std::optional<Message> nein = m_woerterbuch.einfuegen(wort)) {
        m_prompter.show(*nein);
        return;
    }
    fuellen(wort);
}

void WoerterbuchSeite::B_AndernRechtClick() {
    QListWidgetItem* item = ListBox2->currentItem();
    // Only a row that is both current and selected is changed. This excludes a current row left
    // unselected by a Ctrl-click.
    if (!item || !item->isSelected())
        return;
    const QString neu = Edit1->text().trimmed();
    if (const std::optional<Message> nein = m_woerterbuch.aendern(item->text(), neu)) {
        m_prompter.show(*nein);
        return;
    }
    // Refilling with the new spelling selects it again and scrolls it into view.
    fuellen(neu);
}

void WoerterbuchSeite::Button5Click() {
    const QList<QListWidgetItem*> markiert = ListBox2->selectedItems();
    if (markiert.isEmpty())
        return;
    // The question is worded for one or for several entries according to the number of selected
    // rows.
    const QString frage =
        markiert.size() > 1
            ? QStringLiteral("Möchten Sie die markierten Einträge wirklich löschen?")
            : QStringLiteral("Möchten Sie den markierten Eintrag wirklich löschen?");
    if (!ja(Message::confirmation(frage)))
        return;
    // Removal goes by the row's text, so entries are named by their word, not by their position.
    for (const QListWidgetItem* item : markiert)
        m_woerterbuch.entfernen(item->text());
    Edit1->clear();
    fuellen();
}

// Asks with a warning rather than a confirmation, since every entry goes. Declining leaves the
// list and the fields unchanged.
void WoerterbuchSeite::Button6Click() {
    if (!ja(Message::warning(
            QStringLiteral("Möchten Sie wirklich ALLE Einträge in der Liste löschen ?"))))
        return;
    m_woerterbuch.leeren();
    setzeMehrfachauswahl(false);
    Edit1->clear();
    fuellen();
}

// Unlike the hyphenation page, going back to single selection does not reselect the current row
// here.
void WoerterbuchSeite::setzeMehrfachauswahl(bool an) {
    CB_Multi2->setChecked(an);
    ListBox2->setSelectionMode(an ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
    B_NeuRecht->setEnabled(!an);
    B_AndernRecht->setEnabled(!an);
}

bool WoerterbuchSeite::eventFilter(QObject* watched, QEvent* event) {
    // A click into the entry field ends the multiple selection.
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress && CB_Multi2->isChecked())
        setzeMehrfachauswahl(false);
    // The base result is returned, so the press still reaches Edit1.
    return QWidget::eventFilter(watched, event);
}
