/*
 * Checks a WAV file's header and makes a clip that knows where its samples lie. `OpenWavFile`
 * finds the format and data chunks with `SeekChunk`, then gives the clip a function that opens the
 * file again through `ReadSamples`. A bad file can therefore throw on opening or on that later
 * read.
 */
#include "engine/audio/WavFile.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/platform/AssetError.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are read as they lie");

constexpr std::uint16_t Pcm = 1;

struct Tag {
    char letters[4];

    bool operator==(std::string_view text) const { return std::string_view(letters, 4) == text; }
};

struct Chunk {
    Tag tag;
    std::uint32_t size;
};

// Sixteen bytes with no padding, so `Read` can fill it straight from the file.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

/// Zeroes beyond the end of the file.
template <class T>
T Read(std::istream& in) {
    T value{};
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

/// Leaves `in` at the content of the first chunk with that tag, and gives its size.
std::uint32_t SeekChunk(std::istream& in, std::string_view tag, const std::string& file) {
    // Starts over at byte 12, past the RIFF head and the WAVE tag, so chunks are found in whatever
    // order they lie.
    in.seekg(sizeof(Chunk) + sizeof(Tag));
    for (auto chunk = Read<Chunk>(in); in; chunk = Read<Chunk>(in)) {
        if (chunk.tag == tag) return chunk.size;
        // Chunks are padded to an even length: a size of 5 skips 6 bytes. The sum is made in
        // `streamoff`, so a huge size does not wrap.
        in.seekg(std::streamoff{chunk.size} + chunk.size % 2, std::ios::cur);
    }
    throw AssetError(file, tag, "missing");
}

AudioClip::Samples ReadSamples(const std::string& file, std::streamoff start, std::size_t count) {
    AudioClip::Samples samples(count);
    std::ifstream in(file, std::ios::binary);
    in.seekg(start);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(count * sizeof(std::int16_t)));
    if (!in) throw AssetError(file, "data", "cannot be read");
    return samples;
}

}  // namespace

AudioClip OpenWavFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as zeroes and fails here too.
    if (Read<Chunk>(in).tag != "RIFF" || Read<Tag>(in) != "WAVE") throw AssetError(file, "not a WAV file");

    SeekChunk(in, "fmt ", file);
    const auto format = Read<Format>(in);
    if (format.encoding != Pcm || format.channels != 1 || format.bitsPerSample != 16 ||
        format.sampleRate <= 0) {
        throw AssetError(file, "fmt", "not 16-bit mono PCM");
    }

    const std::uint32_t size = SeekChunk(in, "data", file);
    const std::streamoff start = in.tellg();
    const std::size_t count = size / sizeof(std::int16_t);
    // `start` was noted before this seek to the end. A header that claims 1000 bytes where 900 are
    // left is refused.
    if (count == 0 || in.seekg(0, std::ios::end).tellg() - start < size) {
        throw AssetError(file, "data", "empty or cut short");
    }
    return {std::filesystem::path(file).stem().string(), format.sampleRate, count,
            [file, start, count] { return ReadSamples(file, start, count); }};
}

}  // namespace Engine
