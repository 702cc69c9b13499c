#pragma once
// The help window: the HTML manual in a browser with contents list, back and
// forward. One window serves the whole program; help asked from inside a
// modal dialog opens a window of its own above that dialog.

#include <QDialog>
#include <QPointer>
#include <QUrl>

class QListWidget;
class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showTopic(const QString& topic);
    QUrl currentUrl() const;
    QTextBrowser* browser() const { return m_browser; }

    // The program's help window (created on first use), shown at `topic`.
    static HelpWindow* open(const QString& topic);
    // Help from a modal dialog: a window above `dialog`, modal to it.
    static void showTopicFrom(QWidget* dialog, const QString& topic);
    // Closes the program's help window, if open (when the program ends).
    static void closeAll();
    static HelpWindow* existing();

private:
    void syncContents();

    QTextBrowser* m_browser;
    QListWidget* m_contents;
    static QPointer<HelpWindow> s_window;
};
