/*
 * Declares a small reward view that is bound to its image and text at construction and can be
 * filled again for another reward. Inject has to come before Initialize for the icon to be set.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <string>

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::UI
{

// One reward of a quest: the resource's price icon and "x<amount>".
class QuestRewardItem : public Engine::Component, public Installers::ISceneInjectable
{
public:
    QuestRewardItem(Engine::Image& icon, Engine::Text& count) : _rewardIcon(&icon), _countText(&count) {}

    void Inject(Engine::Container& container) override;
    // The amount is text, since the caller passes an already formatted value; only the "x" is
    // added.
    void Initialize(GlobalEnums::ResourceType resourceType, const std::string& amount);
    Engine::Text* CountText() const { return _countText.Get(); }
    GlobalEnums::ResourceType Resource() const { return _resource; }

private:
    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Text> _countText;
    // None until the first Initialize, then the resource last shown.
    GlobalEnums::ResourceType _resource = GlobalEnums::ResourceType::None;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::UI
