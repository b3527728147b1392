/*
 * Makes the templates of the settings, language and credits windows and registers them under their
 * window types. Each template is a function that creates a framed window under a parent, fills the
 * frame with controls, passes pointers to them to the window component and returns the root. The
 * helpers above the templates build the shared pieces and tie their labels to text keys. The
 * templates copy the options and the animation settings but keep a bare catalog pointer, so the
 * catalog must outlive them.
 */
#include "game/windows/MenuWindowsTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/CreditsWindow.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/LanguageSelectWindowItem.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/WindowsCatalogue.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;

constexpr float FlagWidth = 300;
constexpr float FlagHeight = 200;
constexpr float FlagGap = 36;
// BuildFlag centres the columns from this number, so a change here moves the flags without further
// edits, as long as the columns fit the container's width.
constexpr int FlagColumns = 2;
// The menu windows' two bottom buttons stand closer than a popup's.
constexpr float MenuButtonGap = 40;

// What BuildFrame hands back: the root carries the window component and is what a template
// returns, while the body is the frame that the controls are placed in. Both are plain pointers
// into the object tree, which owns the objects.
struct Frame
{
    Engine::GameObject* Root = nullptr;
    Engine::GameObject* Body = nullptr;
};

// Every text of these windows follows the player's language.
void Localize(Engine::Text& text, const char* textKey)
{
    text.Object().AddComponent<LocalizedTextLabel>(textKey);
}

// Window is the component that BuildFramed puts on the root; the templates fetch it from there
// with GetComponent once the controls exist.
template <typename Window>
Frame BuildFrame(const WindowKit& kit, Engine::GameObject& parent, WindowType type, Engine::Vec2 size,
                 const char* titleKey, const UiAnimationSettings& animations)
{
    const auto framed = kit.BuildFramed<Window>(parent, type, size, animations);
    Localize(kit.BuildTitle(kit.BuildRibbon(*framed.Frame)), titleKey);
    return {framed.Root, framed.Frame};
}

// Builds the bottom row and returns its buttons in a fixed order, the window's own action at index
// 0 and the close button at index 1. The callers pass them on by index, so the order here must not
// change alone.
std::vector<Engine::Button*> BuildButtons(const WindowKit& kit, Engine::GameObject& frame,
                                          const char* leftName, const char* leftKey)
{
    const auto row = kit.BuildButtonRow(
        frame, {{leftName, kit.Style().SecondaryButton}, {"BtnClose", kit.Style().PrimaryButton}},
        MenuButtonGap);
    Localize(*row[0].Label, leftKey);
    Localize(*row[1].Label, MenuWindowsTemplates::CloseTextKey);
    return {row[0].Button, row[1].Button};
}

// Adds one flag cell to the grid. The cell finds its own place from the number of children the
// parent already has, so the parent must hold nothing but flags, and cells come out in the order
// of the calls.
LanguageSelectWindowItem& BuildFlag(Engine::GameObject& parent, const WindowKit& kit)
{
    // Read before Place adds the new cell, so the first flag gets index 0.
    const int index = static_cast<int>(parent.Children().size());
    // Columns are counted from the middle: with two of them index 0 gives -0.5 and index 1 gives
    // 0.5, which puts the flags at x -168 and 168. Index 2 starts the second row at y 236.
    const float column = static_cast<float>(index % FlagColumns) - (FlagColumns - 1) / 2.0f;
    Engine::GameObject& row = WindowKit::Place(
        parent, "Language", {0.5f, 0}, {0.5f, 0}, {FlagWidth, FlagHeight},
        {column * (FlagWidth + FlagGap), static_cast<float>(index / FlagColumns) * (FlagHeight + FlagGap)});
    kit.AddImage(row, kit.Style().Panel, true);
    auto& button = row.AddComponent<Engine::Button>();

    Engine::GameObject& flag = row.CreateChild("Flag");
    flag.Transform().Stretch();
    flag.Transform().SetOffsetMin({24, 24});
    flag.Transform().SetOffsetMax({-24, -24});
    auto& flagImage = flag.AddComponent<Engine::Image>();
    flagImage.SetColor(Engine::Color::White());
    // The picture lies over the row that has the button, so it must let the taps through.
    flagImage.SetRaycastTarget(false);

    // Its centre is 30 inside the bottom right corner and it is 84 wide, so it sticks out of the
    // cell by 12.
    Engine::GameObject& tick = WindowKit::Place(row, "Tick", {1, 1}, {0.5f, 0.5f}, {84, 84}, {-30, -30});
    kit.AddImage(tick, MenuWindowsTemplates::CheckIcon, {0.35f, 0.80f, 0.35f, 1});

    auto& item = row.AddComponent<LanguageSelectWindowItem>();
    item.SetParts({&flagImage, &button, &tick});
    return item;
}

