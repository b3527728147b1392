#pragma once

#include "engine/scene/Component.h"
#include "game/data/DialogueDatas.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/ui/kit/ViewList.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/IDialogueContainer.h"

#include <functional>

namespace Cindervault::Storages
{
class DialogueLocalizationConfigStorage;
}
namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::UI
{

// The replies of one row, stacked in table order; the rows are reused from one reply row to the next.
class DialogueContainerReplyable : public Engine::Component,
                                   public IDialogueContainer,
                                   public Installers::ISceneInjectable
{
public:
    void SetItems(ViewList<DialogueReplyItem> items) { _items = std::move(items); }
    void Inject(Engine::Container& container) override;

    void SetupItem(const Storages::Datas::DialogueReplyData& replyData, std::function<void()> action);
    void Deactivate() override;
    // The replies shown, in order.
    std::vector<DialogueReplyItem*> ActiveItems() const { return _items.Active(); }

private:
    ViewList<DialogueReplyItem> _items;
    size_t _used = 0;
    Engine::Container* _container = nullptr;
    Storages::DialogueLocalizationConfigStorage* _dialogueLocalization = nullptr;
    Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::UI
