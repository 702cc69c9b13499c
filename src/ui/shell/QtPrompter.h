#pragma once
// The Prompter of the running program: German message boxes, file dialogs,
// the password dialog, font and colour dialogs, parented to the main window.

#include "ui/shell/Prompter.h"

#include <QPointer>
#include <QWidget>

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr)
        : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    std::optional<QString> password(const QString& line) override;
    std::optional<QFont> font(const QFont& initial, const QString& title) override;
    std::optional<QColor> colour(const QColor& initial, const QString& title) override;

protected:
    Answer showMessage(const Message& message, Buttons buttons) override;

public:
    // "Zeugnismappe|*.zkd|Alle|*.*" -> "Zeugnismappe (*.zkd);;Alle (*)".
    static QString qtFilter(const QString& filter);

private:
    QWidget* parentWidget() const;
    QPointer<QWidget> m_parent;
};