// The kit's wide button with its label tied to a text key. The default width fills a line of the
// settings window; a narrower width together with an x offset lets two buttons share one.
Engine::Button& BuildWideButton(const WindowKit& kit, Engine::GameObject& parent, const char* name,
                                WindowStyle::Art art, float y, const char* textKey, float width = 700,
                                float x = 0)
{
    const auto button = kit.BuildWideButton(parent, name, art, y, width, x);
    Localize(*button.Label, textKey);
    return *button.Button;
}

// Builds a round button with an icon and two looks, on and off. The views point at the back, the
// icon and a canvas group on the same object, through which the off state can fade the whole
// button.
TwoStateButton& BuildSwitch(const WindowKit& kit, Engine::GameObject& parent, const char* name, float x,
                            float y, const char* onIcon, const char* offIcon)
{
    Engine::GameObject& object = WindowKit::Place(parent, name, {0.5f, 0}, {0.5f, 0}, {180, 180}, {x, y});
    auto& back = kit.AddImage(object, kit.Style().RoundButton, true);
    object.AddComponent<Engine::Button>();
    Engine::GameObject& icon = object.CreateChild("Icon");
    icon.Transform().Stretch();
    icon.Transform().SetOffsetMin({36, 36});
    icon.Transform().SetOffsetMax({-36, -36});
    auto& iconImage = kit.AddImage(icon, onIcon, kit.Style().TitleColor);
    TwoStateButton::TwoStateButtonState on;
    TwoStateButton::TwoStateButtonState off;
    Engine::AssetCatalog* catalog = kit.Catalog();
    // Without a catalog or the named sprite the state keeps its default IconSprite, and the button
    // is still built.
    if (catalog && catalog->HasSprite(onIcon))
        on.IconSprite = catalog->GetSprite(onIcon);
    if (catalog && catalog->HasSprite(offIcon))
        off.IconSprite = catalog->GetSprite(offIcon);
    // Needed as well as the icon: a switch that has one icon for both states, as the music button
    // does, shows off by this fading alone.
    off.Alpha = 0.55f;
    TwoStateButton::Views views;
    views.BackImage = &back;
    views.IconImage = &iconImage;
    views.CanvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    return object.AddComponent<TwoStateButton>(on, off, views);
}

// A line of text across the parent, 60 short of each side because the size delta takes 120 off the
// stretched width. The height follows the font: size 28 gives 39.2.
Engine::Text& BuildLabel(Engine::GameObject& parent, const char* name, float y, float size,
                         Engine::Color color)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().SetAnchors({0, 0}, {1, 0});
    object.Transform().SetPivot({0.5f, 0});
    object.Transform().SetSizeDelta({-120, size * 1.4f});
    object.Transform().SetAnchoredPosition({0, y});
    return WindowKit::AddText(object, size, Engine::FontStyle::Regular, color);
}

} // namespace

