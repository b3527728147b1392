/*
 * Checks how the effects manager picks, makes and reuses instances, which sounds go with an
 * effect, and how flying icons run. The tests share EffectsRig, whose manager is made and injected
 * on the first call of Manager, so sounds, cards and weapons have to be bound before that call.
 * SoundRig adds a silent audio module, ArmedRig a player with an equipped weapon, and FlightRig a
 * pool of icons. Templates are mostly StayingEffect objects, which stay on until a test hides
 * them, so the test decides when an instance is idle.
 */
#include "EffectsRig.h"

#include "engine/audio/MusicSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/battle/effects/FlyingParticleAnimationCurved.h"
#include "game/battle/effects/UIFlyingParticle.h"
#include "game/data/CardsConfigStorage.h"
#include "game/foundation/modules/AudioLibrary.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/IAudioSettings.h"
#include "game/player/saveload/IPlayerCardsSaveDataHolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace EffectsTesting;
using Cindervault::GlobalEnums::CardWeaponSubtype;
using Cindervault::GlobalEnums::ResourceType;
using Cindervault::Utils::Modules::AudioTypeSound;

namespace
{

TEST(EffectsManagerTest, QuickShowsMakeNewInstancesAndALaterOneReusesTheFirstIdle)
{
    EffectsRig rig;
    rig.AddTemplate(EffectType::MovingText);
    auto& manager = rig.Manager();
    // The three shows come in one frame and none of the effects goes off by itself, so no instance
    // is idle and each call has to make one. The third is placed at 10 * 2 = 20.
    for (int i = 0; i < 3; ++i)
        manager.ShowEffect({10.0f * i, 0}, EffectType::MovingText);
    ASSERT_EQ(manager.SpawnedEffects(EffectType::MovingText).size(), 3u);
    EXPECT_FLOAT_EQ(rig.Spawned(EffectType::MovingText, 2)->Transform().WorldPosition().X, 20);
    EXPECT_FALSE(manager.IsShowInProgress(EffectType::MovingText));

    // Hidden in the reverse of creation order, so that reusing instance 1 first shows that
    // creation order counts, not the order in which they became idle.
    rig.Spawned(EffectType::MovingText, 2)->Hide();
    rig.Spawned(EffectType::MovingText, 1)->Hide();
    manager.ShowEffect({50, 5}, EffectType::MovingText);
    EXPECT_EQ(rig.Spawned(EffectType::MovingText, 1)->Shows, 2) << "the first idle one in creation order";
    EXPECT_FLOAT_EQ(rig.Spawned(EffectType::MovingText, 1)->Transform().WorldPosition().X, 50);
    EXPECT_TRUE(manager.IsShowInProgress(EffectType::MovingText)) << "a reuse holds its type for a frame";

    // Instance 2 is idle, yet the type is still held by the reuse just made, so this show is put
    // off: its count stays at 1 until frames have run. The total of three at the end shows that
    // waiting did not make a fourth.
    manager.ShowEffect({60, 5}, EffectType::MovingText);
    EXPECT_EQ(rig.Spawned(EffectType::MovingText, 2)->Shows, 1) << "the next one waits";
    rig.Frames.Frames(2);
    EXPECT_EQ(rig.Spawned(EffectType::MovingText, 2)->Shows, 2);
    EXPECT_EQ(manager.SpawnedEffects(EffectType::MovingText).size(), 3u);
}

TEST(EffectsManagerTest, ATypeWithoutATemplateIsLoggedAndNeverBlocksTheNextShow)
{
    EffectsRig rig;
    rig.AddTemplate(EffectType::MonsterBuff);
    auto& manager = rig.Manager();
    Engine::LogCapture log;
    manager.ShowEffect({0, 0}, EffectType::HitBow);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No appropriate effect prefab with type HitBow"));
    EXPECT_FALSE(manager.IsShowInProgress(EffectType::HitBow));
    // Without clearing, the message of the first call would satisfy the check after the second
    // one.
    log.Clear();
    manager.ShowEffect({0, 0}, EffectType::HitBow);
    EXPECT_TRUE(log.Contains("No appropriate effect prefab with type HitBow")) << "tried again at once";
    EXPECT_TRUE(manager.SpawnedEffects(EffectType::HitBow).empty());

    manager.ShowEffect({0, 0}, EffectType::MonsterBuff);
    EXPECT_EQ(manager.SpawnedEffects(EffectType::MonsterBuff).size(), 1u) << "other types go on";
}

TEST(EffectsManagerTest, ATargetWithoutASpotShowsNothingWarnsOnceAndStillRunsTheActions)
{
    EffectsRig rig;
    rig.AddTemplate(EffectType::MovingText);
    auto& manager = rig.Manager();
    Engine::LogCapture log;
    EXPECT_FALSE(manager.ShowEffectAtTarget(AnimationTargetType::TopPanelPlayerIcon, EffectType::MovingText));
    EXPECT_FALSE(manager.ShowEffectAtTarget(AnimationTargetType::TopPanelPlayerIcon, EffectType::MovingText));
    int landed = 0, done = 0;
    // No frame is run and no icon pool was set up: with no spot to fly to, the three icon actions
    // and the final action must run within the call itself, so whatever waits on them, such as a
    // counter, is not left hanging.
    manager.ShowFlyingParticleToTarget(
        ResourceType::Gold, 3, {0, 0}, AnimationTargetType::GoldBar, 0, [&] { ++landed; }, [&] { ++done; });
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(manager.SpawnedEffects(EffectType::MovingText).empty());
    // Three requests failed but only two target types were involved: TopPanelPlayerIcon was asked
    // for twice and GoldBar once.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u) << "once per target type";

    auto& spot = rig.Scene.CreateObject("icon");
    spot.Transform().SetLocalPosition({200, 300});
    // Injecting the target from the rig's container is what makes it known, so the same request
    // that failed above now succeeds. The offset is added to the spot: 300 + 35 gives 335.
    spot.AddComponent<AnimationTarget>(AnimationTargetType::TopPanelPlayerIcon).Inject(rig.Container);
    EXPECT_TRUE(manager.ShowEffectAtTarget(AnimationTargetType::TopPanelPlayerIcon, EffectType::MovingText,
                                           nullptr, {0, 35}));
    const Engine::Vec2 at = rig.Spawned(EffectType::MovingText, 0)->Transform().WorldPosition();
    EXPECT_FLOAT_EQ(at.X, 200);
    EXPECT_FLOAT_EQ(at.Y, 335);
}

// The effects' sounds on a silent backend; each sound type has its own volume, so a voice tells its type.
struct SoundRig
{
    // Both switches are on, so an empty list of played sounds can't come from muted settings.
    class Switches final : public Cindervault::Utils::Modules::IAudioSettings
    {
    public:
        bool IsMusicOn() const override { return true; }
        bool IsSoundOn() const override { return true; }
    };

