// Runs the real program once, headless, in a scratch program folder: start-up prepares the data
// folders, and SIGTERM ends it after saving the settings.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_all(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Polls until `done` holds or about `seconds` have passed; true when it held.
template <typename Check>
bool within(double seconds, Check done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(Startup, PreparesTheFoldersAndSavesOnSigterm) {
    // given a program folder with the shipped files, title page off
    const fs::path stage = STAFFORA_TEST_STAGE_DIR;
    const fs::path folder = fs::temp_directory_path() / ("staffora-start-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"zelka.ss", "Anon.log", "Pavo.log"}) {
        fs::copy_file(stage / name, folder / name);
    }
    std::string settings = read_all(stage / "zelka.set");
    ASSERT_GT(settings.size(), 90u);
    settings.replace(84, 2, " 0");  // the seventh item of line 1: show the title page
    write_all(folder / "zelka.set", settings);

    // when the program starts there and is sent SIGTERM once it is up
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(99);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(STAFFORA_EXE, "staffora", static_cast<char*>(nullptr));
        ::_exit(98);
    }
    const bool started = within(30, [&] { return fs::exists(folder / "zk_log" / "Anonymous.log"); });
    ::kill(pid, SIGTERM);
    int status = 0;
    const bool ended = within(30, [&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }

    // then the folders and sample logs are in place and the settings were written unchanged
    EXPECT_TRUE(started);
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_directory(folder / "midi_tmp"));
    EXPECT_EQ(read_all(folder / "zk_log" / "Anonymous.log"), read_all(folder / "Anon.log"));
    EXPECT_EQ(read_all(folder / "zk_log" / "Pavo (example).log"), read_all(folder / "Pavo.log"));
    EXPECT_EQ(read_all(folder / "zelka.set"), settings);
    EXPECT_FALSE(fs::exists(folder / "zelka.set.tmp"));
    fs::remove_all(folder);
}

}  // namespace
