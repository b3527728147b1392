#include "StartingHero.h"

#include "PlayerBot.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/TutorialType.h"

namespace Autoplay
{

using namespace Cindervault;

bool PrepareHeroAtLevel(const AutoplaySession::Settings& settings, int level, bool fullInventory)
{
    AutoplaySession session(settings);
    PlayerBot::Settings botSettings;
    botSettings.Seed = settings.Seed;
    PlayerBot bot(session, botSettings);
    if (!session.Started() || !bot.WaitForStartUp())
        return false;
    auto& profile = session.App().GetContainer().Resolve<GameLogic::Player::PlayerProfile>();
    for (const auto& entry : GlobalEnums::EnumEntries<Tutorial::TutorialType>())
        if (entry.Value != Tutorial::TutorialType::Undefined && entry.Value != Tutorial::TutorialType::Test)
            profile.CompleteTutorial(entry.Value);
    // The starting deck a hero leaves the tutorials with.
    auto& cards = session.App().GetContainer().Resolve<GameLogic::Player::PlayerCards>();
    cards.DeckCardsId() = {1, 1, 11, 11, 12, 33, 33, 26};
    if (fullInventory)
    {
        // The backpack and the pouch filled to the brim with a common healing potion.
        using Inventory = SaveLoadLogic::InventorySaveDataExtensions;
        constexpr int HealingPotion = 1002;
        for (const auto zone : {GlobalEnums::DropZoneType::Backpack, GlobalEnums::DropZoneType::Pouch})
        {
            const auto* container = Inventory::GetContainer(cards.GetInventorySaveData(), zone);
            const int held = container ? static_cast<int>(container->Cards.size()) : 0;
            for (int i = held; i < Inventory::GetContainerMaxCards(cards.GetInventorySaveData(), zone); ++i)
                cards.AddCardToInventory(zone, GlobalEnums::CardType::Potion, HealingPotion);
        }
    }
    auto& prefs = session.App().Preferences();
    prefs.SetInt(Utils::PrefsNames::CurrentDungeonLevel, level);
    prefs.SetInt(Utils::PrefsNames::CurrentRoomId, 0);
    prefs.SetString(Utils::PrefsNames::PassedRoomsList, "0");
    // The save on quitting writes the profile; the preferences reach their file before the store goes.
    return true;
}

} // namespace Autoplay