// Lays the controls out by fixed y offsets from the top of the frame, so a new line means moving
// the ones below it. The wide buttons start at 380 and follow each other every 136.
Utils::ObjectTemplate MenuWindowsTemplates::SettingsWindow(Engine::AssetCatalog* catalog,
                                                           const UiAnimationSettings& animations,
                                                           Options options)
{
    return [catalog, animations, options](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        // The UI:: prefix is required here and in the other templates: inside this class the bare
        // name means the static method, not the window type.
        const Frame frame = BuildFrame<UI::SettingsWindow>(kit, parent, WindowType::SettingsWindow,
                                                           {940, 1640}, SettingsTitleKey, animations);
        Engine::GameObject& body = *frame.Body;
        UI::SettingsWindow::Parts parts;
        // The three round buttons are 180 wide with centres 220 apart, which leaves gaps of 40;
        // they end at y 330, 50 above the first wide button.
        parts.BtnSound =
            &BuildSwitch(kit, body, "BtnSound", -220, 150, "icon_ui_sound_on", "icon_ui_sound_off");
        parts.BtnMusic = &BuildSwitch(kit, body, "BtnMusic", 0, 150, "icon_ui_music", "icon_ui_music");

        Engine::GameObject& language =
            WindowKit::Place(body, "BtnLanguage", {0.5f, 0}, {0.5f, 0}, {180, 180}, {220, 150});
        kit.AddImage(language, style.RoundButton, true);
        parts.BtnLanguage = &language.AddComponent<Engine::Button>();
        Engine::GameObject& flag = language.CreateChild("Flag");
        flag.Transform().Stretch();
        // Unequal insets make the flag wider than it is tall: 112 by 76 inside the 180 square.
        flag.Transform().SetOffsetMin({34, 52});
        flag.Transform().SetOffsetMax({-34, -52});
        parts.LanguageIcon = &kit.AddImage(flag, "flag_en_US", Engine::Color::White());

        parts.BtnRate = &BuildWideButton(kit, body, "BtnRate", style.GoldButton, 380, "btn_rate_game");
        // The reward badge is a child of the rate button and hangs on its right edge: with its
        // centre 110 inside and a width of 200, it ends 10 short of the edge.
        Engine::GameObject& reward = WindowKit::Place(parts.BtnRate->Object(), "Reward", {1, 0.5f},
                                                      {0.5f, 0.5f}, {200, 64}, {-110, 0});
        kit.AddImage(reward, style.Badge, true);
        Engine::GameObject& rewardLabel = reward.CreateChild("Text");
        rewardLabel.Transform().Stretch();
        // The left inset keeps the text clear of the coin, which is centred at 36 with a width of
        // 52 and so ends at 62.
        rewardLabel.Transform().SetOffsetMin({64, 4});
        rewardLabel.Transform().SetOffsetMax({-12, -4});
        parts.RateUsRewardText =
            &WindowKit::AddText(rewardLabel, 36, Engine::FontStyle::Bold, {1.0f, 0.84f, 0.35f, 1});
        Engine::GameObject& coin =
            WindowKit::Place(reward, "Coin", {0, 0.5f}, {0.5f, 0.5f}, {52, 52}, {36, 0});
        kit.AddImage(coin, "icon_price_Gold", {1.0f, 0.8f, 0.2f, 1}, true);
        parts.RateUsRewardContainer = &reward;
        Engine::GameObject& dot = WindowKit::Place(parts.BtnRate->Object(), "Notification", {1, 0},
                                                   {0.5f, 0.5f}, {48, 48}, {-6, 6});
        kit.AddImage(dot, "ui_notification_dot", {0.9f, 0.2f, 0.15f, 1}, true);
        parts.BtnRateNotification = &dot;

        parts.BtnCredits =
            &BuildWideButton(kit, body, "BtnCredits", style.SecondaryButton, 516, "btn_credits");
        parts.BtnOtherGames =
            &BuildWideButton(kit, body, "BtnOtherGames", style.SecondaryButton, 652, "btn_more_games");
        // These two share one line: 340 wide at -180 and 180, they cover -350 to 350, the same
        // span as a 700 wide button, with 20 between them.
        parts.BtnDiscord = &BuildWideButton(kit, body, "BtnDiscord", style.SecondaryButton, 788,
                                            "btn_community_chat", 340, -180);
        parts.BtnInstagram = &BuildWideButton(kit, body, "BtnInstagram", style.SecondaryButton, 788,
                                              "btn_community_pictures", 340, 180);
        parts.BtnPrivacyPolicy =
            &BuildWideButton(kit, body, "BtnPrivacyPolicy", style.SecondaryButton, 924, "btn_privacy_policy");
        parts.BtnFundraising =
            &BuildWideButton(kit, body, "BtnFundraising", style.SecondaryButton, 1060, "btn_fundraising");

        Engine::GameObject& userId =
            WindowKit::Place(body, "UserId", {0.5f, 0}, {0.5f, 0}, {760, 64}, {0, 1210});
        parts.UserIdButton = &userId.AddComponent<Engine::Button>();
        parts.UserIdText =
            &WindowKit::AddText(userId, 30, Engine::FontStyle::Regular, {0.75f, 0.70f, 0.62f, 1});
        // The object has a button but no image, so the text itself has to catch the taps.
        parts.UserIdText->SetRaycastTarget(true);
        parts.AppVersionText = &BuildLabel(body, "AppVersion", 1280, 28, {0.6f, 0.56f, 0.5f, 1});

        const auto close = kit.BuildButton(body, "BtnClose", style.PrimaryButton, 0);
        Localize(*close.Label, CloseTextKey);
        parts.BtnClose = close.Button;
        // The window takes the parts by move, so nothing may read them after SetParts.
        auto* window = frame.Root->GetComponent<UI::SettingsWindow>();
        window->SetLinks(options.Links);
        window->SetAppVersion(options.AppVersion);
        window->SetParts(std::move(parts));
        return *frame.Root;
    };
}

