#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Cindervault::Storages
{

// Fills the placeholders of dialogue texts. The player's name is the player's own text: it is put in so
// that rich-text tags in it show as typed instead of styling the dialogue.
class LocalizationGlobalParametersManager
{
public:
    static constexpr std::string_view PlayerNameParam = "{[PLAYER_NAME]}";

    using PlayerNameSource = std::function<std::string()>;

    explicit LocalizationGlobalParametersManager(PlayerNameSource playerName);

    std::string TryFormat(std::string_view text) const;

    // The name as rich text that shows literally.
    static std::string EscapeRichText(std::string_view text);

private:
    PlayerNameSource _playerName;
};

} // namespace Cindervault::Storages
