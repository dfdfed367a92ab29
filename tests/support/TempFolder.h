#pragma once

#include <filesystem>
#include <string>

/// A fresh folder that is removed, with all in it, when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    /// Writes a file, creating the folders on its way.
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};
