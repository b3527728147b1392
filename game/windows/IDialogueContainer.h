#pragma once

namespace Cindervault::UI
{

// One of the dialogue window's two bodies: typed phrases or reply choices.
class IDialogueContainer
{
public:
    virtual ~IDialogueContainer() = default;
    virtual void Deactivate() = 0;
};

} // namespace Cindervault::UI
