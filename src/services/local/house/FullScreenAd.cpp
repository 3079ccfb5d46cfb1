/*
 * Builds the full-screen house ad, both the interstitial and the rewarded one. OpenTouchShield
 * makes the root that blocks touches, and FillWithAd lays a page on it with the pitch, the crosses
 * and the progress bar. A Countdown on the page drives the change: until it ends, a rewarded ad
 * offers Skip and an interstitial no cross at all; its onDone then brings in Close and, for a
 * rewarded ad, the reward. Motion and countdown both run on Time::RealDelta.
 */
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/ui/Sprites.h"
#include "services/local/house/HouseStyle.h"

namespace Services::House {
namespace {

constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopRight{1, 1};

/// Circles the extras round the hero, which breathes, and jumps when it is liked.
class Carousel final : public Component {
public:
    Ref<SceneObject> hero;
    std::vector<Ref<SceneObject>> extras;

    void Cheer() { _cheer = 1; }

    void Pose() {
        constexpr float Radius = 440;
        // The sine swells and shrinks the hero by 4% about every 1.6 seconds; a cheer adds up to
        // 0.3 on top, so a like can take it from 1 to 1.3.
        hero->SetLocalScale(1 + 0.04f * std::sin(_seconds * 4) + 0.3f * _cheer);
        for (std::size_t i = 0; i < extras.size(); ++i) {
            // The extras share the circle evenly, so 6 of them stand 60 degrees apart, and the
            // whole ring turns once in 16 seconds. Angle 0 is at the top, since sine gives x and
            // cosine y.
            const float turns = static_cast<float>(i) / static_cast<float>(extras.size()) + _seconds / 16;
            const float angle = turns * 2 * std::numbers::pi_v<float>;
            extras[i]->SetLocalPosition(Vec3(std::sin(angle), std::cos(angle), 0) * Radius);
        }
    }

private:
    void OnUpdate() override {
        _seconds += Time::RealDelta();
        // A cheer of 1 fades to 0 in a third of a second.
        _cheer = std::max(0.0f, _cheer - 3 * Time::RealDelta());
        Pose();
    }

    float _seconds = 0;
    float _cheer = 0;
};

/// Fills a bar, counts the seconds down, and runs `onDone` once.
class Countdown final : public Component {
public:
    float seconds = 0;
    Ref<Image> bar;
    Ref<Text> digit;
    Action onDone;

private:
    void OnUpdate() override {
        _elapsed += Time::RealDelta();
        bar->SetFillAmount(_elapsed / seconds);
        if (_elapsed < seconds) {
            // Rounding up keeps the digit from reaching 0: with 2.6 seconds left it shows 3, with
            // 0.2 left it shows 1.
            if (digit) digit->text = std::to_string(static_cast<int>(std::ceil(seconds - _elapsed)));
            return;
        }
        // Disabling stops further updates, which is why onDone runs only once.
        SetEnabled(false);
        onDone();
    }

