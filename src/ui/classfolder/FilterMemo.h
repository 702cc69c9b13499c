#pragma once
// A list box of names typed one per line (courses, variable subjects). It
// refuses "<", ">", "|" and every character Windows-1252 cannot store,
// typed, pasted or dropped, and Tab moves on to the next control.

#include <QPlainTextEdit>
#include <QStringList>

class FilterMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FilterMemo(QWidget* parent = nullptr);

    // One entry per line.
    QStringList zeilen() const;
    void setZeilen(const QStringList& zeilen);

signals:
    void refused(const QString& characters);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
