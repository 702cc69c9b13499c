#pragma once
// A multi-line text box of the main window: the assessment texts Memo1..Memo8
// and the middle box MemoX.
//
// The box holds at most `maxLength` characters counted as they are stored
// (a line break is two characters, CR LF) and refuses "<", ">", "|" and every
// character Windows-1252 cannot store, typed, pasted or dropped. Line breaks
// are CR LF in the record and plain line breaks in the box; a text that was
// not edited comes back exactly as it was put in.
//
// Keys with a meaning of their own:
// - "#" (when a first-name source is set) inserts the pupil's first name and
//   a blank in place of the key;
// - "/" in an empty box gives the void marker "/Feld in Formular entwerten/";
// - a blank reports spaceTyped() before it is inserted;
// - cut, copy and paste keys are handed to the window (clipboardKey()), which
//   converts the text between pupils.

#include <QPlainTextEdit>

#include <functional>

class SectionTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class ClipboardKey { Cut, Copy, Paste };

    explicit SectionTextBox(QWidget* parent = nullptr);

    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }

    // Enables the "#" key; the function gives the name to insert.
    void setFirstNameSource(std::function<QString()> source) { m_firstName = std::move(source); }

    // The text as stored (CR LF line breaks).
    void setRecordText(const QString& text);
    QString recordText() const;
    // Length as stored.
    int recordLength() const;

    // Inserts `text` (stored form) at the caret, replacing the selection:
    // refused characters are left out and the text is cut at the maximum
    // length. Returns false when something was left out or cut.
    bool insertRecordText(const QString& text);

    // The void marker typed "/" into an empty box turns into.
    static QString voidMarker() { return QStringLiteral("/Feld in Formular entwerten/"); }
    static QString toRecord(const QString& boxText);
    static QString fromRecord(const QString& recordText);

signals:
    void refused(const QString& characters);
    void clicked();
    void entered();
    void left();
    void spaceTyped();
    void clipboardKey(SectionTextBox::ClipboardKey key);
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Room left for new text (stored length) when the selection is replaced.
    int room() const;

    int m_maxLength = 1275;
    std::function<QString()> m_firstName;
    QString m_original; // stored text last put in
    QString m_shown;    // how it was shown
};
