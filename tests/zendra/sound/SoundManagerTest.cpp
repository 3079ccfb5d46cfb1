/*
 * Plays effects and music through the sound manager and checks what is returned, logged, reused
 * and paused. The fixture registers one effect and one music clip and switches music on before it
 * starts the hub, so the tests begin with a running manager and an empty pool of sound elements.
 * Repeats of an effect are held back by a guard, which is why some tests let time pass between two
 * calls.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/SdkTest.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/sound/SoundElement.h"
#include "zendra/sound/SoundManager.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public Testing::SdkTest {
protected:
    SoundManagerTest() {
        constexpr int Rate = 100;
        for (const char* path : {"Sounds/Effects/Beep", "Sounds/Musics/Theme"}) {
            // 10 * 100 samples at 100 per second make ten seconds, so a clip outlasts the
            // one-second wait used below.
            Resources::Add<AudioClip>(path, AudioClip(path, Rate, AudioClip::Samples(10 * Rate)));
        }
        config.SoundMusic = true;
        StartAndLoadAds();
    }

    static SoundManager& Sound() { return *Hub().soundManager; }
    std::size_t PoolSize() const { return world.FindAll<SoundElement>().size(); }
};

TEST_F(SoundManagerTest, ANameAndKeyWaitsForItsGuardInGameTime) {
    AudioSource* first = Sound().PlayEffect("Beep", 0.5f, 1.2f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pitch, 1.2f);
    Step();
    EXPECT_EQ(Sound().PlayEffect("Beep"), nullptr);

    // Another key has a guard of its own, so the same name plays at once, on a second source.
    const AudioSource* keyed = Sound().PlayEffect("Beep", 1, 1, "other");
    ASSERT_NE(keyed, nullptr);
    EXPECT_FALSE(keyed->loop);

    // At scale 0 a whole second of frames adds no game time, so the guard still holds; one step at
    // normal speed then ends it.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(Sound().PlayEffect("Beep"), nullptr);
    Time::SetScale(1);
    Step();
    // The name and key get their first source back, so the pool stays at two elements, one for
    // each key.
    EXPECT_EQ(Sound().PlayEffect("Beep"), first);
    EXPECT_EQ(PoolSize(), 2u);
}

TEST_F(SoundManagerTest, EitherSwitchSilencesEvenAMissingName) {
    Hub().ovConfig->SoundEffect = false;
    EXPECT_EQ(Sound().PlayEffect("Beep"), nullptr);
    Hub().ovConfig->SoundEffect = true;
    Hub().dataManager->ToggleSoundEffect();
    // With a switch off the call ends without reporting the missing name; the single error below
    // comes from the call made with both switches on.
    EXPECT_EQ(Sound().PlayEffect("Nothing"), nullptr);
    Hub().dataManager->ToggleSoundEffect();
    EXPECT_EQ(Sound().PlayEffect("Nothing"), nullptr);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("[SOUNDMANAGER] EFFECT NOT FOUND Nothing"));
    EXPECT_EQ(PoolSize(), 0u);
}

TEST_F(SoundManagerTest, APlacedEffectGoesWithItsParentAndIsMadeAgain) {
    SceneObject& person = world.AddRoot("Person");
    person.SetPosition({1, 2, 3});
    // Held as a Ref because the source is destroyed along with its parent, and a plain pointer
    // could not be tested afterwards.
    const Ref<AudioSource> step = Sound().PlayEffect("Beep", 1, 1, person, 25, false, "", 100);
    EXPECT_TRUE(Testing::IsNear(step->Position(), {1, 2, 3}));
    EXPECT_EQ(step->spatialBlend, 1);
    EXPECT_EQ(step->maxDistance, 25);

    person.Destroy();
    Step();
    EXPECT_FALSE(step);
    EXPECT_NE(Sound().PlayEffect("Beep"), nullptr);
}

TEST_F(SoundManagerTest, OnlyALoopCanBePaused) {
    // This pause comes before the effect exists and the next while it plays without looping;
    // together they leave one error in the log.
    Sound().PauseEffect("Beep");
    Sound().PlayEffect("Beep");
    Sound().PauseEffect("Beep");
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING Beep"));

    // Lets the guard run out; otherwise PlayEffect would return null and the dereference below
    // would fail.
    RunFor(0.1f);
    const AudioSource& loop = *Sound().PlayEffect("Beep", 1, 1, true);
    Sound().PauseEffect("Beep");
    EXPECT_FALSE(loop.IsPlaying());
    Sound().UnPauseEffect("Beep");
    EXPECT_TRUE(loop.IsPlaying());
    Sound().StopEffect("Beep");
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(SoundManagerTest, MusicSurvivesAWrongNameAndGivesWayToAnAd) {
    Sound().PlayMusic("Theme");
    // A wrong name is reported but leaves the current theme playing.
    Sound().PlayMusic("Nothing");
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("[SOUNDMANAGER] MUSIC NOT FOUND Nothing"));
    const AudioSource& music = *Sound().GetMusicAudiosource();
    EXPECT_TRUE(music.IsPlaying());

    Hub().adsManager->ShowRewarded([](bool) {});
    EXPECT_FALSE(music.IsPlaying());
    WatchAd();
    EXPECT_TRUE(music.IsPlaying());

    Hub().dataManager->ToggleSoundMusic();
    Sound().CheckStartStopMusic();
    // Unpausing must not bring the music back once the player has switched it off.
    Sound().UnPauseMusic();
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace Orvane::Zendra
