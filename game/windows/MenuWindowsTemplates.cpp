#include "game/windows/MenuWindowsTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/UiArt.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/LanguageSelectWindowItem.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/WindowBuilding.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;

using namespace WindowBuilding;
constexpr float FlagWidth = 300;
constexpr float FlagHeight = 200;
constexpr float FlagGap = 36;
constexpr int FlagColumns = 2;

struct Frame
{
    Engine::GameObject* Root = nullptr;
    Engine::GameObject* Body = nullptr;
};

// The dimmer takes the touches meant for the settings window underneath.
template <typename Window>
Frame BuildFrame(Engine::GameObject& parent, WindowType type, Engine::Vec2 size, const std::string& title,
                 Engine::AssetCatalog* catalog, const UiAnimationSettings& animations)
{
    Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(type));
    root.Transform().Stretch();
    root.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& dim = root.CreateChild("Dim");
    dim.Transform().Stretch();
    auto& dimImage = dim.AddComponent<Engine::Image>();
    UiArt::Apply(dimImage, catalog, MenuWindowsTemplates::DimSprite, Engine::Color::White());
    dimImage.SetColor({0.02f, 0.01f, 0.02f, 0.78f});

    Engine::GameObject& body = root.CreateChild("Frame");
    body.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    body.Transform().SetSizeDelta(size);
    UiArt::Apply(body.AddComponent<Engine::Image>(), catalog, MenuWindowsTemplates::FrameSprite,
                 {0.13f, 0.10f, 0.09f, 1});

    Engine::GameObject& ribbon = body.CreateChild("Title");
    ribbon.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    ribbon.Transform().SetSizeDelta({760, 150});
    ribbon.Transform().SetAnchoredPosition({0, 6});
    auto& ribbonImage = ribbon.AddComponent<Engine::Image>();
    UiArt::Apply(ribbonImage, catalog, MenuWindowsTemplates::RibbonSprite, {0.62f, 0.16f, 0.12f, 1});
    ribbonImage.SetRaycastTarget(false);
    Engine::GameObject& titleLabel = ribbon.CreateChild("Text");
    titleLabel.Transform().Stretch();
    // The ribbon's flaps hang below its band, so the text sits higher than the middle.
    titleLabel.Transform().SetOffsetMin({110, 22});
    titleLabel.Transform().SetOffsetMax({-110, -42});
    AddText(titleLabel, 54, Engine::FontStyle::Bold, TitleColor).SetText(title);

    auto& window = root.AddComponent<Window>();
    window.WindowType = type;
    window.SetCanvasGroup(root.GetComponent<Engine::CanvasGroup>());
    window.SetAnimation(&root.AddComponent<ScaleAnimation>(body, dimImage, animations.ScaleDuration));
    return {&root, &body};
}

// Anchored to the frame's lower edge, x from its middle.
Engine::Button& BuildButton(Engine::GameObject& frame, const char* name, const char* sprite, float x,
                            const std::string& text, const char* textKey, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& object = frame.CreateChild(name);
    object.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    object.Transform().SetPivot({0.5f, 1});
    object.Transform().SetSizeDelta({340, 124});
    object.Transform().SetAnchoredPosition({x, -72});
    UiArt::Apply(object.AddComponent<Engine::Image>(), catalog, sprite, {0.55f, 0.38f, 0.16f, 1});
    auto& button = object.AddComponent<Engine::Button>();
    Engine::GameObject& label = object.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin({24, 14});
    label.Transform().SetOffsetMax({-24, -14});
    auto& labelText = AddText(label, 46, Engine::FontStyle::Bold, TitleColor);
    labelText.SetAutoSize(true, 26, 46);
    labelText.SetText(text);
    if (textKey)
        label.AddComponent<LocalizedTextLabel>(textKey);
    return button;
}

