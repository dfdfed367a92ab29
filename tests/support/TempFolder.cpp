/*
 * Makes a folder with a unique name for each object, so tests running side by side do not share
 * files.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // In memory where possible, so that commits do not wait for a disk.
    const fs::path parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = parent / "verdalune-XXXXXX";
    // mkdtemp replaces the X characters in the string itself, so afterwards the pattern is the
    // real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error code keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
    fs::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << text;
}
