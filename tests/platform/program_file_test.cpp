// A program file replaced while the program runs, as a package upgrade replaces it (a new copy
// renamed over it, so that /proc/self/exe names "... (deleted)"): the program folder and the
// modules' folder stay those found at the start. A copy of a small program runs in a temporary
// folder, beside a copy of the HTTP module, started from another folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ProgramFile, ReplacedWhileItRunsLeavesTheProgramFolderAndTheModulesWhereTheyWere) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString folder = QDir(tmp.path()).canonicalPath() + QStringLiteral("/programma");
    const QString program = folder + QStringLiteral("/aiutante");
    const QString module = folder + QStringLiteral("/libpelagrin_http.so");
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(tmp.filePath(QStringLiteral("altrove"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FILE_HELPER), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HTTP_MODULE_FILE), module));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PELAGRIN_HOME"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(tmp.filePath(QStringLiteral("altrove")));
    run.start(program, {});
    ASSERT_TRUE(run.waitForReadyRead(60000)) << run.readAllStandardError().toStdString();
    ASSERT_EQ(run.readLine().trimmed(), "pronto");

    // The upgrade: a new copy written under another name and renamed over the running file.
    const QString upgrade = folder + QStringLiteral("/aiutante.nuovo");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FILE_HELPER), upgrade));
    std::filesystem::rename(upgrade.toStdString(), program.toStdString());
    const std::filesystem::path exe = "/proc/" + std::to_string(run.processId()) + "/exe";
    ASSERT_TRUE(std::filesystem::read_symlink(exe).string().ends_with(" (deleted)"));

    run.write("\n");
    run.closeWriteChannel();
    ASSERT_TRUE(run.waitForFinished(60000));
    const QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 3) << run.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0].toStdString(), folder.toStdString());
    EXPECT_EQ(lines[1].toStdString(), "C:" + QString(folder).replace(u'/', u'\\').toStdString() + "\\");
    EXPECT_EQ(lines[2].toStdString(), module.toStdString()) << "the module was not loaded from the program's folder";
}

}  // namespace
