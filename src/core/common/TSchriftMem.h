#pragma once
// A stored font (48 bytes), used by the settings record and the form layout:
// string 35 face name, size in points, bold/italic/underline/strike-out flags,
// 3 spare bytes, colour as a Windows RGB value (0x00BBGGRR).

#include <QByteArray>
#include <QString>

#include <array>

class RecordReader;
class RecordWriter;

struct TSchriftMem {
    static constexpr int kSize = 48;
    static constexpr int kNameWidth = 35;

    QString name;
    quint8 size = 0;
    quint8 bold = 0;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    std::array<quint8, 3> spare{};
    qint32 color = 0;

    static TSchriftMem make(const QString& name, int size, bool bold = false, bool italic = false,
                            qint32 color = 0);

    static TSchriftMem read(const RecordReader& reader, qsizetype offset);
    // Writes every field; the filler behind the name keeps its bytes.
    void write(RecordWriter& writer, qsizetype offset) const;

    bool operator==(const TSchriftMem&) const = default;
};
