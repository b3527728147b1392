#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/GeneralDatas.h"
#include "game/dungeon/ILoadingScreen.h"
#include "game/foundation/GlobalEnums.h"
#include "game/player/migrations/ILoadingScreenController.h"
#include "game/ui/IUIWindowArgs.h"

#include <array>
#include <filesystem>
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
class UIWindow;
} // namespace Cindervault::UI

namespace Cindervault::Dungeon
{

// The cover over the game while it starts and while the hero moves to the next level: fades in and out,
// plays the level's loading quotes once per level on their typewriter texts, types the level's name, and
// runs the start's one-time notices. The notices are windows of its own, made from their templates inside the
// screen and destroyed when they close: the window manager's rules (one active window, the tutorial's
// filter) never hold them back.
class LoadingScreenController final : public Engine::Component,
                                      public ILoadingScreen,
                                      public Utils::GameUpdate::ILoadingScreenController
{
public:
    static constexpr const char* LevelNameKey = "{0}_dungeon_name";
    static constexpr float ShowAnimDuration = 1.0f;
    static constexpr float HideAnimDuration = 0.5f;
    // Scripts whose characters take longer to read.
    static constexpr float SlowScriptDelay = 0.15f;
    // The save files of the game's earlier format, under the data folder, in the order they are looked for.
    static constexpr std::array<const char*, 5> OldSaveFiles = {"player.data", "hand.data", "doors_deck.data",
                                                                "treasures_deck.data", "opponent.data"};

    // What the screen is made of in the scene.
    struct View
    {
        Engine::CanvasGroup* CanvasGroup = nullptr;
        std::map<GlobalEnums::PositionAlign, UI::CharByCharTextController*> QuotesTexts;
        Engine::Text* LoadingText = nullptr;
        Engine::Text* QuoteTextTip = nullptr;
        Engine::Button* SkipButton = nullptr;
        // Where the privacy window and the reward notices go, and where the smaller update question goes.
        Engine::GameObject* WindowsContainer = nullptr;
        Engine::GameObject* SmallSizeWindowsContainer = nullptr;
    };

    // What it reads of the game.
    struct Sources
    {
        std::function<std::vector<Storages::Datas::LoadingQuoteConfigData>(int level)> QuotesForLevel;
        std::function<std::string(const std::string& key)> Text;
        std::function<std::string(const std::string& key, const std::string& languageId)> TextIn;
        std::function<std::string()> PlayerName;
        std::function<std::string()> LanguageId;
        // A notice window of that type made from its template under the parent, its services filled in and
        // inactive; null when it has no template.
        std::function<UI::UIWindow*(GlobalEnums::WindowType type, Engine::GameObject& parent)> CreateWindow;
        std::function<int(const std::string& key)> GeneralInt;
        std::function<void(bool isEnabled)> ChangeSaveEnabled;
        std::function<void()> SavePlayer;
        std::function<void(const std::string& url)> OpenUrl;
        // The game's store page, which the update question opens.
        std::string AppUrl;
        // Where the earlier format kept its save files.
        std::filesystem::path PersistentDataPath;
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
    Engine::Task<void> TryShowTcgUpdateWindow() override;
    // The quotes of the current level play again at the next start.
    void ClearLevelQuotes();

    bool IsQuotesPlaying() const { return _isQuotesPlaying; }
    Engine::Button* SkipButton() const { return _view.SkipButton; }
    // The notice window showing now, or null.
    UI::UIWindow* ShownNotice() const;

protected:
    void Awake() override;

private:
    Engine::Task<void> ShowNotice(GlobalEnums::WindowType type, Engine::GameObject* parent,
                                  UI::UIWindowArgsPtr args);
    Engine::Task<void> ShowRewardNotice(UI::UIWindowArgsPtr args);
    UI::UIWindowArgsPtr WelcomeBackArgs() const;
    UI::UIWindowArgsPtr TcgUpdateArgs() const;
    bool DeleteOldSaveFiles() const;
    void ClearPreferencesButVersion();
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
    Engine::Ref<UI::UIWindow> _shownNotice;
};

} // namespace Cindervault::Dungeon
