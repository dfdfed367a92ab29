/*
 * Reads and replaces whole files, and holds a data folder for one process through an flock on the
 * folder itself. The constructor and Renew both go through Claim, which reports trouble as an
 * error code; the constructor turns that into a StartupError worded by cause, while Renew answers
 * false. The claim lives as long as the open descriptor.
 */
#include "platform/device/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "platform/device/Device.h"

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t limit) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string text;
    std::array<char, 64 * 1024> chunk;
    while (text.size() <= limit) {
        // One byte past the limit at most, so that a file too large shows as larger than it.
        const std::size_t left = limit - text.size();
        // Comparing before adding 1 keeps the default limit, the largest size_t, from wrapping to
        // 0. With a limit of 10, a 12-byte file is read as 11 bytes.
        const std::size_t want = left < chunk.size() ? left + 1 : chunk.size();
        stream.read(chunk.data(), static_cast<std::streamsize>(want));
        text.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
        if (static_cast<std::size_t>(stream.gcount()) < want) break;
    }
    if (stream.bad()) return std::nullopt;
    return text;
}

bool ReplaceFile(const fs::path& file, std::string_view text) {
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    // Closing flushes the buffer, so a full disk may only show here; the stream is tested after
    // it, before the old file is replaced.
    stream.close();
    std::error_code error;
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    return false;
}

FolderLock::FolderLock(const fs::path& folder) : _folder(folder) {
    bool taken = false;
    const std::error_code error = Claim(taken);
    // Claim returns an error in this case too, so it is sorted out first.
    if (taken) {
        throw StartupError(fmt::format("The game is already running with the data in {}.", folder.string()),
                           StartupError::Cause::AlreadyRunning, folder.string());
    }
    if (!error) return;
    std::error_code ignored;
    if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored)) {
        throw StartupError(fmt::format("Cannot save the game in {}: it is a file, not a folder.", folder.string()),
                           StartupError::Cause::NotAFolder, folder.string());
    }
    const bool full = error == std::errc::no_space_on_device;
    throw StartupError(fmt::format("Cannot save the game in {}: {}.", folder.string(), error.message()),
                       full ? StartupError::Cause::DiskFull : StartupError::Cause::FolderRefused, folder.string());
}

std::error_code FolderLock::Claim(bool& taken) {
    taken = false;
    std::error_code error;
    fs::create_directories(_folder, error);
    int descriptor = -1;
    // A folder opens read-only even where it cannot be written to, so write access is asked for
    // separately.
    if (!error && access(_folder.c_str(), W_OK) == 0) {
        descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        return error;
    }
    // Any other refusal means a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        taken = true;
        return std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    // The old claim is let go only once the new one is held, so a failed Renew leaves it in place.
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = descriptor;
    return {};
}

bool FolderLock::Renew() {
    bool taken = false;
    return !Claim(taken);
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}