LanguageSelectWindowItem& BuildFlag(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    const int index = static_cast<int>(parent.Children().size());
    Engine::GameObject& row = parent.CreateChild("Language");
    row.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    row.Transform().SetPivot({0.5f, 0});
    row.Transform().SetSizeDelta({FlagWidth, FlagHeight});
    const float column = static_cast<float>(index % FlagColumns) - (FlagColumns - 1) / 2.0f;
    row.Transform().SetAnchoredPosition(
        {column * (FlagWidth + FlagGap), static_cast<float>(index / FlagColumns) * (FlagHeight + FlagGap)});
    auto& back = row.AddComponent<Engine::Image>();
    UiArt::Apply(back, catalog, MenuWindowsTemplates::PanelSprite, {0.20f, 0.15f, 0.12f, 1});
    auto& button = row.AddComponent<Engine::Button>();

    Engine::GameObject& flag = row.CreateChild("Flag");
    flag.Transform().Stretch();
    flag.Transform().SetOffsetMin({24, 24});
    flag.Transform().SetOffsetMax({-24, -24});
    auto& flagImage = flag.AddComponent<Engine::Image>();
    flagImage.SetColor(Engine::Color::White());
    flagImage.SetRaycastTarget(false);

    Engine::GameObject& tick = row.CreateChild("Tick");
    tick.Transform().SetAnchors({1, 1}, {1, 1});
    tick.Transform().SetSizeDelta({84, 84});
    tick.Transform().SetAnchoredPosition({-30, -30});
    auto& tickImage = tick.AddComponent<Engine::Image>();
    UiArt::Apply(tickImage, catalog, MenuWindowsTemplates::CheckIcon, {0.35f, 0.80f, 0.35f, 1});
    tickImage.SetRaycastTarget(false);

    auto& item = row.AddComponent<LanguageSelectWindowItem>();
    item.SetView(flagImage, button, tick);
    return item;
}

Engine::Button& BuildWideButton(Engine::GameObject& parent, const char* name, const char* sprite, float y,
                                const std::string& text, Engine::AssetCatalog* catalog, float width = 700,
                                float x = 0)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    object.Transform().SetPivot({0.5f, 0});
    object.Transform().SetSizeDelta({width, 112});
    object.Transform().SetAnchoredPosition({x, y});
    UiArt::Apply(object.AddComponent<Engine::Image>(), catalog, sprite, {0.40f, 0.30f, 0.22f, 1});
    auto& button = object.AddComponent<Engine::Button>();
    Engine::GameObject& label = object.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin({28, 12});
    label.Transform().SetOffsetMax({-28, -12});
    auto& labelText = AddText(label, 42, Engine::FontStyle::Bold, TitleColor);
    labelText.SetAutoSize(true, 24, 42);
    labelText.SetText(text);
    return button;
}

TwoStateButton& BuildSwitch(Engine::GameObject& parent, const char* name, float x, float y,
                            const char* onIcon, const char* offIcon, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    object.Transform().SetPivot({0.5f, 0});
    object.Transform().SetSizeDelta({180, 180});
    object.Transform().SetAnchoredPosition({x, y});
    auto& back = object.AddComponent<Engine::Image>();
    UiArt::Apply(back, catalog, "ui_button_round_normal", {0.45f, 0.32f, 0.18f, 1});
    object.AddComponent<Engine::Button>();
    Engine::GameObject& icon = object.CreateChild("Icon");
    icon.Transform().Stretch();
    icon.Transform().SetOffsetMin({36, 36});
    icon.Transform().SetOffsetMax({-36, -36});
    auto& iconImage = icon.AddComponent<Engine::Image>();
    UiArt::Apply(iconImage, catalog, onIcon, TitleColor);
    iconImage.SetRaycastTarget(false);
    TwoStateButton::TwoStateButtonState on;
    TwoStateButton::TwoStateButtonState off;
    if (catalog && catalog->HasSprite(onIcon))
        on.IconSprite = catalog->GetSprite(onIcon);
    if (catalog && catalog->HasSprite(offIcon))
        off.IconSprite = catalog->GetSprite(offIcon);
    off.Alpha = 0.55f;
    TwoStateButton::Views views;
    views.BackImage = &back;
    views.IconImage = &iconImage;
    views.CanvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    return object.AddComponent<TwoStateButton>(on, off, views);
}

Engine::Text& BuildLabel(Engine::GameObject& parent, const char* name, float y, float size,
                         Engine::Color color)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().SetAnchors({0, 0}, {1, 0});
    object.Transform().SetPivot({0.5f, 0});
    object.Transform().SetSizeDelta({-120, size * 1.4f});
    object.Transform().SetAnchoredPosition({0, y});
    return AddText(object, size, Engine::FontStyle::Regular, color);
}

} // namespace

