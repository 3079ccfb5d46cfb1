/*
 * Sets up a run and drives its frames. The constructor loads assets and configuration, opens the
 * window if one is wanted, then the preferences and services, and builds the scene last, from all
 * of these. `Run` paces real time and calls `Step`, which has the world call back when the frame
 * is to be drawn. Window and screenshots share one painter, made when first needed.
 */
#include "app/Application.h"

#include "app/FramePacer.h"
#include "content/scene/GameScene.h"
#include "content/sdk/Sdk.h"
#include "engine/audio/Audio.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/FramePainter.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Sprites.h"
#include "services/local/LocalServices.h"

namespace App {

using namespace Engine;

namespace {

void LoadAssets() {
    Resources::AddShippedRoots();
    Audio::AddClipLoader();
    Sprites::AddLoader();
    Fonts::CheckInstalled();
}

}  // namespace

Application::Application(const Options& options) : _samples(options.samples), _world(options.seed) {
    AppInfo::Current() = {.identifier = BuildInfo::Identifier,
                          .version = BuildInfo::Version(),
                          .isTestBuild = options.isTestBuild};
    LoadAssets();
    const Content::SdkConfiguration configuration = Content::LoadSdkConfiguration(options.configFile);
    const Content::GameContent& content = Content::LoadGameContent();

    if (options.windowed) {
        _window = std::make_unique<Window>(BuildInfo::Title, options.size, options.samples == 1);
        Painter();  // A driver that refuses the shaders is found out here.
        Audio::OpenSpeakers();
    } else if (options.size) {
        _world.screenSize = *options.size;
    }

    const bool isWritable = Prefs::Open(options.dataDir);
    DeviceInfo::Current() = DeviceInfo::Detect(options.dataDir);
    // The services' journal goes into the data folder only if that could be opened for writing.
    const Services::ServiceSet services =
        Content::InstallSdk(configuration, isWritable ? options.dataDir + "/services.jsonl" : "");
    // Comes after the preferences and the device's details are in place, so that the hook can
    // override them, and before the scene is built from them.
    if (options.beforeStart) options.beforeStart();

    _world.LoadScene([&](SceneObject& scene) { Content::BuildGameScene(scene, content, services); });
}

// Defined here because the header only declares the window, context and painter types, and
// `unique_ptr` needs them complete to delete them.
Application::~Application() = default;

Services::LocalServices& Application::Backends() {
    return _world.Use<Services::LocalServices>();
}

void Application::Step(float realSeconds) {
    _world.Step(realSeconds, [this] {
        if (!_window) return;
        Painter().DrawToWindow();
        _window->Swap();
    });
}

void Application::Run(int framesPerSecond) {
    if (!_window) throw std::logic_error("a run without a window is stepped by its caller");
    // A rate of 0 switches vertical sync off as well, which would otherwise still cap the frames
    // at the display's rate.
    _window->SetVerticalSync(framesPerSecond > 0);
    FramePacer pacer(framesPerSecond);
    // Pumping in the loop's header means that a paused world, which skips the rest, still gets its
    // events and can be resumed or quit.
    for (_window->Pump(); !_window->IsQuitRequested(); _window->Pump()) {
        if (_world.IsPaused()) continue;
        Step(pacer.BeginFrame());
        pacer.SleepUntilNextFrame();
    }
}

Bitmap Application::Screenshot() {
    return Painter().DrawToBitmap();
}

void Application::SaveScreenshot(const std::string& pngFile) {
    SavePng(Screenshot(), pngFile);
}

FramePainter& Application::Painter() {
    // The context must come first, as the painter's shaders can only be built in one; with a
    // window, the window's own serves.
    if (!_window && !_offscreen) _offscreen = std::make_unique<OffscreenContext>();
    if (!_painter) _painter = std::make_unique<FramePainter>(_samples);
    return *_painter;
}

}  // namespace App
