#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace Engine
{

class Graphic;
class Text;

// A one-line text entry. Tapping it focuses it; the app feeds typed text (SDL text input) and
// editing keys to the focused field through the event system. What is typed is shown as written,
// never read as markup.
class InputField : public Component, public IPointerClickHandler
{
public:
    enum class Key : uint8_t
    {
        Backspace,
        Return,
        Escape
    };

    UiEvent<const std::string&> OnValueChanged;
    UiEvent<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters (code points); 0 means no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    bool IsFocused() const { return Focused() == this; }
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* Focused();

    // Typed text: control characters and line breaks are dropped; the limit cuts the rest.
    void ProcessTextInput(std::string_view utf8);
    void ProcessKey(Key key);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override { UpdateDisplay(); }
    void OnDisable() override;

private:
    std::string Limit(std::string text) const;
    void Set(std::string text, bool notify);
    void UpdateDisplay();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _interactable = true;
};

} // namespace Engine
