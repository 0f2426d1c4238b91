/*
 * Reads a whole file into a string, and writes a whole file by filling "<path>.tmp", syncing it to
 * disk and renaming it over the path. Every failure after the temporary file is created removes it
 * again, and each error returns a message naming the file together with strerror's text.
 */
#include "platform/core/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace staffora {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Only a hard read error on the input stream counts as failure; an empty file yields an empty
    // string.
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::string write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    // The temporary file lies in the same directory as the target, so the final rename stays on
    // one filesystem.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + temp.filename().string() + ": " + std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked; the loop resumes from `done` until every byte is
        // written.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            std::remove(temp.c_str());
            return "cannot write " + temp.filename().string() + ": " + why;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // errno is saved here because the close that follows can overwrite it.
    const int sync_errno = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        // Reports fsync's error when the sync failed, otherwise close's.
        const std::string why = std::strerror(synced ? errno : sync_errno);
        std::remove(temp.c_str());
        return "cannot finish " + temp.filename().string() + ": " + why;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::remove(temp.c_str());
        return "cannot replace " + path.filename().string() + ": " + why;
    }
    return {};
}

}  // namespace staffora
