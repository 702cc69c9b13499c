#pragma once
// Field-by-field access to fixed-size records at the offsets of a file layout.
//
// A string field of width n takes n+1 bytes: one length byte L, then n
// character bytes of which the first L are the text (Windows-1252) and the rest
// filler. Readers never look past the end of their data: a field that does not
// fit reads as zero or empty, and a length byte larger than the width counts
// as the width. Writers change only the bytes of the field they set, so
// reserved bytes and filler of a record that was read are written back as
// they came.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class RecordReader {
public:
    explicit RecordReader(QByteArrayView data)
        : m_data(data) {}

    qsizetype size() const { return m_data.size(); }
    bool contains(qsizetype offset, qsizetype length) const;

    quint8 byte(qsizetype offset) const;
    bool flag(qsizetype offset) const { return byte(offset) != 0; }
    qint32 int32(qsizetype offset) const;
    QByteArray raw(qsizetype offset, qsizetype length) const;

    // The character bytes of a string field, as stored.
    QByteArray stringBytes(qsizetype offset, int width) const;
    QString string(qsizetype offset, int width) const;
    // A string stored with the length-keyed shift.
    QString shiftedString(qsizetype offset, int width) const;

private:
    QByteArrayView m_data;
};

class RecordWriter {
public:
    // Writes into `record`, which must already have its full size.
    explicit RecordWriter(QByteArray& record)
        : m_record(record) {}

    void setByte(qsizetype offset, quint8 value);
    void setFlag(qsizetype offset, bool value) { setByte(offset, value ? 1 : 0); }
    void setInt32(qsizetype offset, qint32 value);
    void setRaw(qsizetype offset, QByteArrayView bytes);

    // Sets a string field from already encoded bytes, cut to `width`.
    void setStringBytes(qsizetype offset, int width, QByteArrayView bytes);
    // Sets a string field, cut to `width` characters. Characters Windows-1252
    // cannot store are collected in *unencodable (see Cp1252::encode).
    void setString(qsizetype offset, int width, const QString& text,
                   QString* unencodable = nullptr);
    void setShiftedString(qsizetype offset, int width, const QString& text,
                          QString* unencodable = nullptr);

private:
    QByteArray& m_record;
};
