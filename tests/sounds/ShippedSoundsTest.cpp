/*
 * Loads the shipped sound effects as samples and checks them as a set: the expected names exist,
 * levels and edges stay within limits, and variants of one family differ enough. Loudness is
 * measured in short slices. For likeness, each clip is split into frequency bands, the bands are
 * reduced to levels through time, and two such prints are compared like vectors. The fixture loads
 * the clips afresh for each test.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "sounds/Filter.h"
#include "support/AssetsTest.h"

namespace Sounds {
namespace {

class ShippedSoundsTest : public Testing::AssetsTest {
protected:
    std::map<std::string, Signal> clips;

    ShippedSoundsTest() {
        // The loader has to be registered before LoadAll, which asks for audio clips.
        Engine::Audio::AddClipLoader();
        for (const auto& [name, clip] : Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/Effects")) {
            const auto samples = clip->ReadSamples();
            // Scales 16-bit samples to about -1 to 1, the range that the limits below assume. The
            // assignment yields the stored signal, so it is amplified in place.
            Amplify(clips[name] = Signal(samples.begin(), samples.end()), 1.0f / INT16_MAX);
        }
    }
};

/// The RMS of each slice of that length.
std::vector<float> Levels(const Signal& signal, float sliceSeconds) {
    const std::size_t slice = SampleCount(sliceSeconds);
    // One more than the whole slices, for the remainder: 1000 samples in slices of 300 give four
    // levels, and sample 999 falls into index 3. When the length divides evenly, the last level
    // stays 0.
    std::vector<float> levels(signal.size() / slice + 1);
    for (std::size_t i = 0; i < signal.size(); ++i) levels[i / slice] += signal[i] * signal[i];
    // The sums are divided by the full slice even for a shorter last one, which therefore reads
    // quieter than it sounds.
    for (float& level : levels) level = std::sqrt(level / static_cast<float>(slice));
    return levels;
}

/// A coarse spectrogram: for each band, its level through time.
std::vector<Signal> Fingerprint(const Signal& signal) {
    std::vector<Signal> bands;
    for (const float hertz : {150.0f, 260.0f, 450.0f, 800.0f, 1400.0f, 2400.0f}) {
        // Filtering works in place, so each band starts from a fresh copy of the signal.
        Signal band = signal;
        Filter(Filter::Pass::Band, hertz, 4).Apply(band);
        bands.push_back(Levels(band, 0.02f));
    }
    return bands;
}

float Dot(const std::vector<Signal>& a, const std::vector<Signal>& b) {
    float sum = 0;
    for (std::size_t band = 0; band < a.size(); ++band) {
        // Clips may differ in length; slices beyond the shorter one add nothing to the sum.
        for (std::size_t i = 0; i < std::min(a[band].size(), b[band].size()); ++i)
            sum += a[band][i] * b[band][i];
    }
    return sum;
}

std::string FamilyOf(const std::string& name) {
    // Cuts at the first digit: "CakeSplat2" gives "CakeSplat". A name without digits is kept
    // whole, because substr accepts the npos that the search returns.
    return name.substr(0, name.find_first_of("0123456789"));
}

TEST_F(ShippedSoundsTest, EveryNameThatTheGameCanFormExists) {
    // The number of variants; 0 for a sound without a number.
    const std::map<std::string, int> families{{"GladMan", 4},
                                              {"GladWoman", 4},
                                              {"CryingMan", 3},
                                              {"CryingWoman", 3},
                                              {"AngryMan", 5},
                                              {"AngryWoman", 5},
                                              {"VomitMale", 5},
                                              {"SplashVomit", 5},
                                              {"LaughMan", 4},
                                              {"LaughWoman", 4},
                                              {"DemonLaughMan", 7},
                                              {"DemonLaughWoman", 7},
                                              {"SurpriseMan", 5},
                                              {"SurpriseWoman", 5},
                                              {"Mind", 0},
                                              {"SatisfyingMan", 2},
                                              {"SatisfyingWoman", 7},
                                              {"HungryMan", 4},
                                              {"HungryWoman", 4},
                                              {"Footstep_Concrete", 4},
                                              {"Kick", 3},
                                              {"DiscoSound", 3},
                                              {"Summon", 0},
                                              {"Launch", 0},
                                              {"CakeSplat", 2},
                                              {"Win", 0},
                                              {"Lose", 2},
                                              {"StretchArrow", 0},
                                              {"ReleaseArrow", 0},
                                              {"Hitmarker", 0},
                                              {"EmptyWeapon", 0},
                                              {"GrenadeLauncher", 0},
                                              {"ShootPistol", 0},
                                              {"RiffleShoot", 0},
                                              {"Good", 0},
                                              {"ArrowNock", 0},
                                              {"PistolReload", 0},
                                              {"SelectButton", 0}};
    for (const auto& [family, variants] : families) {
        // For 0 variants this runs once with 0, which stands for the bare name; for 3 it runs from
        // 1 to 3.
        for (int variant = std::min(1, variants); variant <= variants; ++variant) {
            const std::string name = variant == 0 ? family : family + std::to_string(variant);
            EXPECT_TRUE(clips.contains(name)) << name;
        }
    }
}

TEST_F(ShippedSoundsTest, ClipsHaveHeadroomALikeLoudnessAndQuietEnds) {
    constexpr int EdgeSamples = 4;
    for (const auto& [name, signal] : clips) {
        SCOPED_TRACE(name);
        // One decibel below full scale is about 0.89.
        EXPECT_LT(Peak(signal), FromDecibels(-1));
        // Takes the loudest tenth of a second, not the average, so pauses in a clip do not count
        // against it. It must lie between -22 and -14 dB.
        EXPECT_NEAR(20 * std::log10(Peak(Levels(signal, 0.1f))), -18, 4);
        // A clip that starts or ends away from zero clicks when played. Both ranges need a clip of
        // at least EdgeSamples samples.
        EXPECT_LT(Peak({signal.begin(), signal.begin() + EdgeSamples}), 0.005f);
        EXPECT_LT(Peak({signal.end() - EdgeSamples, signal.end()}), 0.005f);
    }
}

TEST_F(ShippedSoundsTest, NoTwoVariantsSoundAlike) {
    std::map<std::string, std::vector<Signal>> earlier;
    for (const auto& [name, signal] : clips) {
        const std::vector<Signal> print = Fingerprint(signal);
        for (const auto& [otherName, other] : earlier) {
            if (FamilyOf(otherName) != FamilyOf(name)) continue;
            // Dividing by both lengths cancels the volume: a print compared with itself, or with a
            // louder copy, gives 1. Levels are not negative, so the result does not fall below 0.
            const float likeness = Dot(print, other) / std::sqrt(Dot(print, print) * Dot(other, other));
            EXPECT_LT(likeness, 0.92f) << name << " and " << otherName;
        }
        // Stored after the comparisons, so a clip does not meet itself and each pair is compared
        // once.
        earlier[name] = print;
    }
}

}  // namespace
}  // namespace Sounds