Utils::ObjectTemplate MenuWindowsTemplates::SettingsWindow(Engine::AssetCatalog* catalog,
                                                           const UiAnimationSettings& animations,
                                                           Options options)
{
    return [catalog, animations, options](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const Frame frame = BuildFrame<UI::SettingsWindow>(parent, WindowType::SettingsWindow, {940, 1640},
                                                           "Settings", catalog, animations);
        Engine::GameObject& body = *frame.Body;
        UI::SettingsWindow::View view;
        view.BtnSound =
            &BuildSwitch(body, "BtnSound", -220, 150, "icon_ui_sound_on", "icon_ui_sound_off", catalog);
        view.BtnMusic = &BuildSwitch(body, "BtnMusic", 0, 150, "icon_ui_music", "icon_ui_music", catalog);

        Engine::GameObject& language = body.CreateChild("BtnLanguage");
        language.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
        language.Transform().SetPivot({0.5f, 0});
        language.Transform().SetSizeDelta({180, 180});
        language.Transform().SetAnchoredPosition({220, 150});
        UiArt::Apply(language.AddComponent<Engine::Image>(), catalog, "ui_button_round_normal",
                     {0.45f, 0.32f, 0.18f, 1});
        view.BtnLanguage = &language.AddComponent<Engine::Button>();
        Engine::GameObject& flag = language.CreateChild("Flag");
        flag.Transform().Stretch();
        flag.Transform().SetOffsetMin({34, 52});
        flag.Transform().SetOffsetMax({-34, -52});
        view.LanguageIcon = &flag.AddComponent<Engine::Image>();
        view.LanguageIcon->SetRaycastTarget(false);
        UiArt::Apply(*view.LanguageIcon, catalog, "flag_en_US", Engine::Color::White());

        view.BtnRate =
            &BuildWideButton(body, "BtnRate", "ui_button_gold_normal", 380, "Rate the game", catalog);
        Engine::GameObject& reward = view.BtnRate->Object().CreateChild("Reward");
        reward.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
        reward.Transform().SetSizeDelta({200, 64});
        reward.Transform().SetAnchoredPosition({-110, 0});
        UiArt::Apply(reward.AddComponent<Engine::Image>(), catalog, "ui_price_badge",
                     {0.1f, 0.08f, 0.06f, 1});
        Engine::GameObject& rewardLabel = reward.CreateChild("Text");
        rewardLabel.Transform().Stretch();
        rewardLabel.Transform().SetOffsetMin({64, 4});
        rewardLabel.Transform().SetOffsetMax({-12, -4});
        view.RateUsRewardText = &AddText(rewardLabel, 36, Engine::FontStyle::Bold, {1.0f, 0.84f, 0.35f, 1});
        Engine::GameObject& coin = reward.CreateChild("Coin");
        coin.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        coin.Transform().SetSizeDelta({52, 52});
        coin.Transform().SetAnchoredPosition({36, 0});
        UiArt::Apply(coin.AddComponent<Engine::Image>(), catalog, "icon_price_Gold", {1.0f, 0.8f, 0.2f, 1});
        view.RateUsRewardContainer = &reward;
        Engine::GameObject& dot = view.BtnRate->Object().CreateChild("Notification");
        dot.Transform().SetAnchors({1, 0}, {1, 0});
        dot.Transform().SetSizeDelta({48, 48});
        dot.Transform().SetAnchoredPosition({-6, 6});
        UiArt::Apply(dot.AddComponent<Engine::Image>(), catalog, "ui_notification_dot",
                     {0.9f, 0.2f, 0.15f, 1});
        view.BtnRateNotification = &dot;

        view.BtnCredits =
            &BuildWideButton(body, "BtnCredits", SecondaryButtonSprite, 516, "Credits", catalog);
        view.BtnOtherGames =
            &BuildWideButton(body, "BtnOtherGames", SecondaryButtonSprite, 652, "More games", catalog);
        view.BtnDiscord =
            &BuildWideButton(body, "BtnDiscord", SecondaryButtonSprite, 788, "Chat", catalog, 340, -180);
        view.BtnInstagram =
            &BuildWideButton(body, "BtnInstagram", SecondaryButtonSprite, 788, "Pictures", catalog, 340, 180);
        view.BtnPrivacyPolicy =
            &BuildWideButton(body, "BtnPrivacyPolicy", SecondaryButtonSprite, 924, "Privacy policy", catalog);
        view.BtnFundraising = &BuildWideButton(body, "BtnFundraising", SecondaryButtonSprite, 1060,
                                               "Support a good cause", catalog);

        Engine::GameObject& userId = body.CreateChild("UserId");
        userId.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
        userId.Transform().SetPivot({0.5f, 0});
        userId.Transform().SetSizeDelta({760, 64});
        userId.Transform().SetAnchoredPosition({0, 1210});
        view.UserIdButton = &userId.AddComponent<Engine::Button>();
        view.UserIdText = &AddText(userId, 30, Engine::FontStyle::Regular, {0.75f, 0.70f, 0.62f, 1});
        view.UserIdText->SetRaycastTarget(true);
        view.AppVersionText = &BuildLabel(body, "AppVersion", 1280, 28, {0.6f, 0.56f, 0.5f, 1});

        view.BtnClose =
            &BuildButton(body, "BtnClose", PrimaryButtonSprite, 0, "Close", CloseTextKey, catalog);
        auto* window = frame.Root->GetComponent<UI::SettingsWindow>();
        window->SetLinks(options.Links);
        window->SetUrlOpener(options.UrlOpener);
        window->SetClipboard(options.Clipboard);
        window->SetAppVersion(options.AppVersion);
        window->SetView(view);
        return *frame.Root;
    };
}

