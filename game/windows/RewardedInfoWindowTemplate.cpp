/*
 * Lays out the gift notice and wires it to its window. The factory from Build makes the framed
 * notice, a row with a gold and a crystal badge, and one button for each entry of a small table,
 * then hands all of them to RewardedInfoWindow together with the community links. Every badge and
 * button is built up front; the window decides at each show which of them are seen. The catalog
 * pointer is captured and must outlive the factory's use.
 */
#include "game/windows/RewardedInfoWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/SettingsLinks.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/RewardedInfoWindow.h"

namespace Cindervault::UI
{

namespace
{

constexpr Engine::Vec2 FrameSize{1000, 1000};
constexpr Engine::Vec2 GiftSize{300, 120};
// Three buttons with gaps of 20 take 3 * 290 + 2 * 20 = 910, within the row's 960. A wider button
// or a fourth one shown at once needs these numbers checked again.
constexpr Engine::Vec2 ButtonSize{290, 124};

// Both pointers refer to objects that the scene owns; the record only carries them from BuildGift
// to the window's parts.
struct Gift
{
    Engine::GameObject* Line = nullptr;
    Engine::Text* Amount = nullptr;
};

// One gift: its icon on a badge with the amount beside it.
Gift BuildGift(const WindowKit& kit, Engine::GameObject& row, const char* name, const char* icon)
{
    const WindowStyle& style = kit.Style();
    // The position is left at zero because the centred row places its children.
    Engine::GameObject& gift = WindowKit::Place(row, name, {0.5f, 0.5f}, {0.5f, 0.5f}, GiftSize, {0, 0});
    kit.AddImage(gift, style.Badge);
    // The icon is placed by its centre: 96 wide around 66, it covers 18 to 114. The amount starts
    // at 120 and ends at 290, inside the badge width of 300.
    kit.AddImage(WindowKit::Place(gift, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {96, 96}, {66, 0}), icon,
                 style.GoldColor)
        .SetPreserveAspect(true);
    Engine::Text& amount = WindowKit::AddFittingText(
        WindowKit::Place(gift, "Amount", {0, 0.5f}, {0, 0.5f}, {170, 100}, {120, 0}), 60,
        Engine::FontStyle::Bold, style.GoldColor, Engine::TextAlignment::Left);
    return {&gift, &amount};
}

} // namespace

Utils::ObjectTemplate RewardedInfoWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                        const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto notice = kit.BuildNotice<RewardedInfoWindow>(
            parent, GlobalEnums::WindowType::RewardedInfoWindow, FrameSize, {80, 150}, {80, 470}, animations);

        RewardedInfoWindow::Parts parts;
        parts.TitleText = notice.TitleText;
        parts.DescriptionText = notice.Body;
        // With both gifts shown the row needs 300 + 40 + 300 = 640 of its 920.
        Engine::GameObject& gifts = WindowKit::BuildCentredRow(*notice.Frame, "Gifts", {0.5f, 1},
                                                               {FrameSize.X - 80, GiftSize.Y}, {0, -330}, 40);
        const auto gold = BuildGift(kit, gifts, "GoldReward", "icon_resource_Gold");
        parts.GoldRewardContainer = gold.Line;
        parts.GoldRewardText = gold.Amount;
        const auto crystals = BuildGift(kit, gifts, "CrystalReward", "icon_resource_Crystals");
        parts.CrystalRewardContainer = crystals.Line;
        parts.CrystalRewardText = crystals.Amount;

        // The buttons a record asks for sit centred where a popup's button row sits, three side by side.
        Engine::GameObject& buttons =
            WindowKit::BuildCentredRow(*notice.Frame, "Buttons", {0.5f, 1}, {FrameSize.X - 40, ButtonSize.Y},
                                       {0, style.ButtonRowY - ButtonSize.Y / 2}, 20);
        struct Spec
        {
            RewardedInfoButtonType Type;
            WindowStyle::Art Art;
            const char* TextKey;
        };
        // All five are built, although a show uses just those its record names. A new button type
        // needs an entry here, or ShowWith finds no button for it and skips it.
        const Spec specs[] = {
            {RewardedInfoButtonType::Exit, style.SecondaryButton, ExitTextKey},
            {RewardedInfoButtonType::Continue, style.PrimaryButton, ContinueTextKey},
            {RewardedInfoButtonType::Collect, style.PrimaryButton, CollectTextKey},
            {RewardedInfoButtonType::Discord, style.SecondaryButton, DiscordTextKey},
            {RewardedInfoButtonType::Instagram, style.SecondaryButton, InstagramTextKey},
        };
        for (const Spec& spec : specs)
        {
            const std::string name = "Btn" + GlobalEnums::ToString(spec.Type);
            const auto button = kit.BuildButton(buttons, name.c_str(), spec.Art, 0);
            // Replaces the size that BuildButton gave, so all the buttons in the row are equally
            // large.
            button.Button->Object().Transform().SetSizeDelta(ButtonSize);
            button.Label->Object().AddComponent<LocalizedTextLabel>(spec.TextKey);
            // Keyed by type, which is how the window binds each click and finds the buttons to
            // show.
            parts.Buttons[spec.Type] = button.Button;
        }

        auto* window = notice.Root->GetComponent<RewardedInfoWindow>();
        const SettingsLinks links = SettingsLinks::Load();
        window->SetLinks(links.DiscordUrl, links.InstagramUrl);
        // Comes after the loop because SetParts binds the clicks of the buttons in the map at that
        // moment; one added later would have no handler.
        window->SetParts(std::move(parts));
        return *notice.Root;
    };
}

} // namespace Cindervault::UI
