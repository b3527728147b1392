/*
 * Makes a tutorial in two lookups: the data gives the class name for the type, and the catalogue
 * gives the row whose Make builds it. A miss in either throws, so callers must be ready to catch.
 */
#include "game/tutorial/TutorialFactory.h"

#include "game/tutorial/TutorialDataContainer.h"
#include "game/tutorial/scripts/TutorialScriptsCatalogue.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

TutorialFactory::Made TutorialFactory::GetTutorial(TutorialType type) const
{
    const auto className = _tutorialConfig.GetTutorialType(type);
    if (!className)
        throw std::invalid_argument("the tutorial data has no record of " + GlobalEnums::ToString(type));
    const auto* row = TutorialScriptsCatalogue::Find(*className);
    if (!row)
        throw std::invalid_argument("no tutorial script is called " + *className);
    return {row->Make(_diContainer), *className};
}

} // namespace Cindervault::Tutorial
