#pragma once

// A fight and what follows it as a player plays them: every strike the hero can pay for dragged from the
// hand onto the card on the table, End Turn tapped, and after the death the dialogues read on, the card
// choice skipped, the congratulations closed and the loot taken, until the way on shows.
#include "RoomsWalk.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/CardChooseWindow.h"
#include "game/windows/CongratulationsWindow.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace TestSupport
{

// A seasoned hero (level 25 unless asked, a deck of six strikes, junk cards in the backpack if asked) stored
// in that room of level 1 with those rooms passed.
inline void StoreSeasonedHero(const std::filesystem::path& folder, int roomId, const char* passed,
                              int junkCards = 0, int level = 25)
{
    using namespace Cindervault;
    StoreHeroInRoom(
        folder, 1, roomId, passed,
        [junkCards, level](Harness& first)
        {
            Engine::Container& container = first.App().GetContainer();
            container.Resolve<GameLogic::Player::PlayerProfile>().GetProfileSaveData()->PlayerLevel = level;
            auto& cards = container.Resolve<GameLogic::Player::PlayerCards>();
            cards.DeckCardsId() = {1, 1, 1, 1, 1, 1};
            for (int i = 0; i < junkCards; ++i)
                cards.AddCardToInventory(GlobalEnums::DropZoneType::Backpack, GlobalEnums::CardType::Junk, 3);
            auto& saves = container.Resolve<SaveLoadLogic::SaveLoadManager>();
            saves.SavePlayer(true);
            saves.SavePlayerCards(true);
            first.AdvanceSeconds(1);
        });
}

// Health, mana and energy full, as after a rest.
inline void RefillVitals(Harness& game)
{
    using Cindervault::GlobalEnums::PlayerAttributeType;
    auto& attributes =
        game.App().GetContainer().Resolve<Cindervault::GameLogic::Player::PlayerAttributeManager>();
    for (PlayerAttributeType type :
         {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
        attributes.ChangeAttribute(type, 100.0f);
}

inline int HandCards(Cindervault::UI::BattleCardsPanel& panel)
{
    int count = 0;
    for (auto* card : panel.GetParts().DropZoneBattleCards->SlotCards())
        count += card != nullptr && card->Object().ActiveSelf();
    return count;
}

inline Cindervault::GameLogic::Cards::CardBase* FirstHandCard(Cindervault::UI::BattleCardsPanel& panel)
{
    for (auto* card : panel.GetParts().DropZoneBattleCards->SlotCards())
        if (card && card->Object().ActiveSelf())
            return card;
    return nullptr;
}

// Whether the monster died within the turns; *strikes counts the cards that wounded it.
inline bool FightByDrags(Harness& game, Cindervault::GameLogic::CardMonster& monster, int maxTurns = 20,
                         int* strikes = nullptr)
{
    auto& ui = game.App().GetContainer().Resolve<Cindervault::UI::UIManager>();
    auto* panel = ui.GetPanel<Cindervault::UI::BattleCardsPanel>();
    if (!panel)
        return false;
    const auto& parts = panel->GetParts();
    auto dead = [&] { return !monster.IsAlive(); };
    auto ready = [&] { return dead() || (HandCards(*panel) == 3 && !parts.EndTurnButton->IsLocked()); };
    for (int turn = 0; turn < maxTurns && !dead(); ++turn)
    {
        for (int play = 0; play < 6 && !dead(); ++play)
        {
            if (!game.WaitUntil(ready, 10) || dead())
                break;
            Cindervault::GameLogic::Cards::CardBase* card = FirstHandCard(*panel);
            if (!card)
                break;
            const std::string hp = monster.GetCurrentHp();
            game.Drag(card->Object(), monster.Object(), 12);
            game.AdvanceSeconds(0.6);
            if (monster.GetCurrentHp() == hp)
                break; // too dear: back in its slot
            if (strikes)
                ++*strikes;
        }
        if (dead())
            break;
        game.Tap(parts.EndTurnButton->Object());
        game.AdvanceSeconds(0.5);
    }
    return dead();
}

// After a death: reads the dialogues on (the first reply where there are replies), skips the card choice,
// closes the congratulations and takes the loot, until the arrows can be tapped. Returns the loot cards
// taken, or -1 when the way on never showed. The look, if given, runs once as the first loot card waits.
inline int FinishTheRoom(Harness& game, double seconds = 60, const std::function<void()>& atLoot = {})
{
    using namespace Cindervault;
    auto& ui = game.App().GetContainer().Resolve<UI::UIManager>();
    auto& drops = game.App().GetContainer().Resolve<Dungeon::DropManager>();
    int taken = 0;
    for (double waited = 0; waited < seconds; waited += 0.5)
    {
        if (!ui.IsAnyWindowActive() && !drops.IsDropProcessing() && ArrowsReady(game))
            return taken;
        if (auto* dialogue = ui.GetWindow<UI::DialogueWindow>(); dialogue && dialogue->IsShown())
        {
            game.AdvanceSeconds(1.5);
            auto replies = dialogue->GetParts().DialogueReplyable->ActiveItems();
            if (!replies.empty())
                game.Tap(replies[0]->GetParts().ItemBtn->Object());
            else
                game.Tap(dialogue->GetParts().DialogueSimple->GetParts().BtnNext->Object());
        }
        else if (auto* choice = ui.GetWindow<UI::CardChooseWindow>(); choice && choice->IsShown())
        {
            game.AdvanceSeconds(1);
            game.Tap(choice->GetParts().SkipButton->Object());
        }
        else if (auto* congratulations = ui.GetWindow<UI::CongratulationsWindow>();
                 congratulations && congratulations->IsShown())
        {
            game.AdvanceSeconds(1);
            game.Tap(congratulations->GetParts().BtnBack->Object());
        }
        else if (drops.IsDropProcessing() && LootCardDealt(game))
        {
            if (atLoot && taken == 0)
                atLoot();
            taken += static_cast<int>(TakeLoot(game));
        }
        game.AdvanceSeconds(0.5);
    }
    return -1;
}

} // namespace TestSupport
