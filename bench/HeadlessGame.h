#pragma once

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/composition/GameBootstrap.h"
#include "game/ui/UIWindow.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace BenchSupport
{

// The game as the program starts it headless, on the null renderer, with the shipped assets.
inline Engine::AppOptions HeadlessGameOptions(std::string name, std::filesystem::path dataDir)
{
    Engine::AppOptions options;
    options.Name = std::move(name);
    options.Headless = true;
    options.Renderer = Engine::RendererKind::Null;
    options.AssetsDir = std::filesystem::path(CV_SOURCE_DIR) / "assets";
    options.DataDir = std::move(dataDir);
    return options;
}

// Starts the game (nothing leaves the machine) and runs its first frame; false when it cannot start.
inline bool StartGame(Engine::Application& app)
{
    Cindervault::GameBootstrap::Settings settings;
    settings.ProbeAddress = "";
    if (!app.Start(Cindervault::GameBootstrap::Builder(settings)))
        return false;
    app.RunFrame();
    return true;
}

// A player who wastes no time: the notice showing is accepted, the quote typing is skipped.
inline void AnswerLoadingScreen(Engine::Application& app, const Cindervault::GameBootstrap& boot)
{
    const Cindervault::Dungeon::LoadingScreenController* screen = boot.LoadingScreen();
    if (!screen)
        return;
    if (const Cindervault::UI::UIWindow* notice = screen->ShownNotice(); notice && notice->IsShown())
        for (const char* name : {"BtnOk", "BtnCollect", "BtnContinue"})
            if (const Engine::GameObject* object = app.GetScene().FindObject(name);
                object && object->ActiveInHierarchy())
                if (auto* button = object->GetComponent<Engine::Button>())
                    button->Press();
    if (screen->IsQuotesPlaying())
        screen->SkipButton()->Press();
}

// Frames until the start-up flow ends, as the real loop would run them while it waits on the worker pool,
// with the notices accepted and the loading quotes skipped as they come; true when it completed within the
// limit.
inline bool RunUntilStartedUp(Engine::Application& app, std::chrono::milliseconds limit)
{
    auto& boot = app.GetContainer().Resolve<Cindervault::GameBootstrap>();
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!boot.IsStartUpComplete() && !boot.HasStartUpFailed() && std::chrono::steady_clock::now() < giveUp)
    {
        AnswerLoadingScreen(app, boot);
        app.RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return boot.IsStartUpComplete();
}

} // namespace BenchSupport
