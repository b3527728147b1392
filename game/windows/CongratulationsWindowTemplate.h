#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/UiSceneSettings.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The congratulations notice: its title and text, the two community links and share in a row, back below.
class CongratulationsWindowTemplate
{
public:
    static constexpr const char* TitleKey = "label_congratulations_title";
    static constexpr const char* DescriptionKey = "label_congratulations_desc";
    static constexpr const char* DiscordTextKey = "btn_community_chat";
    static constexpr const char* InstagramTextKey = "btn_community_pictures";
    static constexpr const char* ShareTextKey = "btn_share";
    static constexpr const char* BackTextKey = "btn_back";

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, const UiAnimationSettings& animations);
};

} // namespace Cindervault::UI
