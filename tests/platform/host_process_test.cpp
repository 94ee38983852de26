/*
 * Starts real programs on the host and checks what reaches them. Each test runs with a fresh
 * temporary folder as the current folder; the started shell leaves its result there, and the test
 * polls for that file because it may appear after the start call has returned.
 */
#include "pagedb/run_error.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"
#include "platform/host/process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class HostProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        platform::reset_host_paths();
        platform::set_current_folder(platform::to_windows_name(tmp_.path()));
    }
    void TearDown() override { platform::reset_host_paths(); }

    // Waits, at most ten seconds, for the started program to leave `name` in the current folder.
    QByteArray wait_for_file(const QString& name) const {
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(tmp_.filePath(name)) && !deadline.hasExpired()) QThread::msleep(5);
        QFile file(tmp_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir tmp_;
};

TEST_F(HostProcess, PassesEveryArgumentLiterallyInTheCurrentFolder) {
    const std::string argument = "a b;$(touch iniettato) `touch anche` \"q\" 'p' > x & citt\xE0";
    // After the script, "sh" becomes $0 and the argument $1. The output appears under its final
    // name only through mv, so the wait cannot read it half written.
    platform::start_program(
        "/bin/sh", {"-c", "printf %s \"$1\" > uscita.tmp && mv uscita.tmp uscita", "sh", argument});
    EXPECT_EQ(wait_for_file("uscita"), QString::fromUtf8("a b;$(touch iniettato) `touch anche` "
                                                         "\"q\" 'p' > x & città").toUtf8());
    EXPECT_FALSE(QFile::exists(tmp_.filePath("iniettato")));
    EXPECT_FALSE(QFile::exists(tmp_.filePath("anche")));
}

TEST_F(HostProcess, ReportsAProgramThatCannotStart) {
    try {
        platform::start_program("C:\\nessuno\\programma.exe", {"x"});
        FAIL() << "no error raised";
    } catch (const pagedb::RunError& error) {
        // 2 is the Windows code for a file not found.
        EXPECT_EQ(error.code(), 2);
    }
}

}  // namespace
