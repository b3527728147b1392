/*
 * Shows a closed chest from its config row and opens it on the first tap. Initialize loads both
 * pictures and then installs the click action; OnChestClick settles the drop and starts the
 * opening animation, whose callbacks swap the pictures and start the loot drop. The drop manager
 * is given OnDropEnded to call back, which runs a one-time action or else shows the room's arrows.
 * A _dropId of -1 means that no drop was fixed from outside.
 */
#include "game/battle/roomcards/CardChest.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/CardChestAnimationController.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/ChestImageLibrary.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/modules/AudioModule.h"

namespace Cindervault::GameLogic::Cards
{

void CardChest::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _chestImageLibrary = container.TryResolve<Libraries::ChestImageLibrary>();
    _dropManager = container.TryResolve<ILootDrop>();
    _roomsManager = container.TryResolve<IRoomPassage>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
}

// Null when there is no controller or it is of another kind, so callers must test the result.
CardChestAnimationController* CardChest::ChestAnimation() const
{
    return dynamic_cast<CardChestAnimationController*>(AnimationController());
}

const Storages::Datas::CardChestConfigData* CardChest::ChestConfig() const
{
    return dynamic_cast<const Storages::Datas::CardChestConfigData*>(CardConfigData());
}

Engine::Task<void> CardChest::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    // Reset before the first wait, so a reused chest can be opened again.
    _isChestOpened = false;
    co_await CardBase::Initialize(cardId, initialDropZone);
    if (CardChestAnimationController* animation = ChestAnimation())
        animation->Initialize();
    const Storages::Datas::CardChestConfigData* config = ChestConfig();
    // A missing row was logged by the base; the chest stays as it was and cannot be opened.
    if (!config)
        co_return;
    // Written ahead of the picture loads, so the title does not wait for them.
    WriteChestTitle();

    const auto alive = LifetimeToken();
    std::optional<Engine::Sprite> closed;
    std::optional<Engine::Sprite> opened;
    if (_chestImageLibrary)
    {
        // The chest can be destroyed during either load, hence a token test after each one before
        // members are used.
        closed = co_await _chestImageLibrary->GetCardImageById(config->image_key);
        if (alive.expired())
            co_return;
        opened = co_await _chestImageLibrary->GetOpenedChestImage(config->chest_type);
        if (alive.expired())
            co_return;
    }
    if (Engine::Image* image = GetWidgets().CardImage)
    {
        if (closed)
            CardImage::Show(*image, *closed);
        // Opening hides this image, so it is switched on again even when no new sprite was found.
        image->Object().SetActive(true);
    }
    if (Engine::Image* image = _chestWidgets.OpenedChestImage)
    {
        if (opened)
            CardImage::Show(*image, *opened);
        image->Object().SetActive(false);
    }
    if (Engine::RectTransform* placement = _chestWidgets.OpenedChestTransform)
    {
        // A grade without an entry keeps the placement it had.
        const auto it = _chestWidgets.OpenedChestParams.find(config->chest_type);
        if (it != _chestWidgets.OpenedChestParams.end())
        {
            placement->SetAnchoredPosition({it->second.X, it->second.Y});
            placement->SetSizeDelta({it->second.W, it->second.H});
        }
    }
    // Installed last, after both pictures are in place, and not at all for a chest without a row.
    SetCardClickAction([this] { OnChestClick(); });
}

void CardChest::WriteChestTitle()
{
    const Storages::Datas::CardChestConfigData* config = ChestConfig();
    Engine::Text* title = GetWidgets().CardTitle;
    if (!config || !title || !Localization)
        return;
    WriteTitleWithoutLevel();
    // A grade without colours must clear the gradient, or a reused title would keep that of the
    // previous grade.
    const auto it = _chestWidgets.TitleColors.find(config->chest_type);
    if (it != _chestWidgets.TitleColors.end())
        title->SetGradient(it->second.first, it->second.second);
    else
        title->ClearGradient();
}

void CardChest::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    WriteChestTitle();
}

void CardChest::OnChestClick()
{
    const Storages::Datas::CardChestConfigData* config = ChestConfig();
    if (_isChestOpened || !config)
        return;
    // Set before the animation starts, so a second tap while it plays cannot draw loot again.
    _isChestOpened = true;

    // A drop fixed with SetDropId, say 12, is used as it is and the row's list is not read. With
    // -1 a random entry of drop_id is taken; if that list is empty, the error is logged and -1
    // itself goes on to the loot drop.
    int drop = _dropId;
    if (drop == -1)
    {
        if (config->drop_id.empty())
            Engine::Log::Error("Chest {0} has no loot table to draw from", CardId());
        else
            drop = Utils::RandomizationExtensions::RandomValue(config->drop_id);
    }
    if (_audioModule)
        _audioModule->Play(Utils::Modules::AudioTypeSound::ChestOpen);

    CardChestAnimationController* animation = ChestAnimation();
    auto swap = [this]
    {
        if (Engine::Image* image = GetWidgets().CardImage)
            image->Object().SetActive(false);
        if (Engine::Image* image = _chestWidgets.OpenedChestImage)
            image->Object().SetActive(true);
    };
    // The drop and level are copied now because this runs when the animation ends, and so does not
    // depend on the config pointer by then.
    auto complete = [this, animation, drop, level = config->level]
    {
        if (_dropManager)
            _dropManager->ShowDropFromCard(
                animation, drop, [this] { OnDropEnded(); }, level);
    };
    if (animation)
        animation->PlayChestOpenAnimation(config->chest_type, std::move(swap), std::move(complete));
    else
    {
        // Without an animation both steps run at once, in the same order: pictures first, then
        // loot.
        swap();
        complete();
    }
}

void CardChest::OnDropEnded()
{
    if (_onDropEndedAction)
    {
        // Moved out and cleared before the call, so it runs once and may itself set a new action
        // without having it wiped afterwards.
        auto action = std::move(_onDropEndedAction);
        _onDropEndedAction = nullptr;
        action();
        return;
    }
    if (_roomsManager)
        Engine::Forget(_roomsManager->ShowArrows(true, false));
}

void CardChest::ResetToDefault(bool resetAnimation)
{
    // A fixed drop lasts only until the next reset; after that the chest draws from its row again.
    _dropId = -1;
    if (CardChestAnimationController* animation = ChestAnimation())
        animation->Clear();
    CardBase::ResetToDefault(resetAnimation);
}

} // namespace Cindervault::GameLogic::Cards
