#pragma once
// Picture files made to hurt a reader, written byte by byte: small files whose decoding takes long
// or makes many pictures. Shared by the tests, the scenarios and the benchmarks.
#include <QByteArray>
#include <QtEndian>
#include <initializer_list>

namespace hostile_pictures {

inline void put16(QByteArray& to, int v) { to.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
inline void put32(QByteArray& to, quint32 v) { put16(to, int(v & 0xFFFF)), put16(to, int(v >> 16)); }
inline void put16_be(QByteArray& to, int v) { to.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF)); }
inline void put32_be(QByteArray& to, quint32 v) { put16_be(to, int(v >> 16)), put16_be(to, int(v & 0xFFFF)); }

// A placeable Windows metafile of 206 bytes claiming 5000 x 5000 units at 72 to the inch and
// drawing ten rectangles over it: the general decoder takes seconds to draw it.
inline QByteArray slow_metafile() {
    QByteArray out;
    put32(out, 0x9AC6CDD7);
    for (int v : {0, 0, 0, 5000, 5000, 72}) put16(out, v);
    put32(out, 0);
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
    put16(out, sum);
    QByteArray records;
    const auto record = [&](std::initializer_list<int> words) {
        put32(records, quint32(2 + words.size()));
        for (int w : words) put16(records, w);
    };
    record({0x020B, 0, 0});        // window origin
    record({0x020C, 5000, 5000});  // window extent
    for (int i = 0; i < 10; ++i) record({0x041B, 5000 - 100 * i, 5000 - 100 * i, 100 * i, 100 * i});
    record({0x0000});
    const int words = 9 + int(records.size() / 2);
    put16(out, 1), put16(out, 9), put16(out, 0x0300), put32(out, quint32(words)), put16(out, 0), put32(out, 7), put16(out, 0);
    return out + records;
}

// A WordPerfect graphic of `bitmaps` one-pixel bitmap records (70,000: 980 KB).
inline QByteArray many_bitmap_graphic(int bitmaps = 70000) {
    QByteArray out = QByteArray::fromHex("ff575043100000000116010000000000");
    const QByteArray bitmap = QByteArray::fromHex("0b0c0100010008004b004b000133");
    out.reserve(out.size() + bitmaps * bitmap.size());
    for (int i = 0; i < bitmaps; ++i) out += bitmap;
    return out;
}

// `count` one-pixel Sun rasters of 24 bits one after the other (70,000: 2.5 MB).
inline QByteArray many_sun_rasters(int count = 70000) {
    QByteArray one;
    for (quint32 v : {0x59A66A95u, 1u, 1u, 24u, 4u, 1u, 0u, 0u}) put32_be(one, v);
    one.append("\x10\x20\x30\x00", 4);  // the pixel, its row padded to 16 bits
    return one.repeated(count);
}

// A Photoshop picture of 1 x 1 pixel holding `layers` one-pixel layers (32,001: 2.3 MB).
inline QByteArray many_layer_psd(int layers = 32001) {
    QByteArray out("8BPS", 4);
    put16_be(out, 1), out.append(QByteArray(6, '\0'));
    put16_be(out, 3), put32_be(out, 1), put32_be(out, 1), put16_be(out, 8), put16_be(out, 3);
    put32_be(out, 0), put32_be(out, 0);  // no colour table, no resources
    QByteArray record;
    for (quint32 v : {0u, 0u, 1u, 1u}) put32_be(record, v);
    put16_be(record, 3);
    for (int channel = 0; channel < 3; ++channel) put16_be(record, channel), put32_be(record, 3);
    record.append("8BIMnorm\xFF\0\0\0", 12);
    put32_be(record, 12), put32_be(record, 0), put32_be(record, 0);
    record.append("\0\0\0\0", 4);  // an empty name, padded to four bytes
    QByteArray info;
    put16_be(info, layers);
    info += record.repeated(layers);
    info += QByteArray("\0\0\x40\0\0\x80\0\0\xC0", 9).repeated(layers);  // each channel raw, one byte
    if (info.size() % 2) info.append('\0');
    QByteArray section;
    put32_be(section, quint32(info.size()));
    section += info;
    put32_be(section, 0);  // no global mask
    put32_be(out, quint32(section.size()));
    out += section;
    out.append("\0\0\x40\x80\xC0", 5);  // the merged picture, raw
    return out;
}

// A multi-page PCX whose `entries` pages (at most 1,023) all name the one PCX of 1 x 1 it holds.
inline QByteArray many_entry_dcx(int entries = 1023) {
    QByteArray pcx("\x0A\x05\x01\x08", 4);
    for (int v : {0, 0, 0, 0, 72, 72}) put16(pcx, v);
    pcx.append(QByteArray(49, '\0'));
    pcx.append('\x01'), put16(pcx, 2), put16(pcx, 1);
    pcx.append(QByteArray(128 - pcx.size(), '\0'));
    pcx.append("\x7F\x00", 2);  // the row: two literal bytes
    pcx.append('\x0C').append(QByteArray(768, '\x55'));
    QByteArray out;
    put32(out, 0x3ADE68B1);
    const quint32 at = quint32(4 + 4 * (entries + 1));
    for (int i = 0; i < entries; ++i) put32(out, at);
    put32(out, 0);
    return out + pcx;
}

}  // namespace hostile_pictures
