/*
 * Supplies the shared ground for battle card tests: real player services fed with small tables, a
 * scene holding cards built from the game's templates, and fakes that record messages and hits. A
 * test passes its own card rows and texts to BattleCardsRig, which fills in the remaining tables,
 * loads the player and then builds cards on request through Card. Member order and the
 * destructor's steps matter, since cards, services and the default font refer to one another.
 */
#pragma once

#include "game/playerb/PlayerBRig.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FakeFontProvider.h"
#include "engine/ui/Text.h"
#include "game/battle/IMonsterTarget.h"
#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/cards/CardSpell.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/save/ProfileSaveData.h"
#include "support/TestSupport.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace BattleCardsTesting
{

using namespace PlayerBTesting;
namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GameLogic::IMonsterTarget;

struct RecordedMessages final : Utils::Modules::IFloatingMessageService
{
    std::vector<std::string> Shown;
    void ShowFloatingMessage(const std::string& message) override { Shown.push_back(message); }
};

// Three potions: a heal of 10 health, a poison of half the hero's attack every two turns for three, and a
// healing kind without a value (it restores nothing).
inline const char* PotionRows = R"([
 {"id": 1, "level": 0, "chain_id": 1, "image_key": "t_heal", "potion_type": 1,
  "potion_info": "{\"attribute_type\":1,\"potion_value\":\"10\"}", "price": "8"},
 {"id": 2, "level": 0, "chain_id": 2, "image_key": "t_poison", "potion_type": 4,
  "potion_info": "{\"debuff_data\":{\"debuff_type\":10005,\"debuff_value\":\"0\",\"debuff_duration\":3,\"debuff_frequency\":2,\"debuff_chance\":100,\"damage_modifier\":0.5}}",
  "price": "12"},
 {"id": 3, "level": 0, "chain_id": 3, "image_key": "t_murky", "potion_type": 1, "price": "1"}
])";

// A monster with whole-number health that takes every hit as it comes, for watching what cards do to it.
class FakeMonster final : public IMonsterTarget
{
public:
    // One call as the card made it, with the damage still in its text form so that tests can
    // compare the exact string.
    struct Hit
    {
        std::string Damage;
        GlobalEnums::EffectType Effect;
        float Delay;
    };

    explicit FakeMonster(Engine::RectTransform& area, int hp = 100) : Hp(hp), _area(area) {}

    void ApplyHpChange(const std::string& damage, GlobalEnums::EffectType effectType, Engine::Vec2,
                       float delay) override
    {
        Hits.push_back({damage, effectType, delay});
        // Checked before the health drops, so the killing blow is not counted. With 10 health, a
        // first hit of 10 leaves the count at 0 and a second one raises it to 1.
        if (!IsAlive())
            ++HitsAfterDeath;
        // The cast drops any fraction, and health may fall below zero because nothing clamps it.
        Hp -= static_cast<int>(Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(damage));
    }
    void AddDebuff(const std::shared_ptr<const Storages::Datas::CardDebuffData>& debuffData) override
    {
        Debuffs.push_back(debuffData);
    }
    // A monster that ran away counts as not alive even with health left.
    bool IsAlive() const override { return Hp > 0 && !RanAway; }
    const Engine::RectTransform& HitArea() const override { return _area; }
    std::uint64_t Appearance() const override { return AppearanceSerial; }
    std::weak_ptr<const void> TargetLifetime() const override { return Lifetime; }

    // The pooled card comes back as another monster.
    void Reappear(int hp)
    {
        // The object stays the same and only the serial tells the new monster from the old, so a
        // card that noted the earlier number can see that its target is gone. Recorded hits and
        // debuffs are kept.
        Hp = hp;
        RanAway = false;
        ++AppearanceSerial;
    }

    int Hp;
    bool RanAway = false;
    int HitsAfterDeath = 0;
    std::uint64_t AppearanceSerial = 1;
    std::vector<Hit> Hits;
    std::vector<std::shared_ptr<const Storages::Datas::CardDebuffData>> Debuffs;
    // Handed out as a weak pointer, so it expires with the monster, or earlier if a test resets
    // it.
    std::shared_ptr<int> Lifetime = std::make_shared<int>(0);

private:
    Engine::RectTransform& _area;
};

