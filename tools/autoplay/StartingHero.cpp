#include "StartingHero.h"

#include "PlayerBot.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/TutorialType.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <chrono>

namespace Autoplay
{

using namespace Cindervault;

bool PrepareHeroAtLevel(const AutoplaySession::Settings& settings, int level, bool fullInventory)
{
    {
        // The first session begins in level 1's room 1, where no tutorial starts: the prologue's would
        // hold the saves back while it runs, and the completions below would never reach the files.
        Engine::Prefs prefs(settings.DataDir / Engine::Prefs::FileName);
        prefs.SetInt(Utils::PrefsNames::CurrentDungeonLevel, 1);
        prefs.SetInt(Utils::PrefsNames::CurrentRoomId, 1);
    }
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
    // Both saves written now, on the worker; the preferences reach their file before the store goes.
    auto& saves = session.App().GetContainer().Resolve<SaveLoadLogic::SaveLoadManager>();
    saves.SavePlayerCards(true);
    bool saved = false;
    Engine::Forget(
        [](SaveLoadLogic::SaveLoadManager& manager, bool& done) -> Engine::Task<void>
        {
            co_await manager.SavePlayerAndWait(true);
            done = true;
        }(saves, saved));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!saved && std::chrono::steady_clock::now() < deadline)
        session.Step();
    return saved;
}

} // namespace Autoplay
