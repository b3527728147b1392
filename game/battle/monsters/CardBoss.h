#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/battle/monsters/CardMonster.h"

namespace Cindervault::Libraries
{
class BossImagesLibrary;
}

namespace Cindervault::GameLogic
{

class IBossDialogueReplyHandler;

// The monster of a boss room: fights as any monster, but talks. An entrance dialogue when it enters, one
// when the hero dies in its fight and a final one when it dies, each chosen by the root the player's replies
// reached; the replies go to the boss reply handler.
class CardBoss : public CardMonster
{
public:
    CardBoss() : CardMonster(GlobalEnums::CardType::Boss) {}
    explicit CardBoss(GlobalEnums::CardType cardType) : CardMonster(cardType) {}

    void Inject(Engine::Container& container) override;

    Engine::Task<void> Initialize(int cardId, Cards::ICardDropZone* initialDropZone) override;
    Engine::Task<void> PlayAnimationIn(Cards::CardAnimationType animationType) override;
    void ResetToDefault(bool resetAnimation) override;
    void OnLanguageChange() override;
    Libraries::CardImagesLibrary* CardImagesLibrary() const override;
    Engine::Task<void> TryHandleMonsterDeath() override;
    void OnMonsterDropEnded() override;

    Engine::Task<void> OnAnimationInPlayed();
    int GetStartDialogueId() const;
    bool TryHandleFinalDialogue(int& dialogueId) const;
    void OnPlayerDeath();
    void ChangeStat(GlobalEnums::GeneralStatType statType, const std::string& changeValue);
    void OnWindowHide(GlobalEnums::WindowType windowType);
    void HandleBossDropEnded() { OnMonsterDropEnded(); }

    const Storages::Datas::CardBossConfigData* BossConfig() const;

private:
    std::string CurrentRootOrDefault() const;
    int DrawRootDialogue(const std::vector<Storages::Datas::BossRootDependentDialogueData>& entries) const;
    void WriteBossTitle();
    void ReleaseFinalDialogue();

    IBossDialogueReplyHandler* _replyHandler = nullptr;
    Libraries::BossImagesLibrary* _bossImagesLibrary = nullptr;
    Engine::ScopedSubscription _windowHideSubscription;
    Engine::ScopedSubscription _playerDeathSubscription;
};

} // namespace Cindervault::GameLogic
