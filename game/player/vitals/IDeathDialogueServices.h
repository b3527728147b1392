#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Cindervault::GameLogic::Player
{

// What the hero's death needs of the window manager, the dialogue window, the table zone, the ads and the
// overlay. The scene binds an adapter over those services; without one, no death dialogue opens.
class IDeathDialogueServices
{
public:
    enum class TableCardKind
    {
        None,
        Monster,
        Boss,
        Other
    };

    // The reply's action key, or none for a reply that carries no action key.
    using ReplyAction = std::function<void(const std::optional<std::string>& actionKey)>;

    virtual ~IDeathDialogueServices() = default;

    // Not awaited: the request is dropped while another window is the active one.
    virtual void ShowDialogueWindow(int dialogueGroupId, ReplyAction replyAction) = 0;
    virtual void HideDialogueWindow() = 0;
    virtual void ChangeBlockerState(bool isShow) = 0;
    virtual void ShowRewardedAd(std::function<void(bool isSuccess)> onAdShown) = 0;
    virtual void ShowFloatingMessage(const std::string& message) = 0;
    virtual TableCardKind GetTableCardKind() = 0;
    // Starts the monster's run-away flow without waiting for it.
    virtual void HandlePlayerRunAway() = 0;
};

} // namespace Cindervault::GameLogic::Player
