/*
 * Reads whole files as raw bytes, block by block, and finds the program's folder through the
 * `/proc` link to its executable.
 */
#include "engine/platform/Files.h"

#include <array>
#include <cstdio>
#include <filesystem>

namespace Engine::Files {

std::optional<std::string> Read(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return std::nullopt;
    std::optional<std::string> contents(std::in_place);
    std::array<char, 4096> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), stream)) {
        contents->append(block.data(), size);
    }
    // A read of 0 bytes ends the loop at the end of the file and on an error alike. An error
    // discards what was read so far, while an empty file gives an empty string.
    if (std::ferror(stream)) contents.reset();
    std::fclose(stream);
    return contents;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine::Files
