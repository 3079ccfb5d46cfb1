/*
 * Makes a uniquely named folder under the system's temporary directory and resolves names against
 * it for writing and reading.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"

namespace Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "moodshot-XXXXXX") {
    // `mkdtemp` writes the chosen name over the X's in place, so `_path` is the real folder from
    // here on.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there, as a destructor must not
    // throw.
    fs::remove_all(_path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const {
    return fs::path(_path) / name;
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
    const fs::path file = PathOf(name);
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the contents are
    // written out before the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string TempFolder::Read(std::string_view name) const {
    return Engine::Files::Read(PathOf(name)).value_or("");
}

}  // namespace Testing
