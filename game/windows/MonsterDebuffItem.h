/*
 * A row component that holds its three widgets from construction, gets its services through Inject
 * and can then be filled by Setup as often as needed. Name and Description read back from the
 * labels, so no second copy of the texts has to be kept in step.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <string>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::UI
{

// One debuff on a monster: its icon, its name and its description with the value and the turns left.
class MonsterDebuffItem : public Engine::Component, public Installers::ISceneInjectable
{
public:
    MonsterDebuffItem(Engine::Image& icon, Engine::Text& nameText, Engine::Text& descriptionText)
        : _icon(&icon), _nameText(&nameText), _descriptionText(&descriptionText)
    {
    }

    void Inject(Engine::Container& container) override;
    // Overwrites icon, name and description together, so nothing of the row's previous debuff
    // remains.
    void Setup(GlobalEnums::DebuffType debuffType, const std::string& debuffValue, int turnsCount);

    Engine::Image* Icon() const { return _icon.Get(); }
    const std::string& Name() const;
    const std::string& Description() const;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descriptionText;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    // May be null; Setup then logs an error and hides the icon.
    Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::UI
