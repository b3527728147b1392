/*
 * Holds one table that pairs window types with the functions building their object templates, and
 * feeds it into the asset catalog. Control runs from the public overloads down to the one that
 * takes a single type: that one asks the scene settings for the key and stores the template. The
 * table itself is the only state kept here, and it is constant, so what has been registered is
 * known to the catalog alone. Since held keys are kept, a template meant to replace a table entry
 * has to be registered before these functions run.
 */
#include "game/windows/WindowsCatalogue.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "game/windows/AltarWindowTemplate.h"
#include "game/windows/BossTradeWindowTemplate.h"
#include "game/windows/CampfireWindowTemplate.h"
#include "game/windows/CardChooseWindowTemplate.h"
#include "game/windows/ConfirmationWindowTemplate.h"
#include "game/windows/CongratulationsWindowTemplate.h"
#include "game/windows/DeathWindowTemplate.h"
#include "game/windows/DialogueWindowTemplate.h"
#include "game/windows/DiaryWindowTemplate.h"
#include "game/windows/EquipmentReplaceWindowTemplate.h"
#include "game/windows/GoldPurchaseWindowTemplate.h"
#include "game/windows/InfoPopupTemplate.h"
#include "game/windows/LevelUpWindowTemplate.h"
#include "game/windows/MapWindowTemplate.h"
#include "game/windows/MemoryCardInfoWindowTemplate.h"
#include "game/windows/MonsterDebuffsWindowTemplate.h"
#include "game/windows/NpcMerchantShopWindowTemplate.h"
#include "game/windows/PileCardsWindowTemplate.h"
#include "game/windows/PlayerNamePopupTemplate.h"
#include "game/windows/PlayerPerksWindowTemplate.h"
#include "game/windows/PlayerStatsWindowTemplate.h"
#include "game/windows/PlayerWindowTemplate.h"
#include "game/windows/PrivacyPolicyWindowTemplate.h"
#include "game/windows/QuestWindowTemplate.h"
#include "game/windows/RewardedInfoWindowTemplate.h"
#include "game/windows/ShopWindowTemplate.h"
#include "game/windows/ultimate/UltimateWindowTemplate.h"

namespace Cindervault::UI
{

using GlobalEnums::WindowType;

// The returned span points into a static array, so it stays valid after the call and callers may
// keep it. Reading the rows builds nothing, as each holds just a function pointer.
std::span<const WindowsCatalogue::Row> WindowsCatalogue::Rows()
{
    static const Row rows[] = {
        {WindowType::InfoPopup, &InfoPopupTemplate::Build},
        {WindowType::ConfirmationWindow, &ConfirmationWindowTemplate::Build},
        {WindowType::PlayerStatsWindow, &PlayerStatsWindowTemplate::Build},
        {WindowType::LevelUpWindow, &LevelUpWindowTemplate::Build},
        {WindowType::RewardedInfoWindow, &RewardedInfoWindowTemplate::Build},
        {WindowType::PrivacyPolicyWindow, &PrivacyPolicyWindowTemplate::Build},
        {WindowType::GoldPurchaseWindow, &GoldPurchaseWindowTemplate::Build},
        {WindowType::AltarWindow, &AltarWindowTemplate::Build},
        {WindowType::PlayerPerksWindow, &PlayerPerksWindowTemplate::Build},
        {WindowType::DialogueWindow, &DialogueWindowTemplate::Build},
        {WindowType::CardChooseWindow, &CardChooseWindowTemplate::Build},
        {WindowType::PileCardsWindow, &PileCardsWindowTemplate::Build},
        {WindowType::MapWindow, &MapWindowTemplate::Build},
        {WindowType::CampfireWindow, &CampfireWindowTemplate::Build},
        {WindowType::MonsterDebuffsWindow, &MonsterDebuffsWindowTemplate::Build},
        {WindowType::DiaryWindow, &DiaryWindowTemplate::Build},
        {WindowType::QuestWindow, &QuestWindowTemplate::Build},
        {WindowType::EquipmentReplaceWindow, &EquipmentReplaceWindowTemplate::Build},
        {WindowType::DeathWindow, &DeathWindowTemplate::Build},
        {WindowType::ShopWindow, &ShopWindowTemplate::Build},
        {WindowType::PlayerWindow, &PlayerWindowTemplate::Build},
        {WindowType::NpcMerchantShopWindow, &NpcMerchantShopWindowTemplate::Build},
        {WindowType::MemoryCardInfoWindow, &MemoryCardInfoWindowTemplate::Build},
        {WindowType::CongratulationsWindow, &CongratulationsWindowTemplate::Build},
        {WindowType::PlayerNamePopup, &PlayerNamePopupTemplate::Build},
        {WindowType::UltimateWindow, &UltimateWindowTemplate::Build},
        {WindowType::BossTradeWindow, &BossTradeWindowTemplate::Build},
    };
    // The span takes its length from the array, so a new row needs no count changed elsewhere.
    return rows;
}

void WindowsCatalogue::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings)
{
    // Build runs for each row before the key is looked up, so a template whose key is already held
    // is still made and then dropped. The same template builder receives the catalog's address,
    // which is never null here, and the shared animation settings.
    for (const Row& row : Rows())
        Register(catalog, settings, row.Type, row.Build(&catalog, settings.Animations));
}

void WindowsCatalogue::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings,
                                const MenuWindowsTemplates::Options& menu)
{
    // The rows go first, so their keys are already taken when the menu templates are registered.
    Register(catalog, settings);
    MenuWindowsTemplates::Register(catalog, settings, menu);
}

// The single place where the rows reach the catalog; it also serves a caller with one window of
// its own. The builder comes by value and is moved on only when it is stored.
void WindowsCatalogue::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings,
                                WindowType type, Utils::ObjectTemplate builder)
{
    const std::string key = settings.WindowTemplateKey(type);
    // First come, first kept: if two types were given the same key, the earlier row's template
    // would stay and the later one would be ignored without an error.
    if (!catalog.HasTemplate(key))
        catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(key, std::move(builder));
}

} // namespace Cindervault::UI
