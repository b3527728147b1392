#pragma once

#include "engine/scene/Ref.h"
#include "game/player/debuffs/IDebuffPanel.h"
#include "game/ui/UIPanel.h"

#include <functional>
#include <vector>

namespace Cindervault::UI
{

class DebuffPanelItem;

// The hero's active debuffs, newest at the bottom. It hides itself once the last row has gone, without
// the window manager, which keeps its record of the panel.
class DebuffPanel : public UIPanel, public GameLogic::Player::IDebuffPanel
{
public:
    using RowFactory = std::function<DebuffPanelItem&(Engine::GameObject& content)>;

    void SetView(Engine::GameObject& content, Engine::GameObject& scrollShower, float viewHeight,
                 float rowHeight, RowFactory rowFactory);
    void Inject(Engine::Container& container) override;

    void AddDebuff(const Storages::Datas::CardDebuffData& debuffData) override;
    // A row that has faded out reports here.
    void CheckDebuffs();

    bool IsShowed() const;
    std::vector<DebuffPanelItem*> ActiveItems() const;
    Engine::GameObject* ScrollShower() const { return _scrollShower.Get(); }

private:
    DebuffPanelItem& NextItem();
    void RefreshLayout();

    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::GameObject> _scrollShower;
    float _viewHeight = 0;
    float _rowHeight = 0;
    RowFactory _rowFactory;
    std::vector<Engine::Ref<DebuffPanelItem>> _debuffItems;
    Engine::Container* _container = nullptr;
};

} // namespace Cindervault::UI
