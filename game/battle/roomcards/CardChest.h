#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/cards/CardBase.h"

#include <functional>
#include <map>
#include <utility>

namespace Engine
{
class Image;
class RectTransform;
} // namespace Engine

namespace Cindervault::Libraries
{
class ChestImageLibrary;
}

namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::GameLogic
{
class IRoomPassage;
}

namespace Cindervault::GameLogic::Cards
{

class CardChestAnimationController;
class ILootDrop;

// A chest in a room or bought in the shop: opens once on a tap and hands its loot to the loot drop.
class CardChest : public CardBase
{
public:
    struct ChestWidgets
    {
        Engine::Image* OpenedChestImage = nullptr;
        Engine::RectTransform* OpenedChestTransform = nullptr;
        // Where the opened picture sits (top-left corner and size in the art window) for each grade.
        std::map<GlobalEnums::CardChestType, Engine::RectF> OpenedChestParams;
        std::map<GlobalEnums::CardChestType, std::pair<Engine::Color, Engine::Color>> TitleColors;
    };

    using CardBase::CardBase;

    void Inject(Engine::Container& container) override;
    void SetChestWidgets(ChestWidgets widgets) { _chestWidgets = std::move(widgets); }

    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void ResetToDefault(bool resetAnimation) override;
    void OnLanguageChange() override;

    void OnChestClick();
    void SetDropId(int dropId) { _dropId = dropId; }
    // Runs once when the loot drop ends, in place of the room's arrows (a chest bought in the shop).
    void SetDropEndedAction(std::function<void()> action) { _onDropEndedAction = std::move(action); }
    // Called by the loot drop when it is done.
    void OnDropEnded();

    int DropId() const { return _dropId; }
    bool IsChestOpened() const { return _isChestOpened; }
    CardChestAnimationController* ChestAnimation() const;
    const Storages::Datas::CardChestConfigData* ChestConfig() const;
    const ChestWidgets& GetChestWidgets() const { return _chestWidgets; }

private:
    void WriteChestTitle();

    ChestWidgets _chestWidgets;
    std::function<void()> _onDropEndedAction;
    bool _isChestOpened = false;
    int _dropId = -1;
    Libraries::ChestImageLibrary* _chestImageLibrary = nullptr;
    ILootDrop* _dropManager = nullptr;
    IRoomPassage* _roomsManager = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
