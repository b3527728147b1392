#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/EquipmentReplaceWindowArgs.h"
#include "game/windows/EquipmentReplaceWindowOneItemContainer.h"
#include "game/windows/EquipmentReplaceWindowTwoItemsContainer.h"

#include <map>
#include <string>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::UI
{

class UIManager;

enum class EquipmentReplaceWindowCaseType
{
    OneItem = 1,
    TwoItems = 2,
    TwoItemsSelectable = 3,
};

// A weapon or armour dropped on the hero whose slots are taken: what blocks it, and the choice of moving
// that to the backpack or throwing it away; closing changes nothing.
class EquipmentReplaceWindow : public UIWindowWithArgs<EquipmentReplaceWindowArgs>
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<EquipmentReplaceWindowOneItemContainer> OneItemContainer;
        Engine::Ref<EquipmentReplaceWindowTwoItemsContainer> TwoItemsContainer;
        Engine::Ref<Engine::Button> CloseBtn;
        Engine::Ref<Engine::Button> MoveToBackpackBtn;
        Engine::Ref<Engine::Button> DiscardBtn;
        std::map<EquipmentReplaceWindowCaseType, std::string> TitleByCase;
        // The line under the title: two weapons that both go are "them", not "it".
        Engine::Ref<Engine::Text> InfoText;
        std::map<EquipmentReplaceWindowCaseType, std::string> InfoByCase;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    static EquipmentReplaceWindowCaseType GetCaseType(const EquipmentReplaceWindowArgs& args,
                                                      const Storages::CardsConfigStorage& cardsConfig);
    EquipmentReplaceWindowCaseType CaseType() const { return _caseType; }

    void OnCloseBtnClick();
    void OnMoveToBackpackBtnClick();
    void OnDiscardBtnClick();

protected:
    Engine::Task<void> ShowWith(const EquipmentReplaceWindowArgs& args) override;

private:
    void SetCaseText(const Engine::Ref<Engine::Text>& text,
                     const std::map<EquipmentReplaceWindowCaseType, std::string>& keys);
    void Replace(bool isMoveToBackpack);

    Parts _parts;
    EquipmentReplaceWindowCaseType _caseType = EquipmentReplaceWindowCaseType::OneItem;
    IEquipmentReplaceWindowItemContainer* _curContainer = nullptr;
    // One replacement per show, however fast the taps.
    bool _isDone = false;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::CardsConfigStorage* _cardsConfig = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
};

} // namespace Cindervault::UI
