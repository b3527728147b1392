#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class GeneralConfigStorage : public TableConfigStorage<GeneralConfigStorage, Datas::GeneralConfigData>
{
public:
    std::string FileName() const override { return "General"; }

    // The first row whose key matches exactly (case-sensitive); nullptr when none.
    const Datas::GeneralConfigData* GetConfig(std::string_view key) const;
    // The value of a key the game cannot run without: a missing key or a value that is not such a number
    // is a ConfigError, never a guess.
    int RequireInt(std::string_view key) const;
    float RequireFloat(std::string_view key) const;

    // Each row learns its place, so that a bad value can be named where it is.
    static void OnParsed(std::vector<Datas::GeneralConfigData>& rows);

private:
    const Datas::GeneralConfigData& Require(std::string_view key) const;
};

} // namespace Cindervault::Storages