    // Has to be built before the test first calls Manager, because the manager is injected at that
    // moment and the audio module must already be in the container.
    explicit SoundRig(EffectsRig& rig)
    {
        // The position in this list fixes the volume, from 0.1 for Explosion to 0.5 for HitSword.
        // Played reads volumes back through a list of its own, so both must keep the same entries
        // in the same order.
        const AudioTypeSound types[] = {AudioTypeSound::Explosion, AudioTypeSound::Heal,
                                        AudioTypeSound::HitMace, AudioTypeSound::HitHammer,
                                        AudioTypeSound::HitSword};
        for (size_t i = 0; i < std::size(types); ++i)
        {
            const auto file = dir.Path() / (Cindervault::GlobalEnums::ToString(types[i]) + ".wav");
            // The stream is a temporary and closes at the end of this statement, so the file is
            // complete before its path goes to LoadSound.
            std::ofstream(file) << "clip";
            library.AddSound({types[i], {{backend.LoadSound(file), VolumeOf(i), 1}}});
        }
        rig.Container.BindInstance<Cindervault::Utils::Modules::IAudioSettings>(switches);
        module = rig.Container.Instantiate<Cindervault::Utils::Modules::AudioModule>(library, music, pool);
        module->Initialize();
        rig.Container.BindInstance(*module);
    }

