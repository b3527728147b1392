#pragma once

#include "Harness.h"

#include "game/composition/GameBootstrap.h"

#include <gtest/gtest.h>

#include <chrono>

namespace TestSupport
{

// The real game, with nothing leaving the machine: the connectivity probe asks no page.
inline Engine::Application::BuildGame Game()
{
    Cindervault::GameBootstrap::Settings settings;
    settings.ProbeAddress = "";
    return Cindervault::GameBootstrap::Builder(settings);
}

inline Cindervault::GameBootstrap& Boot(Harness& game)
{
    return game.App().GetContainer().Resolve<Cindervault::GameBootstrap>();
}

// Runs frames until the start-up flow has ended, either way; false when it hangs. The loading quotes are
// tapped away as they come, as an impatient player would.
inline bool WaitForStartUpEnd(Harness& game)
{
    return game.WaitUntilReal(
        [&]
        {
            const auto* screen = Boot(game).LoadingScreen();
            if (screen && screen->IsQuotesPlaying())
                if (const Engine::GameObject* skip = game.Find("LoadingScreen/SkipButton"))
                    game.Tap(*skip);
            return Boot(game).IsStartUpComplete() || Boot(game).HasStartUpFailed();
        },
        std::chrono::seconds(10));
}

// Up to the first playable moment; the start-up must neither fail nor hang.
inline void WaitForStart(Harness& game)
{
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForStartUpEnd(game));
    ASSERT_FALSE(Boot(game).HasStartUpFailed());
}

} // namespace TestSupport
