/*
 * Covers the game with a fading screen and runs coroutines on it that show notice windows, type
 * the level's quotes and type its name. A notice goes through ShowNotice, which resumes its caller
 * once the window is no longer active; the reward notices also keep saving switched off until
 * then. Quotes and level name share _curQuote, _curQuoteIndex and _isQuotesPlaying: typewriter
 * callbacks and the skip button advance them while the coroutine waits for the flag to fall, so
 * the two must not run at the same time. Preferences record the privacy notice and the last level
 * whose quotes were played to the end.
 */
#include "game/dungeon/LoadingScreenController.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/PrefsNames.h"
#include "game/ui/CharByCharTextController.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIWindow.h"
#include "game/ui/args/ConfirmWindowArgs.h"
#include "game/ui/args/RewardedInfoWindowArgs.h"

#include <optional>
#include <system_error>

namespace Cindervault::Dungeon
{

namespace
{

constexpr float QuotesLabelFade = 0.5f;
constexpr float LevelNameLabelFade = 1.0f;

using GlobalEnums::WindowType;
using UI::RewardedInfoButtonType;

// The match is exact: "ja_JP" types with SlowScriptDelay, while "ja" or "en_US" gets the -1 used
// for other languages.
bool IsSlowScript(const std::string& languageId)
{
    return languageId == "ja_JP" || languageId == "ko_KR";
}

} // namespace

// The preferences are held by reference and must outlive the screen; the view and the sources are
// taken over.
LoadingScreenController::LoadingScreenController(View view, Sources sources, Engine::Prefs& preferences)
    : _view(std::move(view)), _sources(std::move(sources)), _preferences(preferences)
{
}

// The tip stays hidden until TryStartLoadingQuotes has something that a tap can skip.
void LoadingScreenController::Awake()
{
    if (_view.SkipButton)
        _view.SkipButton->OnClick.AddListener([this] { OnSkip(); });
    if (_view.QuoteTextTip)
        _view.QuoteTextTip->Object().SetActive(false);
}

// With animation the fades are started but not awaited, so the caller goes on while the cover is
// still becoming opaque.
void LoadingScreenController::ShowLoadingScreen(bool isAnimated)
{
    Object().SetActive(true);
    // The fade before the quotes ends by deactivating the label's object, so it has to be switched
    // on again here.
    if (_view.LoadingText)
        _view.LoadingText->Object().SetActive(true);
    if (!isAnimated)
    {
        // The label keeps the opacity it was left at: shown again between levels, it stays faded out.
        _view.CanvasGroup->SetAlpha(1);
        return;
    }
    Engine::UiTweens::DoFade(*_view.CanvasGroup, 1, ShowAnimDuration);
    if (_view.LoadingText)
        Engine::UiTweens::DoFade(*_view.LoadingText, 1, ShowAnimDuration);
}

// Resumes the caller with the cover gone. The object is deactivated after the awaited fade, since
// doing it earlier would hide the screen before the fade could be seen.
Engine::Task<void> LoadingScreenController::HideLoadingScreen(bool isAnimated)
{
    if (isAnimated)
        co_await Engine::UiTweens::DoFade(*_view.CanvasGroup, 0, HideAnimDuration).AwaitCompletion();
    else
        _view.CanvasGroup->SetAlpha(0);
    Object().SetActive(false);
}

// The language is passed in and used through TextIn, so these two labels do not depend on what
// LanguageId returns at that moment.
void LoadingScreenController::SetupLoadingText(const std::string& languageId)
{
    if (_view.LoadingText)
        _view.LoadingText->SetText(_sources.TextIn("label_loading", languageId));
    if (_view.QuoteTextTip)
        _view.QuoteTextTip->SetText(_sources.TextIn("label_tap_anywhere", languageId));
}

Engine::Task<void> LoadingScreenController::ShowUpdateAvailablePopup()
{
    // Without an address nothing opens and a warning is logged; with an address but no OpenUrl the
    // address is just written to the log.
    auto openStorePage = [this]
    {
        if (_sources.AppUrl.empty())
            Engine::Log::Warning("No store page is set for the update question");
        else if (_sources.OpenUrl)
            _sources.OpenUrl(_sources.AppUrl);
        else
            Engine::Log::Info("The store page to open: {}", _sources.AppUrl);
    };
    // Either button closes the question itself; the store page opens before it does.
    auto args = std::make_shared<UI::ConfirmWindowArgs>(
        _sources.Text("label_update_available"), _sources.Text("label_update_available_desc"), openStorePage,
        UI::ConfirmWindowArgs::Action{}, _sources.Text("btn_update"), _sources.Text("btn_later"));
    co_await ShowNotice(WindowType::ConfirmationWindow, _view.SmallSizeWindowsContainer, std::move(args));
}

// The old files themselves are the condition: finding at least one brings up the notice, and
// removing them keeps a later start from finding them. Without any, neither the preferences nor
// the save switch is touched.
Engine::Task<void> LoadingScreenController::TryShowWelcomeBackWindow()
{
    if (!DeleteOldSaveFiles())
        co_return;
    // Switched off before the wipe and the gift; ShowRewardNotice switches it on again, so the two
    // calls form a pair.
    _sources.ChangeSaveEnabled(false);
    ClearPreferencesButVersion();
    // Made before the await: g++ 12 rejects string literals forwarded inside a co_await expression.
    UI::UIWindowArgsPtr args = WelcomeBackArgs();
    co_await ShowRewardNotice(std::move(args));
}

// Checks no condition of its own: the notice is tried at each call, and the caller decides when it
// is due.
Engine::Task<void> LoadingScreenController::TryShowTcgUpdateWindow()
{
    _sources.ChangeSaveEnabled(false);
    UI::UIWindowArgsPtr args = TcgUpdateArgs();
    co_await ShowRewardNotice(std::move(args));
}

UI::UIWindowArgsPtr LoadingScreenController::WelcomeBackArgs() const
{
    return std::make_shared<UI::RewardedInfoWindowArgs>(
        "label_welcome_back_title", "label_welcome_back_desc",
        _sources.GeneralInt("welcome_back_reward_gold_amount"),
        _sources.GeneralInt("welcome_back_reward_crystals_amount"),
        std::vector<RewardedInfoButtonType>{RewardedInfoButtonType::Collect}, "WelcomeBackWindow");
}

// Gold is fixed at 0 here, so this notice offers crystals alone, in the amount read from the
// general settings.
UI::UIWindowArgsPtr LoadingScreenController::TcgUpdateArgs() const
{
    return std::make_shared<UI::RewardedInfoWindowArgs>(
        "label_tcg_update_title", "label_tcg_update_desc", 0,
        _sources.GeneralInt("tcg_update_reward_crystals_amount"),
        std::vector<RewardedInfoButtonType>{RewardedInfoButtonType::Exit, RewardedInfoButtonType::Continue,
                                            RewardedInfoButtonType::Discord},
        "TcgUpdateWindow");
}

// Expects the caller to have switched saving off. ShowNotice also returns when no window could be
// made, so saving comes back on in that case too.
Engine::Task<void> LoadingScreenController::ShowRewardNotice(UI::UIWindowArgsPtr args)
{
    // The gift is granted as the notice shows; saving waits until it closes, then writes it once.
    co_await ShowNotice(WindowType::RewardedInfoWindow, _view.WindowsContainer, std::move(args));
    // Must come before the save request, because an ordinary request is dropped while saving is
    // off.
    _sources.ChangeSaveEnabled(true);
    _sources.SavePlayer();
}

// Goes through the whole list even after a hit, so that no old file is left to trigger the notice
// later. The result tells whether any file was found, not whether its removal worked.
bool LoadingScreenController::DeleteOldSaveFiles() const
{
    // A handful of look-ups once a start; the deletions happen once in a player's life.
    bool anyExisted = false;
    for (const char* name : OldSaveFiles)
    {
        const std::filesystem::path file = _sources.PersistentDataPath / name;
        // The error_code overloads report failures here instead of throwing; a file whose
        // existence cannot be determined is passed over like a missing one.
        std::error_code error;
        if (!std::filesystem::exists(file, error))
            continue;
        anyExisted = true;
        // A false result without an error means the file was already gone by now, which needs no
        // log entry.
        if (!std::filesystem::remove(file, error) && error)
            Engine::Log::Error("The old save file {} could not be deleted: {}", file.string(),
                               error.message());
    }
    return anyExisted;
}

// Everything else falls back to its default: FirstOpen reads 0 again, so the privacy window is
// due, and LastShowedQuotesLevel reads -1, so the quotes of level 0 can play. A version that was
// never stored stays absent and is not written as 0.
void LoadingScreenController::ClearPreferencesButVersion()
{
    // The data version survives the wipe: without it the next start would run every data migration again
    // over the new profile, clearing the deck and the dungeon and granting their gift a second time.
    const std::optional<int> version = _preferences.FindInt(Utils::PrefsNames::GameUpdateVersion);
    _preferences.DeleteAll();
    if (version)
        _preferences.SetInt(Utils::PrefsNames::GameUpdateVersion, *version);
}

// A missing FirstOpen counts as 0, meaning not yet shown; any other value ends the call at once.
Engine::Task<void> LoadingScreenController::TryShowPrivacyWindow()
{
    if (_preferences.GetInt(Utils::PrefsNames::FirstOpen, 0) != 0)
        co_return;
    co_await ShowNotice(WindowType::PrivacyPolicyWindow, _view.WindowsContainer, nullptr);
    // Stored even when the window could not show, so that a saved player is never made anew.
    _preferences.SetInt(Utils::PrefsNames::FirstOpen, 1);
}

// Creates the window, shows it, waits until it is inactive and destroys it. Failing to create one
// is logged and treated as closed, so a missing template cannot hold up the start.
Engine::Task<void> LoadingScreenController::ShowNotice(WindowType type, Engine::GameObject* parent,
                                                       UI::UIWindowArgsPtr args)
{
    UI::UIWindow* window = parent && _sources.CreateWindow ? _sources.CreateWindow(type, *parent) : nullptr;
    if (!window)
    {
        Engine::Log::Error("No {} to show: going on as if it had closed", GlobalEnums::ToString(type));
        co_return;
    }
    // The Ref lets the wait notice when something else destroys the window: it then tests false,
    // the wait ends, and the Destroy below is skipped.
    Engine::Ref<Engine::GameObject> object(window->Object());
    _shownNotice = window;
    // The window arrives inactive, so testing ActiveSelf before Show has run would end the wait
    // immediately.
    co_await window->Show(std::move(args));
    // Named, not a temporary of the await: g++ 12 destroys a temporary there twice, and with it this Ref.
    std::function<bool()> isOpen = [object] { return object && object->ActiveSelf(); };
    co_await Engine::WaitWhile(isOpen);
    _shownNotice.Reset();
    if (object)
        object->GetScene().Destroy(*object);
}

UI::UIWindow* LoadingScreenController::ShownNotice() const
{
    return _shownNotice.Get();
}

// Plays the quotes of a level whose number differs from the last one stored. On fresh preferences
// the level is 0 and the stored value -1, so they play; afterwards 0 is stored and the next call
// for level 0 returns early.
Engine::Task<void> LoadingScreenController::TryStartLoadingQuotes()
{
    const int level = _preferences.GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0);
    if (level == _preferences.GetInt(Utils::PrefsNames::LastShowedQuotesLevel, -1))
        co_return;
    // Comes before the quotes are looked up, so the label fades even for a level without any; such
    // a level is not stored as shown.
    FadeLoadingText(QuotesLabelFade, true);
    _quotes = _sources.QuotesForLevel(level);
    if (_quotes.empty())
        co_return;
    _curQuoteIndex = 0;
    // Has to be set before ProcessNextQuote, which may clear it right away when no quote has a
    // text to play on. Set afterwards, it would leave the wait below without an end.
    _isQuotesPlaying = true;
    if (_view.QuoteTextTip)
        _view.QuoteTextTip->Object().SetActive(true);
    ProcessNextQuote();
    co_await Engine::WaitWhile([this] { return _isQuotesPlaying; });
    // Written after the last quote has ended, so a game closed halfway through plays them from the
    // beginning next time.
    _preferences.SetInt(Utils::PrefsNames::LastShowedQuotesLevel, level);
    if (_view.QuoteTextTip)
        _view.QuoteTextTip->Object().SetActive(false);
}

