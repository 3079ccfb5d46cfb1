/*
 * Plays generated beeps through an AudioSource and checks both how long they last and how they
 * sound. The playback tests run with and without a loopback device and expect the same timing from
 * IsPlaying. The hearing tests render the loopback output into a buffer and compare the peaks of
 * the left and right channels. One more test starts a separate process in which no sound device
 * can be found.
 */
#include <cmath>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

// A sine of about 105 samples a period, with a peak near a quarter of the 16-bit range. The length
// is cut down to whole samples.
AudioClipPtr Beep(float seconds) {
    AudioClip::Samples samples(static_cast<std::size_t>(seconds * Audio::LoopbackRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(0.06 * static_cast<double>(i)));
    }
    return std::make_shared<AudioClip>("Beep", Audio::LoopbackRate, std::move(samples));
}

class SourceTest : public WorldTest {
protected:
    AudioSource& source = world.AddRoot("Source").Add<AudioSource>();
};

/// The parameter: whether the world has a device.
class PlaybackTest : public SourceTest, public testing::WithParamInterface<bool> {
protected:
    // Without the parameter no device is opened, and the source has to keep time by itself.
    PlaybackTest() {
        if (GetParam()) Audio::OpenLoopback();
    }

    // Brackets the end between 0.05 s before and 0.05 s after the expected moment, which leaves
    // room for whole frames.
    void ExpectEndAfter(float seconds) {
        RunFor(seconds - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, PlaybackTest, testing::Bool());

// Time scale 0 would hold the sound forever if it followed game time. One second at pitch 2 lasts
// 0.5 s, and the loop flag must not prolong it.
TEST_P(PlaybackTest, AOneShotLastsItsLengthOverThePitchInRealTimeAndNeverLoops) {
    Time::SetScale(0);
    source.loop = true;
    source.pitch = 2;
    source.PlayOneShot(Beep(1));
    ExpectEndAfter(0.5f);
}

TEST_P(PlaybackTest, PausesOfTheSourceAndOfTheApplicationKeepThePlace) {
    source.clip = Beep(1);
    source.Play();
    RunFor(0.5f);

    // Half of the clip has been played; two seconds of pause must leave the other half.
    source.Pause();
    RunFor(2);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();

    world.SetPaused(true);
    world.SetPaused(false);
    // The first frame after the application resumes may be very long. Its 60 s must not count as
    // playing time, or the remaining half second would be gone.
    world.Step(60);
    ExpectEndAfter(0.5f);
}

TEST_P(PlaybackTest, ALoopGoesOnUntilItsClipIsClearedOrItsObjectDeactivated) {
    source.loop = true;
    source.clip = Beep(0.2f);
    source.Play();
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    // Clearing the clip takes effect at once, with no step in between.
    source.clip = nullptr;
    EXPECT_FALSE(source.IsPlaying());

    source.clip = Beep(0.2f);
    source.Play();
    // Deactivation stops the sound, Play does nothing on an inactive object, and activating it
    // again does not make up for either.
    source.Object().SetActive(false);
    source.Play();
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

[[noreturn]] void PlayWithoutASoundCard() {
    // Both variables must be set before OpenSpeakers. They limit OpenAL to ALSA and give ALSA an
    // empty configuration, so no device is found.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    World world;
    Audio::OpenSpeakers();
    AudioSource& source = world.AddRoot("Source").Add<AudioSource>();
    source.PlayOneShot(Beep(1));
    world.Step(FrameSeconds);
    // The exit code carries the result to the parent process. _Exit leaves without running
    // destructors or exit handlers.
    std::_Exit(source.IsPlaying() ? 0 : 1);
}

// In a process of its own, since OpenAL reads its environment only once.
TEST(SpeakersDeathTest, WithoutADeviceOneLineIsPrintedAndPlayGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is anchored at both ends and allows a single line break, so a second line of
    // error output fails the test.
    EXPECT_EXIT(PlayWithoutASoundCard(), testing::ExitedWithCode(0), "^[^\n]*no sound device[^\n]*\n$");
}

class HearingTest : public SourceTest {
protected:
    SceneObject& head = world.AddRoot("Head");

    // The listener stays at the origin, facing along z until a test turns it. Looping keeps the
    // source sounding however much is rendered.
    HearingTest() {
        Audio::OpenLoopback();
        head.Add<AudioListener>();
        source.clip = Beep(1);
        source.loop = true;
    }

    /// The left and right peaks once the last change has settled.
    Vec2 Listen() {
        // A paused world is not stepped, so the pause itself has to silence the sound.
        if (!world.IsPaused()) Step();
        std::vector<float> stereo(4096);
        Audio::RenderLoopback(stereo);
        // The second rendering overwrites the first, which may still hold the transition from the
        // old volume. Samples alternate left and right, 2048 of each.
        Audio::RenderLoopback(stereo);
        Vec2 peaks{0, 0};
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            peaks = glm::max(peaks, glm::abs(Vec2(stereo[i], stereo[i + 1])));
        }
        return peaks;
    }

    Vec2 ListenAt(Vec3 position) {
        source.Object().SetPosition(position);
        return Listen();
    }

    // The left channel is enough here, as the tests that use this leave the source without a
    // spatial blend.
    bool IsHeard() { return Listen().x > 0.01f; }
};

TEST_F(HearingTest, OnlyA3DSoundIsQuieterWhenFar) {
    source.maxDistance = 50;
    source.Play();
    const float full = ListenAt({0, 0, 1000}).x;
    EXPECT_GT(full, 0.1f);

    // With a maximum distance of 50 the volume falls in a straight line: 1 - 10 / 50 = 0.8, 1 - 40
    // / 50 = 0.2, and nothing from 50 on.
    source.spatialBlend = 1;
    EXPECT_NEAR(ListenAt({0, 0, 10}).x / full, 0.8f, 0.02f);
    EXPECT_NEAR(ListenAt({0, 0, 40}).x / full, 0.2f, 0.02f);
    EXPECT_NEAR(ListenAt({0, 0, 60}).x / full, 0, 0.001f);

    source.rolloff = Rolloff::Custom;
    // The keys are placed by share of the maximum distance. 10 / 50 = 0.2 lies midway between them
    // and gives 0.6; 40 / 50 = 0.8 is past the last key, whose 0.2 holds.
    source.customRolloff = {{0, 1}, {0.4f, 0.2f}};
    EXPECT_NEAR(ListenAt({0, 0, 10}).x / full, 0.6f, 0.02f);
    EXPECT_NEAR(ListenAt({0, 0, 40}).x / full, 0.2f, 0.02f);
}

TEST_F(HearingTest, SidesFollowTheListener) {
    source.spatialBlend = 1;
    source.Play();
    const Vec2 onTheRight = ListenAt({5, 0, 0});
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x);

    // Facing along x, the listener has positive z on its left.
    head.LookAt({1, 0, 0});
    const Vec2 onTheLeft = ListenAt({0, 0, 5});
    EXPECT_GT(onTheLeft.x, 2 * onTheLeft.y);
}

TEST_F(HearingTest, PausingTheApplicationAndDestroyingTheSourceSilenceIt) {
    source.Play();
    EXPECT_TRUE(IsHeard());
    world.SetPaused(true);
    EXPECT_FALSE(IsHeard());
    world.SetPaused(false);
    EXPECT_TRUE(IsHeard());
    // The step inside IsHeard completes the destruction, so the source must not be used after
    // this.
    source.Object().Destroy();
    EXPECT_FALSE(IsHeard());
}

TEST_F(HearingTest, ChannelsComeBackAfterMoreSoundsThanTheDeviceHolds) {
    const AudioClipPtr blip = Beep(0.01f);
    for (int i = 0; i < 300; ++i) source.PlayOneShot(blip);
    // One frame is longer than a blip of 0.01 s, so by the next check they have all ended and
    // their channels can be used again.
    Listen();
    EXPECT_FALSE(IsHeard());
    source.Play();
    EXPECT_TRUE(IsHeard());
}

}  // namespace
}  // namespace Testing
