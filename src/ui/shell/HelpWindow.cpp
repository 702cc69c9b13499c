/*
 * Shows the HTML manual from the :/help resources in a QTextBrowser, with a contents list beside
 * it and a toolbar for back, forward, contents, using help and close. Activating or clicking a
 * list entry loads its page. Every page change in the browser, whether from the list, a link,
 * history or showTopic, runs syncContents so the list marks the page shown. open keeps one shared
 * window in s_window and builds it on first use. showTopicFrom instead runs a separate window,
 * modal to the dialog that asked for help, and it ends when exec returns.
 */
#include "ui/shell/HelpWindow.h"

#include "ui/shell/HelpTopics.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

// A QPointer, so it becomes null once the delete-on-close window is destroyed; the next open then
// builds a new window.
QPointer<HelpWindow> HelpWindow::s_window;

namespace {

// Pages of the contents list, in reading order, with the title of each page.
QList<QPair<QString, QString>> contentPages() {
    QList<QPair<QString, QString>> pages;
    // Each line of the resource is "page<TAB>title", for example "start.html\tEinleitung" gives
    // ("start.html", "Einleitung"). If the resource cannot be opened, the list comes back empty
    // and the contents pane stays empty.
    QFile order(QStringLiteral(":/help/contents.txt"));
    if (!order.open(QIODevice::ReadOnly | QIODevice::Text))
        return pages;
    const QStringList lines = QString::fromUtf8(order.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // tab > 0 skips lines with no tab (-1) and lines with an empty page name (tab at 0); both
        // halves are trimmed.
        if (tab > 0)
            pages.append({line.left(tab).trimmed(), line.mid(tab + 1).trimmed()});
    }
    return pages;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
    , m_contents(new QListWidget(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Klassenpilot – Hilfe und Handbuch"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);

    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    // The item shows the title and keeps the page file name under Qt::UserRole; the activation
    // handler and syncContents both read that role.
    for (const auto& [page, title] : contentPages()) {
        auto* item = new QListWidgetItem(title, m_contents);
        item->setData(Qt::UserRole, page);
    }
    connect(m_contents, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        m_browser->setSource(
            QUrl(QStringLiteral("qrc:/help/") + item->data(Qt::UserRole).toString()));
    });
    // Forwarding clicks to itemActivated makes a single click and keyboard activation load the
    // page by the same lambda.
    connect(m_contents, &QListWidget::itemClicked, m_contents, &QListWidget::itemActivated);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::syncContents);

    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back =
        toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"),
                           m_browser, &QTextBrowser::backward);
    QAction* forward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                          QStringLiteral("Vor"), m_browser, &QTextBrowser::forward);
    toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Inhalt"),
                       this, [this] { showTopic(QString::fromLatin1(HelpTopics::kContents)); });
    toolBar->addAction(QIcon(QStringLiteral(":/icons/help.svg")), QStringLiteral("Hilfe verwenden"),
                       this, [this] { showTopic(QString::fromLatin1(HelpTopics::kUsingHelp)); });
    toolBar->addSeparator();
    toolBar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                       QStringLiteral("Schließen"), this, &QDialog::close);
    // Both start disabled; the browser's availability signals enable them as history grows and
    // disable them at either end.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // These are starting widths in pixels; the stretch factor on index 1 gives extra width from
    // resizing to the browser.
    splitter->setSizes({250, 610});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);
    resize(900, 640);
}

void HelpWindow::showTopic(const QString& topic) {
    const QUrl url = HelpTopics::urlFor(topic);
    m_browser->setSource(url);
    // Same page, new anchor: setSource does not scroll again by itself.
    if (!url.fragment().isEmpty())
        m_browser->scrollToAnchor(url.fragment());
}

QUrl HelpWindow::currentUrl() const {
    return m_browser->source();
}

// Only the file name of the source is compared, so an anchor does not matter. A page with no list
// entry leaves the previous selection. The blocker keeps the row change from emitting list signals
// while the list follows the browser.
void HelpWindow::syncContents() {
    const QString page = m_browser->source().fileName();
    for (int row = 0; row < m_contents->count(); ++row) {
        if (m_contents->item(row)->data(Qt::UserRole).toString() == page) {
            const QSignalBlocker blocker(m_contents);
            m_contents->setCurrentRow(row);
            return;
        }
    }
}

// The window has no parent and deletes itself on close. Later calls reuse it, move it to the new
// topic and bring it to the front.
HelpWindow* HelpWindow::open(const QString& topic) {
    if (!s_window) {
        s_window = new HelpWindow;
        s_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    s_window->showTopic(topic);
    s_window->show();
    s_window->raise();
    s_window->activateWindow();
    return s_window;
}

HelpWindow* HelpWindow::existing() {
    return s_window;
}

// The window lives on the stack and is parented to the dialog. exec blocks until it closes, and
// the window is destroyed on return. It never touches s_window.
void HelpWindow::showTopicFrom(QWidget* dialog, const QString& topic) {
    HelpWindow window(dialog);
    window.setWindowModality(Qt::WindowModal);
    window.showTopic(topic);
    window.exec();
}

// Only the shared window is closed here; windows from showTopicFrom end with their own exec.
void HelpWindow::closeAll() {
    if (s_window)
        s_window->close();
}
