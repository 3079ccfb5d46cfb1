#include "playtest/Monkey.h"

#include <random>

#include <fmt/core.h>

#include "engine/input/Touches.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "playtest/AdClosing.h"
#include "playtest/Buttons.h"
#include "playtest/CommandLine.h"
#include "playtest/Playthrough.h"
#include "playtest/Session.h"
#include "playtest/Shooter.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int FramesPerSecond = 60;

/// How long the game may take to come back to its home screen, and then to be won.
constexpr float HomeSeconds = 120;
constexpr float LevelSeconds = 240;

/// Screen sides a resize draws from, in pixels.
constexpr float ShortestSide = 240;
constexpr float LongestSide = 1600;

/// The monkey's own draws, apart from the game's, so that it throws the same things at any build.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : _session(session), _draws(seed) {}

    /// Throws one frame's worth of mischief, then steps that frame.
    void Frame() {
        const float roll = Uniform(0, 1);
        if (_dragFrames > 0) {
            Drag();
        } else if (roll < 0.04f) {
            Tap();
        } else if (roll < 0.06f) {
            StartDrag();
        } else if (roll < 0.062f) {
            Pause();
        } else if (roll < 0.064f) {
            Resize();
        } else if (roll < 0.066f) {
            Touches::Cancel();
            if (_session.IsPressing()) _session.Release();
        } else if (roll < 0.09f) {
            // Now and then the monkey closes an ad too, or it would sit before the first for ever.
            CloseAds(_session);
        }
        _session.Step(FrameTime());
    }

    /// Leaves the game as a player would find it: one finger up, the first size, running.
    void Settle() {
        if (_session.IsPressing()) _session.Release();
        _session.World().screenSize = _firstSize;
        _session.World().SetPaused(false);
    }

private:
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_draws); }
    Vec2 AnyPoint() {
        const Vec2 size = _session.ScreenSize();
        return {Uniform(0, size.x), Uniform(0, size.y)};
    }

    Vec2 AnyButton() {
        std::vector<const Button*> shown;
        for (const Button* button : _session.World().FindAll<Button>()) {
            if (IsShown(*button)) shown.push_back(button);
        }
        if (shown.empty()) return AnyPoint();
        const auto pick = std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(_draws);
        return shown[pick]->Object().Get<RectTransform>().ScreenRect().Center();
    }

    /// Mostly steady, with stutters, hitches and now and then a frame of several seconds.
    float FrameTime() {
        const float roll = Uniform(0, 1);
        if (roll < 0.8f) return 1.0f / FramesPerSecond;
        if (roll < 0.97f) return Uniform(0.001f, 0.1f);
        if (roll < 0.995f) return Uniform(0.1f, 0.5f);
        return Uniform(1, 4);
    }

    /// A third of the taps go to a button, so that the monkey gets about the screens.
    void Tap() {
        if (_session.IsPressing()) _session.Release();
        _session.Press(Uniform(0, 1) < 0.3f ? AnyButton() : AnyPoint());
        _session.Step(FrameTime());
        _session.Release();
    }

    void StartDrag() {
        _session.Press(AnyPoint());
        _dragTo = AnyPoint();
        _dragFrames = static_cast<int>(Uniform(2, 90));
    }

    void Drag() {
        const Vec2 finger = _session.Finger();
        _session.Move(finger + (_dragTo - finger) / static_cast<float>(_dragFrames));
        if (--_dragFrames == 0) _session.Release();
    }

    /// The pause notice; the first frame after the resume carries the whole pause.
    void Pause() {
        _session.World().SetPaused(true);
        _session.World().SetPaused(false);
        _session.Step(Uniform(0.5f, 30));
    }

    void Resize() {
        _session.World().screenSize = {Uniform(ShortestSide, LongestSide),
                                       Uniform(ShortestSide, LongestSide)};
    }

    Session& _session;
    std::mt19937_64 _draws;
    Vec2 _firstSize = _session.ScreenSize();
    Vec2 _dragTo{0};
    int _dragFrames = 0;
};

}  // namespace

App::ExitStatus RunMonkey(const CommandLine& line) {
    Session session(line.options, FramesPerSecond);
    Monkey monkey(session, line.options.seed);
    int wins = 0;
    Orvane::Game::States last = Orvane::OVBehaviour::GAME->State();
    const auto countWins = [&] {
        const Orvane::Game::States now = Orvane::OVBehaviour::GAME->State();
        if (now != last && now == Orvane::Game::States::Win) ++wins;
        last = now;
    };
    for (int frame = 0; frame < line.frames; ++frame) {
        monkey.Frame();
        countWins();
    }
    monkey.Settle();

    Shooter shooter(session);
    const bool isHome = ReturnHome(session, HomeSeconds);
    const bool won = isHome && PlayLevel(session, shooter, LevelSeconds).won;
    wins += won;
    fmt::print(R"({{"frames":{},"wins":{},"errors":{}}})"
               "\n",
               line.frames, wins, session.Errors());
    if (!won)
        fmt::print(stderr, "moodshot-playtest: the game is stuck: {}\n",
                   isHome ? "no win" : "no home screen");
    return won && session.Errors() == 0 ? App::Success : App::Failure;
}

}  // namespace Playtest
