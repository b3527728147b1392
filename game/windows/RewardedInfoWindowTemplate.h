#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The reward notice: title and text, the gold and crystal gifts side by side, and the buttons a notice
// asks for centred under them.
class RewardedInfoWindowTemplate
{
public:
    static constexpr const char* CollectTextKey = "btn_collect";
    static constexpr const char* ContinueTextKey = "btn_continue";
    static constexpr const char* ExitTextKey = "btn_exit";
    static constexpr const char* DiscordTextKey = "btn_community_chat";
    static constexpr const char* InstagramTextKey = "btn_community_pictures";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