// The real player services (vitals, perks, stats, debuffs, cards) with the given battle-card rows, and cards
// built from the game's own templates in a scene of their own.
class BattleCardsRig
{
public:
    static constexpr const char* PerkRows = R"([{"perk_type": 4, "perk_value": 20},
        {"perk_type": 6, "perk_value": 10}, {"perk_type": 8, "perk_value": 50}])";

    // Stats are 0 at level 0; at level 1 Stealth and Dexterity give 10 and Accuracy 5.
    static std::string StatRows()
    {
        return StatTableOf(
            [](int stat, int level)
            {
                // Level 0 gives nothing, so a test sees no stat bonus until it raises a level.
                if (level == 0)
                    return std::string("0");
                return std::string(stat == 3 ? "5" : "10");
            });
    }

    // The lambda uses Catalog, Libraries, Backgrounds and Messages, so these must stay declared
    // before Player.
    BattleCardsRig(TextTables tables, std::string cardTexts)
        : Player(Dir.Path(), WithDefaults(std::move(tables), std::move(cardTexts)),
                 [this](Engine::Container& ioc)
                 {
                     ioc.BindInstance(Catalog);
                     ioc.BindInstance(Libraries);
                     ioc.BindInstance(*Backgrounds);
                     ioc.BindInstance(Messages).As<Utils::Modules::IFloatingMessageService>();
                 })
    {
        Engine::Text::SetDefaultFontProvider(&Fonts);
        // The player rigs leave the interface texts unloaded; the cards read them.
        Player.Localization.Configure();
        // Tests compare against English texts, so the language is fixed before any card is built.
        Player.Localization.SetLanguageId("en_US");
        Player.LoadPlayer(true);
        Player.Vitals().Initialize();
        Area = &Scene.CreateObject("MonsterArea");
        Area->Transform().SetSizeDelta({288, 400});
        Table = &Scene.CreateObject("Table");
    }

    ~BattleCardsRig()
    {
        // The cards go first, while the localisation and the font provider they use are still
        // there. The default provider is then cleared because it points at a member of this rig.
        Scene.Clear();
        Player.Localization.Unload();
        Engine::Text::SetDefaultFontProvider(nullptr);
    }

    // A card of the kind from the game's template, injected and set up with the row.
    template <typename T>
    T& Card(Engine::GameObject& (*build)(Engine::GameObject&, Engine::AssetCatalog*), int cardId)
    {
        // The builder must be one that puts a T on the root, as the component is used without a
        // null check.
        Engine::GameObject& root = build(*Table, &Catalog);
        auto& card = *root.GetComponent<T>();
        card.Inject(Player.Ioc);
        // Injected first, then run through Player, so the card can be read as soon as this
        // returns. It belongs to the scene and stays valid until that is cleared.
        Player.Run(card.Initialize(cardId, nullptr));
        return card;
    }
    Cards::CardMemory& Memory(int cardId)
    {
        return Card<Cards::CardMemory>(&Cards::BattleCardTemplates::BuildMemory, cardId);
    }

    std::string Current(PlayerAttributeType type) { return Player.Vitals().GetAttributeCurMax(type).first; }

    void SetStatLevel(PlayerStatType stat, int level)
    {
        // Writes to the save and sends no signal. A stat that has no saved entry is left out
        // silently.
        for (auto& saved : *Player.Save().StatsSaveDatas)
            if (saved.StatType == stat)
                saved.Level = level;
    }

    // Replaces the perk in the first slot; other slots are untouched.
    void SetPerk(PlayerPerkType perk) { Player.Save().PerkSaveData->FirstPerk->PerkType = perk; }

    // A missing widget reads as empty text, and below as hidden, so a test fails on the comparison
    // instead of crashing.
    static std::string Text(const Engine::Text* text) { return text ? text->GetText() : std::string(); }
    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }

    TestSupport::TempDir Dir;
    TestSupport::FakeFontProvider Fonts;
    Engine::AssetCatalog Catalog;
    Libraries::LibrariesData Libraries;
    std::optional<Libraries::CardBackgroundsLibrary> Backgrounds{std::in_place, Catalog, Libraries};
    RecordedMessages Messages;
    PlayerBRig Player;
    Engine::Scene Scene;
    Engine::GameObject* Area = nullptr;
    Engine::GameObject* Table = nullptr;

private:
    static TextTables WithDefaults(TextTables tables, std::string cardTexts)
    {
        // An entry already given by the test wins, because try_emplace leaves existing keys alone:
        // a test with its own stats table keeps it. This function uses no member, so it can run
        // while Player is still being constructed.
        tables.try_emplace("Configs/PlayerPerks", PerkRows);
        tables.try_emplace("Configs/PlayerStats", StatRows());
        // These texts come from the shipped tables, so expected strings in tests follow the real
        // wording.
        for (const char* name : {"Localization", "Localization_CardsMonsters", "Localization_CardsArmor",
                                 "Localization_CardsWeapons"})
            tables.try_emplace(std::string("Configs/") + name, TestSupport::ShippedTable(name));
        tables.try_emplace("Configs/Localization_CardsOther", std::move(cardTexts));
        return tables;
    }
};

} // namespace BattleCardsTesting