// Starts one quote and arranges for the next. The index is advanced before the text starts, so it
// already names the following quote: with three quotes it is 1 and 2 for the first two, which
// chain back here, and 3 for the last, which ends the wait.
void LoadingScreenController::ProcessNextQuote()
{
    // Reached when the last quote, or the level name with its empty list, is skipped. The flag is
    // left alone, since the text's own complete action clears it.
    if (_curQuoteIndex >= _quotes.size())
    {
        _curQuote = nullptr;
        return;
    }
    const Storages::Datas::LoadingQuoteConfigData& quote = _quotes[_curQuoteIndex];
    _curQuote = TextAt(quote.quote_position);
    std::string text = _sources.Text(quote.quote_key);
    // The very first quote of the game greets the hero by name.
    if (quote.level == 1 && _curQuoteIndex == 0)
        text = UI::LocalizedFormat::Format(text, _sources.PlayerName());
    const float delay = IsSlowScript(_sources.LanguageId()) ? SlowScriptDelay : -1.0f;
    ++_curQuoteIndex;
    if (!_curQuote)
    {
        Engine::Log::Error("No quote text at position {}", GlobalEnums::ToString(quote.quote_position));
        // A quote without a text is passed over: the next one starts at once, and if it was the
        // last, the flag falls so that the waiting coroutine can go on.
        _isQuotesPlaying = _curQuoteIndex < _quotes.size();
        if (_isQuotesPlaying)
            ProcessNextQuote();
        return;
    }
    _curQuote->Setup(text, true, delay);
    // Both actions are set each time because quotes at the same position share one text, which
    // would otherwise keep the callback of an earlier quote.
    if (_curQuoteIndex < _quotes.size())
        _curQuote->SetTextCompleteAction([this] { ProcessNextQuote(); }).SetCompleteAction({});
    else
        _curQuote->SetTextCompleteAction({}).SetCompleteAction([this] { _isQuotesPlaying = false; });
    _curQuote->StartAnimation();
}

