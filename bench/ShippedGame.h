#pragma once

#include <optional>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/FramePainter.h"
#include "engine/render/OffscreenContext.h"
#include "game/core/Game.h"
#include "support/TempFolder.h"

namespace Bench {

/// The shipped game and campaign without a window, as a store build on an English device, on a fresh data
/// folder that holds `level` as the level reached. Warnings and errors go to stderr, as in the program.
class ShippedGame {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    /// The busiest level of the campaign: ten people, and the rifle.
    static constexpr int Busiest = 35;

    /// What the program draws with by default.
    static constexpr int ShippedSamples = 4;

    /// Loads the game, whose start hooks run in the first step. `samples` for each pixel of what `StepDrawn`
    /// draws: 1 is without antialiasing.
    explicit ShippedGame(int level, int samples = 1);

    App::Application& App() { return *_app; }
    static Orvane::Game& TheGame() { return *Orvane::OVBehaviour::GAME; }

    /// Where the outside services' local back-ends journal what they are told.
    std::string JournalFile() const { return _folder.PathOf("data/services.jsonl"); }

    void Step(int frames = 1);

    /// Enters `Playing`, without the home screen's buttons and ads.
    void Play();

    /// From any screen but the home screen: stores `level` as the level reached and goes `Home`, which
    /// replaces the live level with that one, as after a win.
    void GoHomeAt(int level);

    /// Steps one frame and draws it at the screen's size (540 x 1170) as into a window, and waits until it
    /// is drawn. The first call sets up the drawing.
    void StepDrawn();

private:
    int _samples;
    Engine::StderrLog _log{Engine::LogLevel::Warning};
    Testing::TempFolder _folder;
    std::optional<Engine::OffscreenContext> _context;  ///< Before the run, so that its meshes go first.
    std::optional<Engine::FramePainter> _painter;
    std::optional<App::Application> _app;
};

}  // namespace Bench
