/*
 * A window that shows a list handed to it in its arguments and keeps no link to the monster, so
 * later changes to the debuffs do not reach an open window.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/MonsterDebuffsWindowArgs.h"
#include "game/ui/kit/ViewList.h"
#include "game/windows/MonsterDebuffItem.h"

#include <vector>

namespace Cindervault::UI
{

class UIManager;

// The debuffs that lie on a monster, one row each, as they stood when the monster was tapped.
class MonsterDebuffsWindow : public UIWindowWithArgs<MonsterDebuffsWindowArgs>
{
public:
    struct Parts
    {
        // Rows are hidden and taken again by index between showings.
        ViewList<MonsterDebuffItem> Items;
        Engine::Ref<Engine::GameObject> ItemsContainer;
        Engine::Ref<Engine::ScrollRect> ItemsScroll;
        Engine::Ref<Engine::Button> BtnClose;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    // Only the rows now in use, not the hidden ones kept for later.
    std::vector<MonsterDebuffItem*> Items() const { return _parts.Items.Active(); }

protected:
    Engine::Task<void> ShowWith(const MonsterDebuffsWindowArgs& args) override;

private:
    void OnCloseClick();

    Parts _parts;
    // Set by Inject and passed along whenever a row is taken.
    Engine::Container* _container = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