    float _elapsed = 0;
};

Carousel& AddCarousel(SceneObject& page, const Creative& creative) {
    SceneObject& stage = AddFrame(page, "Carousel", {{0, 330}});
    for (const float diameter : {1120.0f, 880.0f, 640.0f}) {
        AddImage(AddFrame(stage, "Halo", {{0, 0}, Vec2(diameter)}), Sprites::Circle(),
                 White.WithAlpha(0.16f));
    }
    auto& carousel = stage.Add<Carousel>();
    // Two rounds of three extras put equal emoji on opposite sides of the ring.
    for (int round = 0; round < 2; ++round) {
        for (const char* extra : creative.extras) {
            carousel.extras.emplace_back(AddEmoji(stage, extra, {0, 0}, 190).Object());
        }
    }
    carousel.hero = AddEmoji(stage, creative.hero, {0, 0}, 440).Object();
    // Without this the extras would all lie in the centre until the first update.
    carousel.Pose();
    return carousel;
}

void AddPitch(SceneObject& page, const Creative& creative, const Localizer& localize, Action onClicked) {
    Carousel& carousel = AddCarousel(page, creative);

    TextStyle& headline =
        AddText(page, creative.headline, {{0, -360}, {1100, 190}}, 120, White, localize).style;
    headline.wrap = false;
    headline.weight = 0.035f;
    headline.shadowOffset = {0, -0.07f};
    headline.shadowColor = Ink.WithAlpha(0.35f);
    AddText(page, creative.line, {{0, -530}, {1100, 100}}, 60, White, localize).style.wrap = false;

    Button& like = AddPill(page, ButtonName::Like, {{0, -780}, {720, 190}}, White);
    AddEmoji(like.Object(), "👍", {-240, 4}, 116);
    AddText(like.Object(), "I like it!", {{60, 0}, {450, 130}}, 76, creative.deep, localize).style.weight =
        0.03f;
    // A like counts as the ad's click. The button stays usable, so each press cheers and reports
    // again.
    like.onClick.Add(carousel, [&carousel, onClicked = std::move(onClicked)] {
        carousel.Cheer();
        onClicked();
    });
}

Button& AddCross(SceneObject& page, std::string_view name, Color disc, Color cross) {
    // Close and Skip get the same corner, so no more than one of them may be active at a time.
    SceneObject& object = AddFrame(page, name, {{-130, -150}, Vec2(190), TopRight});
    AddImage(AddFrame(object, "Disc", {{0, 0}, Vec2(140)}), Sprites::Circle(), disc);
    for (const float degrees : {45.0f, -45.0f}) {
        SceneObject& stroke = AddFrame(object, "Stroke", {{0, 0}, {80, 18}});
        stroke.SetLocalRotation(Euler({0, 0, degrees}));
        AddImage(stroke, Sprites::RoundedRect(9), cross);
    }
    return object.Add<Button>();
}

Image& AddProgressBar(SceneObject& page) {
    SceneObject& track = AddFrame(page, "Progress", {{0, -980}, {720, 28}});
    AddImage(track, Sprites::RoundedRect(14), Ink.WithAlpha(0.25f));
    // The bar is a second image on the track's own object, so the two match in size.
    Image& bar = AddImage(track, Sprites::RoundedRect(14));
    bar.SetFillAmount(0);
    return bar;
}

SceneObject& AddNotice(SceneObject& page, Color color) {
    SceneObject& notice = AddFrame(page, "Notice", {{0, -150}, {640, 130}, {0.5f, 1}});
    AddImage(notice, Sprites::RoundedRect(65), color);
    AddEmoji(notice, "🎁", {-245, 2}, 88);
    return notice;
}

/// Tells how long the reward takes, and returns what changes that to having earned it.
Action AddRewardNotices(SceneObject& page, Countdown& countdown, const Localizer& localize) {
    SceneObject& waiting = AddNotice(page, Ink.WithAlpha(0.35f));
    AddText(waiting, "Reward in", {{0, 0}, {370, 100}}, 54, White, localize).style.wrap = false;
    AddImage(AddFrame(waiting, "Disc", {{255, 0}, Vec2(100)}), Sprites::Circle());
    const std::string seconds = std::to_string(static_cast<int>(RewardedSeconds));
    // The digit starts at 3 here, before the countdown has updated it.
    countdown.digit = AddText(waiting, seconds, {{255, 0}, Vec2(100)}, 66, Ink);

    SceneObject& earned = AddNotice(page, White);
    AddText(earned, "Reward earned!", {{45, 0}, {460, 100}}, 54, Ink, localize).style.wrap = false;
    earned.SetActive(false);
    // Both notices sit in the same place, so one goes as the other comes.
    return [&waiting, &earned] {
        waiting.SetActive(false);
        earned.SetActive(true);
    };
}

}  // namespace

SceneObject& OpenTouchShield() {
    SceneObject& shield = OpenCanvas("HouseAd", Depth::FullScreen, {1248, 2300});
    AddImage(shield, nullptr, Transparent).blocksTouches = true;
    return shield;
}

void FillWithAd(SceneObject& shield, const Creative& creative, const Localizer& localize,
                const FullScreenAd& ad) {
    SceneObject& page = shield.AddChild("Page");
    AddImage(page, Gradient(creative));
    AddPitch(page, creative, localize, ad.onClicked);
    AddAdTag(page, {{140, -150}, {170, 84}, TopLeft}, localize);

    auto& countdown = page.Add<Countdown>();
    countdown.seconds = ad.rewarded ? RewardedSeconds : InterstitialSeconds;
    countdown.bar = AddProgressBar(page);

    // Every object that these listeners name goes with the page, as their buttons do.
    Button& close = AddCross(page, ButtonName::Close, White, Ink);
    Button& skip = AddCross(page, ButtonName::Skip, Ink.WithAlpha(0.25f), White);
    close.Object().SetActive(false);
    skip.Object().SetActive(ad.rewarded);
    for (Button* button : {&close, &skip}) {
        button->onClick.Add([&countdown, button, onClosed = ad.onClosed] {
            // Stopping the countdown first means that a skipped ad can no longer earn its reward,
            // and a button that is no longer interactable cannot close the ad twice.
            countdown.SetEnabled(false);
            button->interactable = false;
            onClosed();
        });
    }

    // An empty action marks an interstitial, for which onDone stops after swapping the crosses.
    const Action showEarned = ad.rewarded ? AddRewardNotices(page, countdown, localize) : Action();
    countdown.onDone = [&close, &skip, showEarned, onRewardEarned = ad.onRewardEarned] {
        skip.Object().SetActive(false);
        close.Object().SetActive(true);
        if (!showEarned) return;
        showEarned();
        onRewardEarned();
    };
}

}  // namespace Services::House
