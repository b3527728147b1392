#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Prefs;
}

namespace Cindervault::Utils
{

// Lists of ids kept under one preference key as decimal integers joined by "," ("3,-1,12"; empty list: "").
class PlayerPrefsExtensions
{
public:
    static void SaveToPlayerPrefs(Engine::Prefs& prefs, std::span<const int> data, std::string_view key);

    // A piece that is no integer is logged with the key and skipped: a damaged list loses that one id
    // rather than stopping the start-up that reads it.
    static std::vector<int> LoadIntListPlayerPrefs(const Engine::Prefs& prefs, std::string_view key);

    static std::string ToListText(std::span<const int> data);
    static std::vector<int> ParseListText(std::string_view text, std::string_view key);
};

} // namespace Cindervault::Utils
