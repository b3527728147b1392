/*
 * Fills a stacked list with the replies of one dialogue row. SetupItem takes the next item from
 * the list, gives it its text and action, and adds a picture if the reply carries an icon key. The
 * count of items taken runs on from call to call until Deactivate hides them and resets it, so
 * Deactivate has to come between two reply rows.
 */
#include "game/windows/DialogueContainerReplyable.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"

namespace Cindervault::UI
{

void DialogueContainerReplyable::Inject(Engine::Container& container)
{
    _container = &container;
    _dialogueLocalization = &container.Resolve<Storages::DialogueLocalizationConfigStorage>();
    _iconsLibrary = container.TryResolve<Libraries::IconsLibrary>();
}

void DialogueContainerReplyable::SetupItem(const Storages::Datas::DialogueReplyData& replyData,
                                           std::function<void()> action)
{
    Object().SetActive(true);
    DialogueReplyItem* item = _items.Take(_used, _container);
    if (!item)
        return;
    ++_used;
    // Moving the item last makes the order on screen follow the order of the calls.
    item->Object().SetAsLastSibling();
    item->Setup(_dialogueLocalization ? _dialogueLocalization->GetText(replyData.phrase_key) : "",
                std::move(action));
    const auto* withIcon = dynamic_cast<const Storages::Datas::DialogueReplyActionIcon*>(&replyData);
    if (!withIcon)
        return;
    // A reply whose icon is missing still lets the player answer: it shows without a picture.
    const auto icon = _iconsLibrary ? _iconsLibrary->UtilityIcons.Get(withIcon->icon_key) : std::nullopt;
    if (!icon)
    {
        Engine::Log::Error("[DialogueWindow] Reply icon '{}' is missing", withIcon->icon_key);
        return;
    }
    // Has to follow Setup, which hides the icon.
    item->SetIcon(*icon);
}

void DialogueContainerReplyable::Deactivate()
{
    _items.HideAll();
    _used = 0;
    Object().SetActive(false);
}

} // namespace Cindervault::UI
