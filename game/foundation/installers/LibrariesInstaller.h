#pragma once

#include "engine/di/Container.h"

namespace Cindervault::Installers
{

// Binds each asset library as the single instance of its class.
class LibrariesInstaller
{
public:
    struct SceneReferences
    {
        // One reference per library, in binding order: _roomBackgroundsLibrary, _cardsLibrary,
        // _cardBackgroundsLibrary, _monsterImagesLibrary, _weaponImagesLibrary, _armorImagesLibrary,
        // _junkImagesLibrary, _potionImagesLibrary, _spellImagesLibrary, _memoryImagesLibrary,
        // _npcImagesLibrary, _bossImagesLibrary, _chestImagesLibrary (ChestImageLibrary), _iconsLibrary,
        // _classImagesLibrary, _effectsLibrary, _resourceCardImagesLibrary. Each joins here with its
        // BindInstance line. The audio library is not among them: only the audio module may reach it.
    };

    static void InstallBindings(Engine::Container& container, const SceneReferences& references = {})
    {
        (void)container;
        (void)references;
    }
};

} // namespace Cindervault::Installers
