/*
 * Keeps the text of an entry field and applies typed characters and editing keys to it while it
 * holds the focus. Every text change goes through Set, which filters the text, refreshes the label
 * and placeholder, then raises the change event if asked. Focus is one reference shared by all
 * fields, so at most one has it.
 */
#include "engine/ui/InputField.h"

#include "engine/text/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Engine
{

namespace
{
Ref<InputField> g_focused;
}

InputField* InputField::Focused()
{
    return g_focused.Get();
}

// Works on code points, so a cut never splits a UTF-8 sequence. Control characters go before the
// limit is applied: with a limit of 3, "a", a line break and "bcd" become "abc".
std::string InputField::Limit(std::string text) const
{
    std::u32string chars = RichText::DecodeUtf8(text);
    std::u32string kept;
    for (char32_t c : chars)
        if (c >= 0x20 && c != 0x7F)
            kept.push_back(c);
    if (_characterLimit > 0 && static_cast<int>(kept.size()) > _characterLimit)
        kept.resize(_characterLimit);
    return RichText::EncodeUtf8(kept);
}

void InputField::Set(std::string text, bool notify)
{
    std::string limited = Limit(std::move(text));
    // Compared after limiting, so typing into a full field raises no event.
    bool changed = limited != _text;
    _text = std::move(limited);
    UpdateDisplay();
    if (changed && notify)
        OnValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text)
{
    Set(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text)
{
    Set(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit < 0 ? 0 : limit;
    // Runs the current text through the new limit; listeners hear of it only if that shortened it.
    Set(_text, true);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = Ref<Text>(text);
    if (text)
        text->SetRichTextEnabled(false);
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = Ref<Graphic>(placeholder);
    UpdateDisplay();
}

void InputField::UpdateDisplay()
{
    if (Text* text = _textComponent.Get())
        text->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->Object().SetActive(_text.empty());
}

void InputField::ActivateInputField()
{
    if (!_interactable || !IsActiveAndEnabled() || !CanvasGroup::For(Object()).Interactable || IsFocused())
        return;
    // The old field ends its edit first, so its OnEndEdit runs before this field takes the focus.
    if (InputField* other = Focused())
        other->DeactivateInputField();
    g_focused = Ref<InputField>(this);
}

void InputField::DeactivateInputField()
{
    if (!IsFocused())
        return;
    // Focus is released before the event, so a listener that deactivates this field again stops at
    // the check above.
    g_focused.Reset();
    OnEndEdit.Invoke(_text);
}

void InputField::OnDisable()
{
    DeactivateInputField();
}

void InputField::ProcessTextInput(std::string_view utf8)
{
    if (!IsFocused())
        return;
    Set(_text + std::string(utf8), true);
}

void InputField::ProcessKey(Key key)
{
    if (!IsFocused())
        return;
    switch (key)
    {
    case Key::Backspace:
    {
        std::u32string chars = RichText::DecodeUtf8(_text);
        if (!chars.empty())
        {
            // Removes one code point, so a letter followed by a combining mark takes two presses.
            chars.pop_back();
            Set(RichText::EncodeUtf8(chars), true);
        }
        break;
    }
    case Key::Return:
    case Key::Escape:
        DeactivateInputField();
        break;
    }
}

void InputField::OnPointerClick(PointerEventData&)
{
    ActivateInputField();
}

} // namespace Engine