    static float VolumeOf(size_t index) { return 0.1f * static_cast<float>(index + 1); }

    // The sound types played so far, in order.
    std::vector<AudioTypeSound> Played()
    {
        const AudioTypeSound types[] = {AudioTypeSound::Explosion, AudioTypeSound::Heal,
                                        AudioTypeSound::HitMace, AudioTypeSound::HitHammer,
                                        AudioTypeSound::HitSword};
        std::vector<AudioTypeSound> played;
        // Looks at the first eight voices by number and reports those still playing. Volumes lie
        // 0.1 apart and the tolerance is 0.0001, so a voice matches one type at most; a voice at
        // 0.3, for example, is HitMace. Sounds outside the list, such as HitBow, are not reported.
        for (Engine::VoiceId voice = 1; voice <= 8; ++voice)
            for (size_t i = 0; i < std::size(types); ++i)
                if (backend.IsSoundPlaying(voice) &&
                    std::abs(backend.SoundVolume(voice) - VolumeOf(i)) < 1e-4f)
                    played.push_back(types[i]);
        return played;
    }

    TestSupport::TempDir dir;
    // Declared before the source and the pool, which take it in their initialisers, while the
    // module comes last and is destroyed before everything it was given.
    Engine::NullAudioBackend backend;
    Engine::MusicSource music{backend};
    Engine::SoundSourcePool pool{backend};
    Cindervault::Utils::Modules::AudioLibrary library;
    Switches switches;
    std::unique_ptr<Cindervault::Utils::Modules::AudioModule> module;
};

TEST(EffectsManagerTest, AFireballExplodesAndAHealPotionSoundsAHeal)
{
    struct Case
    {
        EffectType type;
        std::vector<AudioTypeSound> sounds;
    };
    const Case cases[] = {
        {EffectType::SpellFireball, {AudioTypeSound::Explosion}},
        {EffectType::PotionHeal, {AudioTypeSound::Heal}},
        {EffectType::PotionMana, {}},
        {EffectType::Fireball, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Cindervault::GlobalEnums::ToString(c.type));
        EffectsRig rig;
        SoundRig sound(rig);
        rig.AddTemplate(c.type);
        rig.Manager().ShowEffect({0, 0}, c.type);
        // Read straight after the show with no frame run, so the sound must start within
        // ShowEffect.
        EXPECT_EQ(sound.Played(), c.sounds);
    }
}

TEST(EffectsManagerTest, EachWeaponKindHasItsHitAndSound)
{
    struct Row
    {
        CardWeaponSubtype subtype;
        EffectType effect;
        AudioTypeSound sound;
    };
    // Not one to one: Axe borrows both effect and sound from Sword, while Mace borrows only the
    // hammer's effect and keeps its own sound. The cast 42 takes the fallback, which gives the
    // same pair as None.
    const Row rows[] = {
        {CardWeaponSubtype::Sword, EffectType::HitSword, AudioTypeSound::HitSword},
        {CardWeaponSubtype::Bow, EffectType::HitBow, AudioTypeSound::HitBow},
        {CardWeaponSubtype::Staff, EffectType::HitStaff, AudioTypeSound::HitStaff},
        {CardWeaponSubtype::Hammer, EffectType::HitHammer, AudioTypeSound::HitHammer},
        {CardWeaponSubtype::Mace, EffectType::HitHammer, AudioTypeSound::HitMace},
        {CardWeaponSubtype::Axe, EffectType::HitSword, AudioTypeSound::HitSword},
        {CardWeaponSubtype::None, EffectType::HitNone, AudioTypeSound::None},
        {static_cast<CardWeaponSubtype>(42), EffectType::HitNone, AudioTypeSound::None},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.subtype));
        EXPECT_EQ(EffectsManager::GetEffectByWeaponSubtype(row.subtype), row.effect);
        EXPECT_EQ(EffectsManager::GetSoundByWeaponSubtype(row.subtype), row.sound);
    }
}

