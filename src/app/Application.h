#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/World.h"

namespace Engine {
struct Bitmap;
class FramePainter;
class OffscreenContext;
class Window;
}  // namespace Engine

namespace Services {
class LocalServices;
}

namespace App {

/// One whole run, from loading to quitting. One exists at a time; nothing of it is left for the next but its
/// data folder.
class Application {
public:
    /// Loads the first scene, whose start hooks run in the first `Step`. Throws `Engine::AssetError` for a
    /// bad asset or configuration and `std::runtime_error` when there can be no window, both before the data
    /// folder is touched.
    explicit Application(const Options& options);

    /// Gives the quit notice.
    ~Application();

    /// Also for the pause notice (`SetPaused`) and, without a window, the size (`screenSize`).
    Engine::World& World() { return _world; }

    /// The outside services, to inspect or to script.
    Services::LocalServices& Backends();

    /// Runs one frame that took `realSeconds`, and shows it if there is a window.
    void Step(float realSeconds);

    /// Plays in the window, in real time, until it is told to quit. A rate of 0 is uncapped.
    void Run(int framesPerSecond);

    /// Draws the world as it stands. Without a window, the first call sets up the drawing.
    Engine::Bitmap Screenshot();
    void SaveScreenshot(const std::string& pngFile);

private:
    Engine::FramePainter& Painter();

    int _samples;
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::OffscreenContext> _offscreen;
    std::unique_ptr<Engine::FramePainter> _painter;
    Engine::World _world;  ///< Last, so that its quit and destruction hooks find all else still there.
};

}  // namespace App
