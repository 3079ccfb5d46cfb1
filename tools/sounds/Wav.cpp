/*
 * Wraps a signal in a RIFF container, building the chunks from the inside out so that each size is
 * counted from finished content.
 */
#include "sounds/Wav.h"

#include <cstdint>

namespace Sounds {
namespace {

constexpr int BytesPerSample = 2;
constexpr int Pcm = 1;
constexpr int Channels = 1;
constexpr int BitsPerByte = 8;

// Puts the lowest byte first whatever the host's byte order, as RIFF requires: 258 in two bytes
// becomes 2, 1.
void Append(std::string& bytes, long value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (BitsPerByte * i));
}

std::string Chunk(const char* tag, const std::string& content) {
    std::string chunk = tag;
    Append(chunk, std::ssize(content), 4);
    return chunk + content;
}

}  // namespace

std::string EncodeWav(const Signal& signal) {
    std::string format;
    Append(format, Pcm, 2);
    Append(format, Channels, 2);
    Append(format, SampleRate, 4);
    Append(format, long{SampleRate} * BytesPerSample, 4);
    Append(format, BytesPerSample, 2);
    Append(format, long{BitsPerByte} * BytesPerSample, 2);

    std::string data;
    // Scales 1.0 to 32767 and -1.0 to -32767, so silence stays at zero.
    for (const float sample : signal) Append(data, std::lround(sample * INT16_MAX), BytesPerSample);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace Sounds
