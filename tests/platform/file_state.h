#pragma once
// What a test can see of a file without changing it, to show that something left it alone: its
// bytes' digest, its size and its time of change. Also makes the large files such tests need.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace test_support {

struct FileState {
    QByteArray digest;
    qint64 size = 0;
    QDateTime changed;
    bool operator==(const FileState&) const = default;
};

inline FileState file_state(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    const QFileInfo info(path);
    return {hash.result(), info.size(), info.lastModified()};
}

// Writes `head` as the file's beginning and makes it `size` bytes long with zero bytes after it,
// a sparse file where the file system allows, so that it is made at once whatever its size.
inline void write_padded(const QString& path, const QByteArray& head, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(head);
    ASSERT_TRUE(file.resize(size));
}

}  // namespace test_support
