#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const;

    /// Makes the folders that `name` needs, and returns the file's path.
    std::string Write(std::string_view name, std::string_view contents) const;

    /// Empty if there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace Testing
