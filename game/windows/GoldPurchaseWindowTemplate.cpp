/*
 * Builds the gold offer on the shared notice layout, adds the close and buy buttons with a crystal
 * icon, and hands the finished parts to the window.
 */
#include "game/windows/GoldPurchaseWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/GoldPurchaseWindow.h"

namespace Cindervault::UI
{

Utils::ObjectTemplate GoldPurchaseWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                        const UiAnimationSettings& animations)
{
    // The settings are captured by value because the template can run long after Build returned;
    // the catalog is kept as a pointer and must outlive it.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const auto notice = kit.BuildNotice<GoldPurchaseWindow>(
            parent, GlobalEnums::WindowType::GoldPurchaseWindow, animations);
        notice.TitleText->Object().AddComponent<LocalizedTextLabel>(TitleKey);
        // The order given here fixes the indices used below: 0 is close, 1 is buy. The buy label
        // gets no text key, as ShowWith writes the price into it.
        const auto row = kit.BuildButtonRow(*notice.Frame, {{"BtnClose", kit.Style().SecondaryButton},
                                                            {"BtnBuy", kit.Style().ConfirmButton}});
        row[0].Label->Object().AddComponent<LocalizedTextLabel>(CloseTextKey);
        // The price reads "[crystal] 15": the label makes room on its left for the icon.
        row[1].Label->Object().Transform().SetOffsetMin({110, 0});
        Engine::GameObject& icon =
            WindowKit::Place(row[1].Button->Object(), "Crystal", {0, 0.5f}, {0.5f, 0.5f}, {72, 72}, {80, 0});
        kit.AddImage(icon, CrystalIcon, {0.55f, 0.8f, 1.0f, 1}, true);
        // Filled by position, with buy before close, the reverse of the row. Both are buttons, so
        // a swap would still compile.
        notice.Root->GetComponent<GoldPurchaseWindow>()->SetParts(
            {notice.Body, row[1].Label, row[1].Button, row[0].Button});
        return *notice.Root;
    };
}

} // namespace Cindervault::UI