// Copies the storage's language ids in their order, which becomes the order of the flags when the
// options name no languages.
std::vector<std::string> MenuWindowsTemplates::DefaultLanguageCodes()
{
    return {Storages::LocalizationConfigStorage::LanguageIds.begin(),
            Storages::LocalizationConfigStorage::LanguageIds.end()};
}

// Prepares the container and a function that makes one flag; the flags themselves are not created
// here but by calls of that function.
Utils::ObjectTemplate MenuWindowsTemplates::LanguageSelectWindow(Engine::AssetCatalog* catalog,
                                                                 const UiAnimationSettings& animations,
                                                                 Options options)
{
    return [catalog, animations, options](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const Frame frame = BuildFrame<UI::LanguageSelectWindow>(
            kit, parent, WindowType::LanguageSelectWindow, {900, 1400}, LanguageTitleKey, animations);
        Engine::GameObject& flags = frame.Body->CreateChild("Languages");
        // The insets leave 780 by 1020 of the 900 by 1400 frame. Eight flags in two columns take
        // 636 by 908 and fit; a fifth row would need 1144 and run out of the container.
        flags.Transform().Stretch();
        flags.Transform().SetOffsetMin({60, 200});
        flags.Transform().SetOffsetMax({-60, -180});
        const auto buttons = BuildButtons(kit, *frame.Body, "BtnHelp", "btn_help_translate");
        auto* window = frame.Root->GetComponent<UI::LanguageSelectWindow>();
        // The function holds its own copy of the kit, because the local one is gone once the
        // template returns.
        window->SetParts({&flags,
                          [kit](Engine::GameObject& itemsParent) -> LanguageSelectWindowItem&
                          { return BuildFlag(itemsParent, kit); },
                          buttons[0], buttons[1]});
        // The choice is made each time the template runs, and an empty list in the options stands
        // for the default languages.
        window->SetSupportedLanguageCodes(
            options.SupportedLanguageCodes.empty() ? DefaultLanguageCodes() : options.SupportedLanguageCodes);
        window->SetLocalizationHelpUrl(options.Links.LocalizationHelpUrl);
        return *frame.Root;
    };
}

// The simplest of the three: a backed text panel over the button row. The panel's insets leave 760
// by 780 of the frame for the text.
Utils::ObjectTemplate MenuWindowsTemplates::CreditsWindow(Engine::AssetCatalog* catalog,
                                                          const UiAnimationSettings& animations,
                                                          Options options)
{
    return [catalog, animations, options](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const Frame frame = BuildFrame<UI::CreditsWindow>(kit, parent, WindowType::CreditsWindow, {900, 1200},
                                                          CreditsTitleKey, animations);
        Engine::GameObject& panel = frame.Body->CreateChild("Panel");
        panel.Transform().Stretch();
        panel.Transform().SetOffsetMin({70, 240});
        panel.Transform().SetOffsetMax({-70, -180});
        kit.AddImage(panel, kit.Style().Panel);
        Localize(kit.BuildBody(panel, "Text", {40, 40}, {40, 40}), CreditsTextKey);

        const auto buttons = BuildButtons(kit, *frame.Body, "BtnMail", "btn_write_to_us");
        auto* window = frame.Root->GetComponent<UI::CreditsWindow>();
        window->SetParts({buttons[0], buttons[1]});
        window->SetSupportMail(options.Links.SupportMail);
        return *frame.Root;
    };
}

// Creates the three templates and passes them on with the scene settings. The options are copied
// into each template, so later changes to the caller's copy have no effect on windows built from
// them.
void MenuWindowsTemplates::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings,
                                    Options options)
{
    // Captures by reference, which is enough because it is used only within this call; the
    // templates it passes on hold their own data.
    auto add = [&](WindowType type, Utils::ObjectTemplate builder)
    { WindowsCatalogue::Register(catalog, settings, type, std::move(builder)); };
    add(WindowType::SettingsWindow, SettingsWindow(&catalog, settings.Animations, options));
    add(WindowType::LanguageSelectWindow, LanguageSelectWindow(&catalog, settings.Animations, options));
    add(WindowType::CreditsWindow, CreditsWindow(&catalog, settings.Animations, options));
}

} // namespace Cindervault::UI