std::vector<std::string> MenuWindowsTemplates::DefaultLanguageCodes()
{
    return {Storages::LocalizationConfigStorage::LanguageIds.begin(),
            Storages::LocalizationConfigStorage::LanguageIds.end()};
}

Utils::ObjectTemplate MenuWindowsTemplates::LanguageSelectWindow(Engine::AssetCatalog* catalog,
                                                                 const UiAnimationSettings& animations,
                                                                 Options options)
{
    return [catalog, animations, options](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const Frame frame = BuildFrame<UI::LanguageSelectWindow>(
            parent, WindowType::LanguageSelectWindow, {900, 1400}, "Language", catalog, animations);
        Engine::GameObject& flags = frame.Body->CreateChild("Languages");
        flags.Transform().Stretch();
        flags.Transform().SetOffsetMin({60, 200});
        flags.Transform().SetOffsetMax({-60, -180});
        Engine::Button& help = BuildButton(*frame.Body, "BtnHelp", SecondaryButtonSprite, -190,
                                           "Help translate", nullptr, catalog);
        Engine::Button& close =
            BuildButton(*frame.Body, "BtnClose", PrimaryButtonSprite, 190, "Close", CloseTextKey, catalog);
        auto* window = frame.Root->GetComponent<UI::LanguageSelectWindow>();
        window->SetView(
            flags,
            [catalog](Engine::GameObject& itemsParent) -> LanguageSelectWindowItem&
            { return BuildFlag(itemsParent, catalog); },
            help, close);
        window->SetSupportedLanguageCodes(
            options.SupportedLanguageCodes.empty() ? DefaultLanguageCodes() : options.SupportedLanguageCodes);
        window->SetLocalizationHelpUrl(options.Links.LocalizationHelpUrl);
        window->SetUrlOpener(options.UrlOpener);
        return *frame.Root;
    };
}

Utils::ObjectTemplate MenuWindowsTemplates::CreditsWindow(Engine::AssetCatalog* catalog,
                                                          const UiAnimationSettings& animations,
                                                          Options options)
{
    return [catalog, animations, options](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const Frame frame = BuildFrame<UI::CreditsWindow>(parent, WindowType::CreditsWindow, {900, 1200},
                                                          "Credits", catalog, animations);
        Engine::GameObject& panel = frame.Body->CreateChild("Panel");
        panel.Transform().Stretch();
        panel.Transform().SetOffsetMin({70, 240});
        panel.Transform().SetOffsetMax({-70, -180});
        auto& panelImage = panel.AddComponent<Engine::Image>();
        UiArt::Apply(panelImage, catalog, PanelSprite, {0.20f, 0.15f, 0.12f, 1});
        panelImage.SetRaycastTarget(false);
        Engine::GameObject& credits = panel.CreateChild("Text");
        credits.Transform().Stretch();
        credits.Transform().SetOffsetMin({40, 40});
        credits.Transform().SetOffsetMax({-40, -40});
        auto& creditsText = AddText(credits, 44, Engine::FontStyle::Regular, TextColor);
        creditsText.SetWrap(true);
        creditsText.SetAutoSize(true, 26, 44);
        creditsText.SetText(CreditsText);

        Engine::Button& mail =
            BuildButton(*frame.Body, "BtnMail", SecondaryButtonSprite, -190, "Write to us", nullptr, catalog);
        Engine::Button& close =
            BuildButton(*frame.Body, "BtnClose", PrimaryButtonSprite, 190, "Close", CloseTextKey, catalog);
        auto* window = frame.Root->GetComponent<UI::CreditsWindow>();
        window->SetView(mail, close);
        window->SetSupportMail(options.Links.SupportMail);
        window->SetUrlOpener(options.UrlOpener);
        return *frame.Root;
    };
}

void MenuWindowsTemplates::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings,
                                    Options options)
{
    auto add = [&](WindowType type, Utils::ObjectTemplate builder)
    {
        const auto it = settings.Windows.find(type);
        const std::string key =
            it != settings.Windows.end() ? it->second : UiSceneSettings::DefaultWindowTemplateKey(type);
        if (!catalog.HasTemplate(key))
            catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(key, std::move(builder));
    };
    add(WindowType::SettingsWindow, SettingsWindow(&catalog, settings.Animations, options));
    add(WindowType::LanguageSelectWindow, LanguageSelectWindow(&catalog, settings.Animations, options));
    add(WindowType::CreditsWindow, CreditsWindow(&catalog, settings.Animations, options));
}

} // namespace Cindervault::UI
