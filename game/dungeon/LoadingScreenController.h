#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/GeneralDatas.h"
#include "game/dungeon/ILoadingScreen.h"
#include "game/foundation/GlobalEnums.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class Prefs;
class Text;
} // namespace Engine

namespace Cindervault::UI
{
class CharByCharTextController;
}

namespace Cindervault::Dungeon
{

// The cover over the game while it starts and while the hero moves to the next level: fades in and out,
// plays the level's loading quotes once per level on their typewriter texts, types the level's name, and
// runs the start's one-time notices.
class LoadingScreenController final : public Engine::Component, public ILoadingScreen
{
public:
    static constexpr const char* LevelNameKey = "{0}_dungeon_name";
    static constexpr float ShowAnimDuration = 1.0f;
    static constexpr float HideAnimDuration = 0.5f;
    // Scripts whose characters take longer to read.
    static constexpr float SlowScriptDelay = 0.15f;

    // What the screen is made of in the scene.
    struct View
    {
        Engine::CanvasGroup* CanvasGroup = nullptr;
        std::map<GlobalEnums::PositionAlign, UI::CharByCharTextController*> QuotesTexts;
        Engine::Text* LoadingText = nullptr;
        Engine::Text* QuoteTextTip = nullptr;
        Engine::Button* SkipButton = nullptr;
    };

    // What it reads of the game.
    struct Sources
    {
        std::function<std::vector<Storages::Datas::LoadingQuoteConfigData>(int level)> QuotesForLevel;
        std::function<std::string(const std::string& key)> Text;
        std::function<std::string(const std::string& key, const std::string& languageId)> TextIn;
        std::function<std::string()> PlayerName;
        std::function<std::string()> LanguageId;
        // The privacy window on the first start; completes when the player has closed it.
        std::function<Engine::Task<void>()> ShowPrivacyWindow;
        std::function<Engine::Task<void>()> ShowWelcomeBack;
        std::function<Engine::Task<void>()> ShowUpdateAvailable;
    };

    LoadingScreenController(View view, Sources sources, Engine::Prefs& preferences);

    void ShowLoadingScreen(bool isAnimated) override;
    Engine::Task<void> HideLoadingScreen(bool isAnimated) override;
    void SetupLoadingText(const std::string& languageId) override;
    Engine::Task<void> ShowUpdateAvailablePopup() override;
    Engine::Task<void> TryShowWelcomeBackWindow() override;
    Engine::Task<void> TryShowPrivacyWindow() override;
    Engine::Task<void> TryStartLoadingQuotes() override;
    Engine::Task<void> ShowLevelName() override;
    // The quotes of the current level play again at the next start.
    void ClearLevelQuotes();

    bool IsQuotesPlaying() const { return _isQuotesPlaying; }

protected:
    void Awake() override;

private:
    void ProcessNextQuote();
    void OnSkip();
    void FadeLoadingText(float duration, bool deactivate);
    UI::CharByCharTextController* TextAt(GlobalEnums::PositionAlign position) const;

    View _view;
    Sources _sources;
    Engine::Prefs& _preferences;
    std::vector<Storages::Datas::LoadingQuoteConfigData> _quotes;
    UI::CharByCharTextController* _curQuote = nullptr;
    std::size_t _curQuoteIndex = 0;
    bool _isQuotesPlaying = false;
};

} // namespace Cindervault::Dungeon
