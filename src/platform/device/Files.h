#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// The whole of a file; nothing when it cannot be read. Past `limit` bytes it stops, one byte on, so that a file too
/// large shows as larger than the limit.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());

/// Replaces a file in one step, so that nobody finds half of it. On failure the old file stays.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text);

/// Claims a data folder for one game, creating it if need be. The system drops the claim however the process ends.
class FolderLock {
public:
    /// Throws StartupError when the folder cannot be written to or another game has it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Claims the folder again after it was taken away under the game and made anew. False when it cannot be had.
    bool Renew();

private:
    /// Opens the folder, creating it, and locks it; the error when that fails, with `taken` set when another game has
    /// it.
    std::error_code Claim(bool& taken);

    std::filesystem::path _folder;
    int _descriptor = -1;
};