// A hero whose right hand holds the weapon row of the id (none for -1), over a one-row weapon table.
struct ArmedRig
{
    explicit ArmedRig(int weaponId)
    {
        // The source is static and outlives this object, so it is set before Configure reads the
        // tables and cleared again in the destructor. Paths with Cards_Weapons get the single row
        // with id 7, and other paths get an empty table.
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path) -> std::string
            {
                if (path.find("Cards_Weapons") != std::string::npos)
                    return R"([{"id": 7, "level": 1, "chain_id": 1, "image_key": "mace", "atk": "5",
                                "subtype": 5, "hand_type": 1}])";
                return "[]";
            });
        Cards.Configure();
        auto record = Cindervault::SaveLoadLogic::PlayerCardsSaveData::CreateNew(1, 1, 1);
        record.EquipmentSaveData = std::make_shared<Cindervault::SaveLoadLogic::EquipmentSaveData>();
        // For -1 the equipment record exists but its right hand stays null, which is the unarmed
        // case.
        if (weaponId >= 0)
            record.EquipmentSaveData->RightHandWeapon =
                std::make_shared<Cindervault::SaveLoadLogic::WeaponCardSaveData>(
                    Cindervault::GlobalEnums::DirectionType::Right,
                    Cindervault::GlobalEnums::CardType::Weapon, weaponId,
                    Cindervault::GlobalEnums::CardHandType::OneHanded);
        Player.Record = std::move(record);
        Rig.Container.BindInstance(Cards);
        Rig.Container.BindInstance<Cindervault::SaveLoadLogic::IPlayerCardsSaveDataHolder>(Player);
    }
    ~ArmedRig()
    {
        // Without this, later tests in the same process would read cards and tables from this rig.
        Cards.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    EffectsRig Rig;
    Cindervault::Storages::CardsConfigStorage Cards;
    struct Holder final : Cindervault::SaveLoadLogic::IPlayerCardsSaveDataHolder
    {
        const Cindervault::SaveLoadLogic::PlayerCardsSaveData* GetPlayerCardsSaveData() const override
        {
            return &Record;
        }
        Cindervault::SaveLoadLogic::PlayerCardsSaveData Record;
    } Player;
};

