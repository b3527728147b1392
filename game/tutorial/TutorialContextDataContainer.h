#pragma once

#include "engine/async/Task.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/tutorial/TutorialSettings.h"

#include <string_view>
#include <vector>

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::Tutorial
{

// The overlay templates the tutorials borrow, in the data's order, each with its overlay class.
class TutorialContextDataContainer
{
public:
    TutorialContextDataContainer() = default;
    TutorialContextDataContainer(std::vector<TutorialSettings::OverlayRecord> records,
                                 Engine::AssetCatalog* catalog)
        : _tutorialObjectReferenceData(std::move(records)), _catalog(catalog)
    {
    }

    // Every record's template, loaded one after another in record order.
    Engine::Task<std::vector<Utils::ObjectTemplate>> GetAllTutorialObjects() const;
    // The template of the first record of exactly that class; throws naming the class when there is none.
    Engine::Task<Utils::ObjectTemplate> GetTutorialObject(std::string_view className) const;
    void ReleaseAllTutorialObjects() {}

    const std::vector<TutorialSettings::OverlayRecord>& Records() const
    {
        return _tutorialObjectReferenceData;
    }

private:
    Utils::ObjectTemplate Load(const TutorialSettings::OverlayRecord& record) const;

    std::vector<TutorialSettings::OverlayRecord> _tutorialObjectReferenceData;
    Engine::AssetCatalog* _catalog = nullptr;
};

} // namespace Cindervault::Tutorial
