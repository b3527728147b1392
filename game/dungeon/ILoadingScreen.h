#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Cindervault::Dungeon
{

// The cover over the game while it starts and while the hero moves to the next level, with the one-time
// notices of the start and the loading quotes.
class ILoadingScreen
{
public:
    virtual ~ILoadingScreen() = default;
    virtual void ShowLoadingScreen(bool isAnimated) = 0;
    virtual Engine::Task<void> HideLoadingScreen(bool isAnimated) = 0;
    virtual void SetupLoadingText(const std::string& languageId) = 0;
    virtual Engine::Task<void> ShowUpdateAvailablePopup() = 0;
    virtual Engine::Task<void> TryShowWelcomeBackWindow() = 0;
    virtual Engine::Task<void> TryShowPrivacyWindow() = 0;
    virtual Engine::Task<void> TryStartLoadingQuotes() = 0;
    virtual Engine::Task<void> ShowLevelName() = 0;
};

} // namespace Cindervault::Dungeon
