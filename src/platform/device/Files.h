#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The whole of a file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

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

private:
    int _descriptor = -1;
};
