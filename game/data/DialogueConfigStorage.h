#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class DialogueConfigStorage : public TableConfigStorage<DialogueConfigStorage, Datas::DialogueConfigData>
{
public:
    static constexpr std::string_view ConfigFileName = "Dialogues";

    // The lines of one dialogue group, in file order.
    std::vector<Datas::DialogueConfigData> GetDialogues(int dialogueGroupId) const;

protected:
    std::string ResourceName() const override { return std::string(ConfigFileName); }
};

} // namespace Cindervault::Storages
