// The rule that copies the verbatim data files into the program folder at every build: the
// user's settings and summary survive, the activity logs are never touched, the rest is refreshed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "data/test_dirs.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class CopyDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(source_.isValid());
        ASSERT_TRUE(stage_.isValid());
    }

    // Runs the copy script the build runs, from source_ into stage_.
    void run_copy() {
        const QString script =
            test_dir("STAFFORA_SOURCE_DIR") + "/src/data/tools/copy_data_files.cmake";
        QProcess cmake;
        cmake.start(STAFFORA_CMAKE_COMMAND, {"-DSOURCE_DIR=" + source_.path(),
                                             "-DSTAGE_DIR=" + stage_.path(), "-P", script});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    }

    QString src(const QString& name) const { return source_.filePath(name); }
    QString dst(const QString& name) const { return stage_.filePath(name); }

    QTemporaryDir source_;
    QTemporaryDir stage_;
};

}  // namespace

TEST_F(CopyDataFiles, UserFilesAreCopiedOnlyWhenMissing) {
    // given: shipped settings and summary, and a program folder that already has its own settings
    write(src("zelka.set"), "shipped settings");
    write(src("zelka.ss"), "shipped summary");
    write(dst("zelka.set"), "the user's settings");
    // when
    run_copy();
    // then
    EXPECT_EQ(read(dst("zelka.set")), "the user's settings");
    EXPECT_EQ(read(dst("zelka.ss")), "shipped summary");
}

TEST_F(CopyDataFiles, OtherFilesAreRefreshedWhenTheSourceChanges) {
    write(src("Anon.log"), "first");
    run_copy();
    EXPECT_EQ(read(dst("Anon.log")), "first");
    write(src("Anon.log"), "second");
    run_copy();
    EXPECT_EQ(read(dst("Anon.log")), "second");
}

TEST_F(CopyDataFiles, NothingIsWrittenIntoTheLogFolder) {
    write(src("zk_log/Pavo.log"), "shipped log");
    write(dst("zk_log/Anon.log"), "the user's log");
    run_copy();
    EXPECT_FALSE(QFile::exists(dst("zk_log/Pavo.log")));
    EXPECT_EQ(read(dst("zk_log/Anon.log")), "the user's log");
}
