#include "platform/device/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/device/Device.h"

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

bool ReplaceFile(const fs::path& file, std::string_view text) {
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();
    std::error_code error;
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    return false;
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        const bool full = error == std::errc::no_space_on_device;
        throw StartupError(fmt::format("Cannot save the game in {}: {}.", folder.string(), error.message()),
                           full ? StartupError::Cause::DiskFull : StartupError::Cause::FolderRefused, folder.string());
    }
    // Any other refusal means a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StartupError(fmt::format("The game is already running with the data in {}.", folder.string()),
                           StartupError::Cause::AlreadyRunning, folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}
