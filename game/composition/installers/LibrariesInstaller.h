/*
 * Takes a set of shared pointers to asset libraries and binds those that are set into the
 * dependency container. SceneReferences::Load builds the full set over one catalog and one
 * LibrariesData, and InstallBindings then passes each pointer through the private Bind helper. A
 * library appears in three places: as a field, as a line in Load and as a line in InstallBindings.
 * If it has a field but lacks one of the other two lines, its type stays unbound and nothing here
 * reports it.
 */
#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "game/data/libraries/ArmorImagesLibrary.h"
#include "game/data/libraries/BossImagesLibrary.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/ChestImageLibrary.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/data/libraries/EffectsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/JunkImagesLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/data/libraries/MemoryImagesLibrary.h"
#include "game/data/libraries/MonsterImagesLibrary.h"
#include "game/data/libraries/NpcImagesLibrary.h"
#include "game/data/libraries/PotionImagesLibrary.h"
#include "game/data/libraries/ResourceCardImagesLibrary.h"
#include "game/data/libraries/RoomBackgroundsLibrary.h"
#include "game/data/libraries/SpellImagesLibrary.h"
#include "game/data/libraries/WeaponImagesLibrary.h"

#include <memory>

namespace Cindervault::Installers
{

// Binds each asset library as the single instance of its class.
class LibrariesInstaller
{
public:
    // One reference per library, in binding order. The audio library is not among them: only the audio
    // module may reach it.
    struct SceneReferences
    {
        // Any of these pointers may be null. A default-constructed SceneReferences holds only
        // nulls, since a std::shared_ptr starts empty, and a null entry means that its library is
        // left out, not that the installation fails. A caller can therefore fill just the
        // libraries it needs.
        std::shared_ptr<Libraries::RoomBackgroundsLibrary> _roomBackgroundsLibrary;
        std::shared_ptr<Libraries::CardsLibrary> _cardsLibrary;
        std::shared_ptr<Libraries::CardBackgroundsLibrary> _cardBackgroundsLibrary;
        std::shared_ptr<Libraries::MonsterImagesLibrary> _monsterImagesLibrary;
        std::shared_ptr<Libraries::WeaponImagesLibrary> _weaponImagesLibrary;
        std::shared_ptr<Libraries::ArmorImagesLibrary> _armorImagesLibrary;
        std::shared_ptr<Libraries::JunkImagesLibrary> _junkImagesLibrary;
        std::shared_ptr<Libraries::PotionImagesLibrary> _potionImagesLibrary;
        std::shared_ptr<Libraries::SpellImagesLibrary> _spellImagesLibrary;
        std::shared_ptr<Libraries::MemoryImagesLibrary> _memoryImagesLibrary;
        std::shared_ptr<Libraries::NpcImagesLibrary> _npcImagesLibrary;
        std::shared_ptr<Libraries::BossImagesLibrary> _bossImagesLibrary;
        // The type is singular, ChestImageLibrary, while the field is plural. The binding goes by
        // type, so a lookup has to use the singular name.
        std::shared_ptr<Libraries::ChestImageLibrary> _chestImagesLibrary;
        std::shared_ptr<Libraries::IconsLibrary> _iconsLibrary;
        std::shared_ptr<Libraries::ClassImagesLibrary> _classImagesLibrary;
        std::shared_ptr<Libraries::EffectsLibrary> _effectsLibrary;
        std::shared_ptr<Libraries::ResourceCardImagesLibrary> _resourceCardImagesLibrary;

        // Every library over the catalog, as the scene data maps them.
        static SceneReferences Load(Engine::AssetCatalog& catalog, const Libraries::LibrariesData& data)
        {
            using namespace Libraries;
            // Filled by name after an all-null start. Each library gets the same catalog and the
            // same data and none is handed another library, so no line below needs the result of
            // an earlier one.
            SceneReferences r;
            r._roomBackgroundsLibrary = std::make_shared<RoomBackgroundsLibrary>(catalog, data);
            r._cardsLibrary = std::make_shared<CardsLibrary>(catalog, data);
            r._cardBackgroundsLibrary = std::make_shared<CardBackgroundsLibrary>(catalog, data);
            r._monsterImagesLibrary = std::make_shared<MonsterImagesLibrary>(catalog, data);
            r._weaponImagesLibrary = std::make_shared<WeaponImagesLibrary>(catalog, data);
            r._armorImagesLibrary = std::make_shared<ArmorImagesLibrary>(catalog, data);
            r._junkImagesLibrary = std::make_shared<JunkImagesLibrary>(catalog, data);
            r._potionImagesLibrary = std::make_shared<PotionImagesLibrary>(catalog, data);
            r._spellImagesLibrary = std::make_shared<SpellImagesLibrary>(catalog, data);
            r._memoryImagesLibrary = std::make_shared<MemoryImagesLibrary>(catalog, data);
            r._npcImagesLibrary = std::make_shared<NpcImagesLibrary>(catalog, data);
            r._bossImagesLibrary = std::make_shared<BossImagesLibrary>(catalog, data);
            r._chestImagesLibrary = std::make_shared<ChestImageLibrary>(catalog, data);
            r._iconsLibrary = std::make_shared<IconsLibrary>(catalog, data);
            r._classImagesLibrary = std::make_shared<ClassImagesLibrary>(catalog, data);
            r._effectsLibrary = std::make_shared<EffectsLibrary>(catalog, data);
            r._resourceCardImagesLibrary = std::make_shared<ResourceCardImagesLibrary>(catalog, data);
            // Leaves by move or copy elision, so the caller ends up holding the pointers that r
            // held.
            return r;
        }
    };

    // The set comes by const reference, so the caller's pointers stay as they are after the call.
    // With the default argument all seventeen null tests in Bind fail and the container is left as
    // it was.
    static void InstallBindings(Engine::Container& container, const SceneReferences& references = {})
    {
        // T is deduced from the pointer's static type, so each library is bound under its own
        // class. Turning a field into a pointer to a base class would change the type under which
        // the library is bound.
        Bind(container, references._roomBackgroundsLibrary);
        Bind(container, references._cardsLibrary);
        Bind(container, references._cardBackgroundsLibrary);
        Bind(container, references._monsterImagesLibrary);
        Bind(container, references._weaponImagesLibrary);
        Bind(container, references._armorImagesLibrary);
        Bind(container, references._junkImagesLibrary);
        Bind(container, references._potionImagesLibrary);
        Bind(container, references._spellImagesLibrary);
        Bind(container, references._memoryImagesLibrary);
        Bind(container, references._npcImagesLibrary);
        Bind(container, references._bossImagesLibrary);
        Bind(container, references._chestImagesLibrary);
        Bind(container, references._iconsLibrary);
        Bind(container, references._classImagesLibrary);
        Bind(container, references._effectsLibrary);
        Bind(container, references._resourceCardImagesLibrary);
    }

private:
    template <typename T> static void Bind(Engine::Container& container, const std::shared_ptr<T>& library)
    {
        // Null means not supplied. Without this test an empty pointer would be handed to the
        // container as if it were a library.
        if (library)
            container.BindInstance(library);
    }
};

} // namespace Cindervault::Installers
