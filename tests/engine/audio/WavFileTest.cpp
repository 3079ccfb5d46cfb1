/*
 * Builds small WAV files from byte strings, writes them to a temporary folder and opens them. One
 * test checks what a good file yields and when its samples are read; the other, that faulty files
 * are refused by name.
 */
#include <gmock/gmock.h>

#include "engine/audio/WavFile.h"
#include "engine/platform/AssetError.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::string_literals;

// The s suffix matters in these strings: without it they would end at their first zero byte.
const std::string Riff = "RIFF\0\0\0\0WAVE"s;
const std::string Mono = "fmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"s;
const std::string Stereo = "fmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"s;
const std::string TwoSamples = "data\4\0\0\0\1\0\xfe\xff"s;

TEST(WavFileTest, SkipsOtherChunksAndReadsTheSamplesOnlyWhenAsked) {
    const TempFolder folder;
    // Three bytes of content are followed by a padding byte, which must be skipped too or the next
    // chunk's header is misread.
    const std::string oddChunk = "LIST\3\0\0\0xyz\0"s;
    const AudioClip clip = OpenWavFile(folder.Write("Pop.wav", Riff + Mono + oddChunk + TwoSamples));
    EXPECT_EQ(clip.name, "Pop");
    EXPECT_FLOAT_EQ(clip.Seconds(), 2.0f / 8000);
    EXPECT_THAT(clip.ReadSamples(), testing::ElementsAre(1, -2));

    // Emptying the file after opening it makes the next read fail, which shows that the clip kept
    // no samples.
    folder.Write("Pop.wav", "");
    EXPECT_THROW(clip.ReadSamples(), AssetError);
}

TEST(WavFileTest, RefusesWhatItCannotPlay) {
    const TempFolder folder;
    // In turn: nothing, no header, no data chunk, two channels, an empty data chunk, and one that
    // claims more bytes than follow.
    for (const std::string& bytes :
         {""s, "not a sound at all"s, Riff + Mono, Riff + Stereo + TwoSamples, Riff + Mono + "data\0\0\0\0"s,
          Riff + Mono + "data\xff\xff\xff\xff\1\0"s}) {
        EXPECT_THAT([&] { OpenWavFile(folder.Write("Bad.wav", bytes)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("Bad.wav")));
    }
}

}  // namespace
}  // namespace Testing
