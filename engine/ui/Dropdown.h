#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Engine
{

class GameObject;
class Text;

// A choice among text options. The button shows the chosen option in its caption; a tap opens the option
// list above everything on the screen (a scrolling column of rows under the dropdown, or above it when the
// screen has no room below); a tap on a row picks it and closes the list, a tap anywhere else closes it
// unchanged. The list is built when it opens and destroyed when it closes.
class Dropdown : public Component, public IPointerClickHandler
{
public:
    struct Style
    {
        float RowHeight = 110;
        float FontSize = 44;
        int MaxVisibleRows = 6;
        Color List{0.09f, 0.08f, 0.1f, 0.98f};
        Color Row{0.17f, 0.15f, 0.19f, 1};
        Color Chosen{0.42f, 0.27f, 0.14f, 1};
        Color Label{0.95f, 0.92f, 0.86f, 1};
        // Drawn above every canvas of the screen.
        int SortingOrder = 30000;
    };

    // The index of the option picked by a tap (not on SetValue).
    UiEvent<int> OnValueChanged;

    void SetCaptionText(Text* caption);
    void SetStyle(const Style& style) { _style = style; }

    const std::vector<std::string>& Options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    // The chosen option's index; -1 while there are no options.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    void Show();
    void Hide();
    bool IsExpanded() const { return _list.Get() != nullptr; }
    // The open list's rows, in option order (empty while closed): for tests and tutorials.
    std::vector<GameObject*> Rows() const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override { Hide(); }
    void OnDestroy() override { Hide(); }

private:
    void Pick(int index);
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value = -1;
    bool _interactable = true;
    Style _style;
    Ref<Text> _caption;
    Ref<GameObject> _list;
    std::vector<Ref<GameObject>> _rows;
};

} // namespace Engine
