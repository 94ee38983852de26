#pragma once
// A fixture that maps drive letters to folders of a temporary folder, so that tests see a small
// known file system: C: and D: have their own folders, B: is not ready, every other drive is an
// empty folder. The program folder is C:\Corsi\ and the current folder C:\Corsi.
#include "pagedb/run_error.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// The code of the run-time error that `call` raises, or 0 when it raises none.
inline int error_code(const std::function<void()>& call) {
    try {
        call();
    } catch (const pagedb::RunError& error) {
        return error.code();
    }
    return 0;
}

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        platform::reset_host_paths();
        for (char drive = 'A'; drive <= 'Z'; ++drive) platform::set_drive_root(drive, host("other"));
        platform::set_drive_root('C', host("c"));
        platform::set_drive_root('D', host("d"));
        platform::set_drive_not_ready('B');
        make_folder("other");
        make_folder("c/Corsi");
        make_folder("d");
        platform::set_program_folder_host(host("c/Corsi"));
        platform::set_current_folder("C:\\Corsi");
    }

    void TearDown() override { platform::reset_host_paths(); }

    // The host path of `relative` inside the temporary folder.
    QString host(const QString& relative) const { return tmp_.filePath(relative); }

    void make_folder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(host(relative))); }

    void make_file(const QString& relative, const QByteArray& bytes = "x") const {
        make_folder(QFileInfo(relative).path());
        QFile file(host(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytes_of(const QString& relative) const {
        QFile file(host(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A symbolic link that points to itself: every test of a name through it fails with an error
    // other than "not found".
    void make_link_loop(const QString& relative) const {
        make_folder(QFileInfo(relative).path());
        ASSERT_TRUE(QFile::link(host(relative), host(relative)));
    }

private:
    QTemporaryDir tmp_;
};