TEST(EffectsManagerTest, HitsFollowTheEquippedWeaponUnlessOverridden)
{
    struct Case
    {
        const char* name;
        int weaponId;
        bool overridden;
        EffectType shown;
        std::vector<AudioTypeSound> sounds;
    };
    const Case cases[] = {
        {"no weapon: the bare hit, silent", -1, false, EffectType::HitNone, {}},
        {"a mace: the hammer's hit with the mace's sound",
         7,
         false,
         EffectType::HitHammer,
         {AudioTypeSound::HitMace}},
        {"the override wins over the mace", 7, true, EffectType::HitSword, {AudioTypeSound::HitSword}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArmedRig armed(c.weaponId);
        SoundRig sound(armed.Rig);
        // All three possible hits get a template, so a wrong choice would spawn an instance of
        // another type and leave the expected type with none.
        for (EffectType type : {EffectType::HitNone, EffectType::HitHammer, EffectType::HitSword})
            armed.Rig.AddTemplate(type);
        auto& manager = armed.Rig.Manager();
        manager._isHitOverride = c.overridden;
        // Set in every case, though only the flag makes it count: the first two cases show that it
        // is ignored while the flag is off. Axe leads to the sword's hit, which can't be confused
        // with the mace's hammer hit.
        manager._overrideSubtype = CardWeaponSubtype::Axe;
        manager.ShowHitEffectByWeapon({0, 0});
        EXPECT_EQ(manager.SpawnedEffects(c.shown).size(), 1u);
        EXPECT_EQ(sound.Played(), c.sounds);
    }
}

// Flying icons from a pool of image objects on the curved flight with its defaults.
struct FlightRig
{
    FlightRig()
    {
        // The lambda copies the shared pointer, so all icons use one animation object. Animation
        // is declared further down but is ready here, since members are initialised before the
        // constructor's body runs.
        Rig.Manager().InitParticlesPool(
            [animation = Animation](Engine::GameObject& parent) -> Engine::GameObject&
            {
                auto& object = parent.CreateChild("particle");
                auto& image = object.AddComponent<Engine::Image>();
                object.AddComponent<UIFlyingParticle>(&image, animation);
                return object;
            });
    }

    // Collects icons among the manager's direct children, whether they are flying or idle in the
    // pool, so the list can be longer than the number in flight.
    std::vector<UIFlyingParticle*> Icons()
    {
        std::vector<UIFlyingParticle*> icons;
        for (const auto& child : Rig.Manager().Object().Children())
            if (auto* icon = child->GetComponent<UIFlyingParticle>())
                icons.push_back(icon);
        return icons;
    }

    EffectsRig Rig;
    std::shared_ptr<FlyingParticleAnimationCurved> Animation =
        std::make_shared<FlyingParticleAnimationCurved>();
};

TEST(EffectsManagerTest, FlyingIconsEachRunTheirActionAndTheManagersOnceAllHaveLanded)
{
    // With 0 no icon ever lands, yet the manager's action must still run once; otherwise a caller
    // waiting for it would never go on.
    for (int amount : {0, 3})
    {
        SCOPED_TRACE(amount);
        FlightRig flight;
        Engine::Random::Seed(5);
        // landedAtAll copies the count at the moment the manager's action runs, which proves the
        // order and not just the totals; -1 would mean that it never ran.
        int landed = 0, allLanded = 0, landedAtAll = -1;
        ParticleAnimationInfo info;
        info.StartPosition = {100, 1000};
        info.DestinationPosition = {500, 100};
        info.CompleteAction = [&] { ++landed; };
        flight.Rig.Manager().ShowFlyingParticle(ResourceType::Gold, amount, info,
                                                [&]
                                                {
                                                    ++allLanded;
                                                    landedAtAll = landed;
                                                });
        flight.Rig.Frames.RunFor(1.2);
        EXPECT_EQ(landed, amount);
        EXPECT_EQ(allLanded, 1);
        EXPECT_EQ(landedAtAll, amount) << "after every icon's own action";
        for (auto* icon : flight.Icons())
            EXPECT_FALSE(icon->Object().ActiveSelf()) << "back in the pool";
        EXPECT_EQ(flight.Rig.Manager().ParticlesPool().EnabledElementsCount(), 0);
    }
}

TEST(EffectsManagerTest, TheCurvedFlightGrowsShrinksAndLandsOnItsDefaultTimes)
{
    FlightRig flight;
    const double interval = 0.5;
    bool landed = false;
    ParticleAnimationInfo info;
    info.StartPosition = {100, 1000};
    info.DestinationPosition = {500, 100};
    info.Interval = static_cast<float>(interval);
    info.CompleteAction = [&] { landed = true; };
    flight.Rig.Manager().ShowFlyingParticle(ResourceType::Crystals, 1, info);
    ASSERT_EQ(flight.Icons().size() >= 1, true);
    // Bound once and read at every moment below; the assertion before it keeps front from being
    // called on an empty list.
    Engine::RectTransform& icon = flight.Icons().front()->Transform();

    struct Moment
    {
        double at; // seconds after the interval
        float scale;
        bool landed;
    };
    // Times count from the end of the interval, so 0.98 is 1.48 on the clock. The icon has grown
    // to 1.5 by 0.6, still has that size at 0.7, and is down to 0.5 just before landing, which
    // falls between 0.98 and 1.05. The scale tolerance of 0.12 is well below the steps of 0.5 and
    // 1 between the stages.
    const Moment moments[] = {
        {0.05, 1.0f, false}, {0.6, 1.5f, false}, {0.7, 1.5f, false}, {0.98, 0.5f, false}, {1.05, 0.5f, true},
    };
    for (const Moment& m : moments)
    {
        SCOPED_TRACE(m.at);
        flight.Rig.Frames.RunUntil(interval + m.at);
        EXPECT_NEAR(icon.LocalScale().X, m.scale, 0.12f);
        EXPECT_EQ(landed, m.landed);
    }
    EXPECT_NEAR(icon.WorldPosition().X, 500, 0.5f);
    EXPECT_NEAR(icon.WorldPosition().Y, 100, 0.5f);
}

} // namespace
