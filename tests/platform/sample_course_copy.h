#pragma once
// The sample course copied into a test's drives, beside the program folder's files, as the course
// folder of a run holds them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace test_course {

// Every file of `from` copied into the folder `to` (made when missing), over a file of its name.
inline void copy_files(const QString& from, const QString& to) {
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile::remove(to + "/" + name);
        ASSERT_TRUE(QFile::copy(from + "/" + name, to + "/" + name)) << name.toStdString();
    }
}

// The sample course in the folder `course` (a host path), with the program folder's files and its
// picture folders clipart, sfondi and pulsanti.
inline void copy_sample_course(const QString& course) {
    for (const char* folder : {"clipart", "sfondi", "pulsanti"})
        copy_files(QString(PELAGRIN_SOURCE_DIR "/program/") + folder, course + "/" + folder);
    copy_files(PELAGRIN_SOURCE_DIR "/program", course);
    copy_files(PELAGRIN_SOURCE_DIR "/sample", course);
}

}  // namespace test_course
