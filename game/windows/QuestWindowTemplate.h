#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The quests: a scrolling list of quest rows in their three looks, the empty line and the close button.
class QuestWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_quests_title";
    static constexpr const char* EmptyKey = "label_quests_empty";
    static constexpr const char* ClaimKey = "btn_claim";
    static constexpr const char* RewardKey = "label_quest_reward";
    static constexpr const char* ClaimedKey = "label_quest_claimed";
    static constexpr const char* CloseKey = "btn_close";
    static constexpr float RowHeight = 300;

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
