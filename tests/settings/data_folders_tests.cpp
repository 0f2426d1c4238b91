#include <gtest/gtest.h>

#include <filesystem>

#include "settings/data_folders.h"
#include "settings/test_files.h"

namespace staffora {
namespace {

using testing::read_bytes;
using testing::ScratchFolder;
using testing::write_bytes;
namespace fs = std::filesystem;

TEST(DataFolders, FirstStartCreatesFoldersAndCopiesSampleLogs) {
    // given
    ScratchFolder program;
    write_bytes(program.path() / "Anon.log", "anon records\r\n");
    write_bytes(program.path() / "Pavo.log", "pavo records\r\n");
    // when
    prepare_data_folders(program.path());
    // then
    EXPECT_TRUE(fs::is_directory(program.path() / "midi_tmp"));
    EXPECT_TRUE(fs::is_directory(program.path() / "zk_log"));
    EXPECT_EQ(read_bytes(program.path() / "zk_log" / "Anonymous.log"), "anon records\r\n");
    EXPECT_EQ(read_bytes(program.path() / "zk_log" / "Pavo (example).log"), "pavo records\r\n");
}

TEST(DataFolders, NeverOverwritesAnExistingLog) {
    // given a log folder that already holds the anonymous log
    ScratchFolder program;
    write_bytes(program.path() / "Anon.log", "sample\r\n");
    write_bytes(program.path() / "Pavo.log", "pavo\r\n");
    fs::create_directory(program.path() / "zk_log");
    write_bytes(program.path() / "zk_log" / "Anonymous.log", "real history\r\n");
    // when the program starts twice
    prepare_data_folders(program.path());
    write_bytes(program.path() / "Pavo.log", "changed sample\r\n");
    prepare_data_folders(program.path());
    // then
    EXPECT_EQ(read_bytes(program.path() / "zk_log" / "Anonymous.log"), "real history\r\n");
    EXPECT_EQ(read_bytes(program.path() / "zk_log" / "Pavo (example).log"), "pavo\r\n");
}

TEST(DataFolders, IgnoresEveryError) {
    // given no sample logs, and a program folder that does not exist at all
    ScratchFolder program;
    // when
    EXPECT_NO_THROW(prepare_data_folders(program.path()));
    EXPECT_NO_THROW(prepare_data_folders(program.path() / "missing" / "deeper"));
    // then
    EXPECT_TRUE(fs::is_directory(program.path() / "zk_log"));
    EXPECT_FALSE(fs::exists(program.path() / "zk_log" / "Anonymous.log"));
    EXPECT_FALSE(fs::exists(program.path() / "missing"));
}

}  // namespace
}  // namespace staffora