// Finishes the running text and moves on. Taps while nothing is being typed are ignored.
void LoadingScreenController::OnSkip()
{
    if (!_curQuote || !_curQuote->IsPlaying())
        return;
    UI::CharByCharTextController* skipped = _curQuote;
    // Cleared before the skip, so that completing the text cannot call ProcessNextQuote as well as
    // the call below; two calls for one tap would pass over a quote.
    skipped->SetTextCompleteAction({});
    skipped->SkipAnimation();
    skipped->ForceChangeIsPlaying(false);
    ProcessNextQuote();
}

// Types the name of the current level in the centre text and waits for it to complete. Nothing is
// stored, so it is typed at each call.
Engine::Task<void> LoadingScreenController::ShowLevelName()
{
    FadeLoadingText(LevelNameLabelFade, false);
    _isQuotesPlaying = true;
    // Quotes are done with: a skip now shortens the name's typing.
    _quotes.clear();
    _curQuoteIndex = 0;
    _curQuote = TextAt(GlobalEnums::PositionAlign::Center);
    if (!_curQuote)
    {
        Engine::Log::Error("No centre text for the level name");
        _isQuotesPlaying = false;
        co_return;
    }
    const int level = _preferences.GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0);
    std::string key = LevelNameKey;
    // Level 7 gives the key "7_dungeon_name". LevelNameKey must contain the placeholder, as
    // replace throws when find has no match.
    key.replace(key.find("{0}"), 3, std::to_string(level));
    _curQuote->Setup(_sources.Text(key), true, -1);
    _curQuote->SetTextCompleteAction({}).SetCompleteAction([this] { _isQuotesPlaying = false; });
    _curQuote->StartAnimation();
    co_await Engine::WaitWhile([this] { return _isQuotesPlaying; });
}

// The value equals the default for a missing entry, so the level counts as never shown.
void LoadingScreenController::ClearLevelQuotes()
{
    _preferences.SetInt(Utils::PrefsNames::LastShowedQuotesLevel, -1);
}

// Returns while the fade is still running. With deactivate false the label's object stays active
// and is merely transparent.
void LoadingScreenController::FadeLoadingText(float duration, bool deactivate)
{
    if (!_view.LoadingText)
        return;
    Engine::Text* label = _view.LoadingText;
    auto tween = Engine::UiTweens::DoFade(*label, 0, duration);
    if (deactivate)
        tween.OnComplete([label] { label->Object().SetActive(false); });
}

// Null when the view has no text at that position; both callers check for it before typing.
UI::CharByCharTextController* LoadingScreenController::TextAt(GlobalEnums::PositionAlign position) const
{
    const auto it = _view.QuotesTexts.find(position);
    return it == _view.QuotesTexts.end() ? nullptr : it->second;
}

} // namespace Cindervault::Dungeon
