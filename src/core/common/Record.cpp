/*
 * RecordReader reads fields from a byte view with bounds checks and gives 0 or an empty value for
 * any field outside the data. RecordWriter writes into a record of fixed size and only asserts the
 * bounds. Integers are 32-bit little-endian. A string is a length byte followed by a field of
 * width bytes holding Windows-1252 text; the shifted variants pass those bytes through
 * StringShift's length-keyed transform.
 */
#include "core/common/Record.h"

#include "core/common/Cp1252.h"
#include "core/common/StringShift.h"

#include <QtEndian>

bool RecordReader::contains(qsizetype offset, qsizetype length) const {
    // The check is written as length <= size - offset so that a huge length cannot overflow a sum.
    return offset >= 0 && length >= 0 && offset <= m_data.size() &&
           length <= m_data.size() - offset;
}

quint8 RecordReader::byte(qsizetype offset) const {
    return contains(offset, 1) ? quint8(m_data[offset]) : 0;
}

qint32 RecordReader::int32(qsizetype offset) const {
    if (!contains(offset, 4))
        return 0;
    return qFromLittleEndian<qint32>(m_data.data() + offset);
}

QByteArray RecordReader::raw(qsizetype offset, qsizetype length) const {
    if (!contains(offset, length))
        return QByteArray();
    return m_data.sliced(offset, length).toByteArray();
}

QByteArray RecordReader::stringBytes(qsizetype offset, int width) const {
    // The whole field, the length byte plus width bytes, must lie inside the data even when the
    // stored length is shorter. A length byte above width is cut: 40 with width 30 reads 30 bytes.
    if (!contains(offset, qsizetype(width) + 1))
        return QByteArray();
    const int length = qMin(int(quint8(m_data[offset])), width);
    return m_data.sliced(offset + 1, length).toByteArray();
}

QString RecordReader::string(qsizetype offset, int width) const {
    return Cp1252::decode(stringBytes(offset, width));
}

QString RecordReader::shiftedString(qsizetype offset, int width) const {
    return Cp1252::decode(StringShift::unshiftLengthKeyed(stringBytes(offset, width)));
}

void RecordWriter::setByte(qsizetype offset, quint8 value) {
    Q_ASSERT(offset >= 0 && offset < m_record.size());
    m_record[offset] = char(value);
}

void RecordWriter::setInt32(qsizetype offset, qint32 value) {
    Q_ASSERT(offset >= 0 && offset + 4 <= m_record.size());
    qToLittleEndian<qint32>(value, m_record.data() + offset);
}

void RecordWriter::setRaw(qsizetype offset, QByteArrayView bytes) {
    Q_ASSERT(offset >= 0 && offset + bytes.size() <= m_record.size());
    std::copy(bytes.begin(), bytes.end(), m_record.begin() + offset);
}

void RecordWriter::setStringBytes(qsizetype offset, int width, QByteArrayView bytes) {
    Q_ASSERT(width >= 0 && width <= 255);
    // Longer input is cut to width bytes. Field bytes beyond the new length keep their old
    // content.
    const QByteArrayView kept = bytes.first(qMin(bytes.size(), qsizetype(width)));
    setByte(offset, quint8(kept.size()));
    setRaw(offset + 1, kept);
}

void RecordWriter::setString(qsizetype offset, int width, const QString& text,
                             QString* unencodable) {
    // The text is cut to width characters before encoding, so characters beyond the field are not
    // reported as unencodable.
    setStringBytes(offset, width, Cp1252::encode(text.left(width), unencodable));
}

void RecordWriter::setShiftedString(qsizetype offset, int width, const QString& text,
                                    QString* unencodable) {
    // The text is cut and encoded first. The shifted bytes then pass through the same width cut in
    // setStringBytes().
    const QByteArray plain = Cp1252::encode(text.left(width), unencodable);
    setStringBytes(offset, width, StringShift::shiftLengthKeyed(plain));
}
