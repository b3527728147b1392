/*
 * Checks the player window as a whole: the experience bar, the weapon and armor tabs, the popup
 * over a worn item, the way to the perks and back, and its place among the other windows. Start
 * builds a rig with shipped tables, a drag manager and a backpack that merely records requests;
 * Wear then writes equipment into the save, and Open shows the window. In that order the slots
 * find the equipment when the window is set up. The helpers walk from the window to its tabs,
 * slots and popup faces, so the tests can tap real buttons.
 */
#include "../hud/HudRig.h"

#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/data/libraries/ArmorImagesLibrary.h"
#include "game/data/libraries/WeaponImagesLibrary.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiSceneSettings.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/windows/PlayerPerksWindow.h"
#include "game/windows/PlayerWindow.h"
#include "game/windows/PlayerWindowPopupController.h"
#include "game/windows/PlayerWindowPopupState.h"
#include "game/windows/PlayerWindowTab.h"
#include "game/windows/PlayerWindowTabController.h"
#include "game/windows/PlayerWindowTabItemArmor.h"
#include "game/windows/PlayerWindowTabItemWeapon.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::CardBodyType;
using Cindervault::GlobalEnums::CardHandType;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DirectionType;
using Cindervault::GlobalEnums::DropZoneType;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::WindowType;
namespace Save = Cindervault::SaveLoadLogic;
namespace Zones = Cindervault::GameLogic;

// The backpack as the slots see it: it counts what it is asked to hold and holds nothing.
struct RecordingBackpack final : Zones::DropZoneController
{
    using DropZoneController::DropZoneController;
    // Notes the request and finishes with a null card, so an unequip can be checked by its type
    // and id without a card being built.
    Engine::Task<Cindervault::GameLogic::Cards::CardBase*> SpawnCard(CardType type, int id) override
    {
        Spawned.emplace_back(type, id);
        co_return nullptr;
    }
    // Kept in the order of the requests, so a test can compare the whole list and notice a card
    // that was asked for twice.
    std::vector<std::pair<CardType, int>> Spawned;
};

constexpr int TwoHandedId = 1020; // the grave greatsword, level 1
constexpr int HeadArmorId = 1000; // the scavenger's hood, level 1

class PlayerWindowTest : public ::testing::Test
{
protected:
    // A backpackRoom of 0 gives a backpack that is full from the start. The level and experience
    // reach the save before the rig is built from it.
    void Start(int backpackRoom = 5, int level = 1, int experience = 3)
    {
        // Lets go of an earlier rig before a new one is made, so the two never exist side by side.
        Hud.reset();
        WindowRig::Options options;
        options.ShippedTables = true;
        // Replaces the shipped level table with the tests' own, so the bar's expected numbers do
        // not move with the game's balance.
        options.Tables["PlayerProfileLevel"] = LevelTable;
        auto save = Save::ProfileSaveData::CreateNew("en_US");
        save.PlayerName = "Ember";
        save.PlayerLevel = level;
        save.ExpAmount = experience;
        save.PlayerClass = Cindervault::GlobalEnums::PlayerClassType::Knight;
        options.Profile = std::move(save);
        Hud = std::make_unique<HudRig>(std::move(options));
        BindPictures();
        WindowRig& rig = *Hud->Rig;
        Engine::Container& ioc = rig.Ioc();
        Engine::GameObject& managerObject = rig.App->GetScene().CreateObject("DragAndDrop");
        Engine::GameObject& idle = managerObject.CreateChild("Idle");
        // The drag manager needs a placeholder object when it is created, so that is made first,
        // under a child it can rest in.
        auto& placeholder =
            idle.CreateChild("Placeholder").AddComponent<Zones::DraggableCardPlaceholder>(&idle, nullptr);
        auto& manager = managerObject.AddComponent<Zones::DragAndDropManager>(&placeholder);
        // The manager goes into the container before the backpack is injected from it.
        ioc.BindInstance(manager);
        manager.Inject(ioc);
        Zones::DropZoneController::Settings settings;
        settings.DropZoneType = DropZoneType::Backpack;
        settings.MaxCardsAmount = backpackRoom;
        settings.SupportedCardTypes = {CardType::Weapon, CardType::Armor};
        // The table layer's scene owns the backpack, and the fixture keeps a plain pointer to it.
        // That pointer is good for as long as this rig lives, and Start sets it anew.
        Backpack = &Zones::DropZoneTemplate::Build<RecordingBackpack>(
            *rig.Ui.TableLayer, Zones::DropZoneLayout{"Backpack", {}}, settings);
        Backpack->Inject(ioc);
    }

    // The item pictures, so the sheet shows what is worn.
    void BindPictures()
    {
        WindowRig& rig = *Hud->Rig;
        Cindervault::Libraries::LibrariesData libraries;
        libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                           std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
        // The libraries are members and not locals because the container is handed the objects
        // themselves, which therefore have to outlive the windows that use them.
        Weapons =
            std::make_unique<Cindervault::Libraries::WeaponImagesLibrary>(rig.App->Catalog(), libraries);
        Armors = std::make_unique<Cindervault::Libraries::ArmorImagesLibrary>(rig.App->Catalog(), libraries);
        rig.Ioc().BindInstance(*Weapons);
        rig.Ioc().BindInstance(*Armors);
    }

    // An id of 0 leaves that place empty. Call it after the rig exists and before Open.
    void Wear(int weaponId, int headId)
    {
        auto& equipment = Hud->Rig->Cards.GetEquipmentSaveData();
        if (weaponId)
        {
            // One shared record goes into both hands, because a two-handed weapon is a single
            // card. Two separate records would look like two weapons.
            auto weapon = std::make_shared<Save::WeaponCardSaveData>(DirectionType::Right, CardType::Weapon,
                                                                     weaponId, CardHandType::TwoHanded);
            equipment.RightHandWeapon = weapon;
            equipment.LeftHandWeapon = weapon;
        }
        if (headId)
            equipment.ArmorSaveDatas.push_back(
                std::make_shared<Save::ArmorCardSaveData>(CardType::Armor, headId, CardBodyType::Head));
    }

    UI::PlayerWindow& Open() { return Rig().Show<UI::PlayerWindow>(WindowType::PlayerWindow, nullptr, true); }
    UI::PlayerWindowTabController& Tabs(UI::PlayerWindow& window) { return *window.GetParts().TabController; }
    // Picks a slot by its position in the tab: among the weapons 0 is the right hand and 1 the
    // left, and in the armor tab 0 is the head. An index out of range throws instead of reading
    // past the end.
    UI::PlayerWindowTabItemBase& Slot(UI::PlayerWindow& window, bool armor, int index)
    {
        auto& tabs = Tabs(window).GetParts();
        UI::PlayerWindowTab& tab = armor ? *tabs.ArmorTab : *tabs.WeaponsTab;
        return *tab.TabItems().at(index);
    }
    UI::PlayerWindowPopupController& Popup(UI::PlayerWindow& window)
    {
        return *Tabs(window).GetParts().Popup;
    }
    // Finds the popup's face for a card type. It returns a reference and so cannot report a
    // missing face with null; it throws, which fails the test.
    const UI::PlayerWindowPopupState& Face(UI::PlayerWindow& window, CardType type)
    {
        for (const auto& state : Popup(window).GetParts().States)
            if (state->FaceCardType() == type)
                return *state;
        throw std::runtime_error("no face");
    }
    // Looks at the face's content and not at the popup, since the popup can be open with no face
    // showing.
    bool Shown(const UI::PlayerWindowPopupState& face) { return face.GetParts().Content->ActiveSelf(); }
    WindowRig& Rig() { return *Hud->Rig; }

    // Null until Start has run; the picture test builds its rig without Start and must not use it.
    RecordingBackpack* Backpack = nullptr;
    std::unique_ptr<Cindervault::Libraries::WeaponImagesLibrary> Weapons;
    std::unique_ptr<Cindervault::Libraries::ArmorImagesLibrary> Armors;
    // Declared after the libraries, so that it is destroyed before them and no window outlives its
    // pictures.
    std::unique_ptr<HudRig> Hud;
};

TEST_F(PlayerWindowTest, TheExperienceBarIsTheShareOfTheCurrentLevel)
{
    struct Case
    {
        int Level, Experience, PreviousExp, LevelExp;
        float Share;
        const char* Text;
    };
    // The share is the part of the current level that is done: (150 - 100) / (300 - 100) = 0.25,
    // while the text keeps the raw totals. The last two cases are odd tables. With 0, 50 and 10
    // the plain formula would give 1.25, but the bar stays at 0; with 60 three times the span is
    // zero, and the bar is full instead of dividing by it.
    for (const Case c : {Case{1, 30, 0, 100, 0.3f, "30/100"}, Case{2, 150, 100, 300, 0.25f, "150/300"},
                         Case{1, 0, 50, 10, 0, "0/10"}, Case{3, 60, 60, 60, 1, "60/60"}})
    {
        const auto [share, text] =
            UI::PlayerWindow::ExpProgressOf(c.Level, c.Experience, c.PreviousExp, c.LevelExp);
        EXPECT_FLOAT_EQ(share, c.Share) << c.Text;
        EXPECT_EQ(text, c.Text);
    }
    // The same rule through the real window: (20 - 10) / (30 - 10) = 0.5.
    Start(5, 2, 20);
    auto& window = Open();
    EXPECT_FLOAT_EQ(window.ExpProgress(), 0.5f) << "level 2 runs from 10 to 30";
    EXPECT_EQ(window.GetParts().ExpProgressText->GetText(), "20/30");
    EXPECT_EQ(window.GetParts().PlayerName->GetText(), "Ember");
    EXPECT_EQ(window.GetParts().LevelText->GetText(), "2");
    // Compared with the text service and not with a literal, because this name comes from the
    // shipped tables.
    EXPECT_EQ(window.GetParts().ClassName->GetText(), Rig().Texts.GetText("player_class_type_knight"));
}

TEST_F(PlayerWindowTest, ATwoHandedWeaponFillsBothHandsAndComesOffAsOneCard)
{
    Start();
    Wear(TwoHandedId, 0);
    auto& window = Open();
    Rig().Frames(2);
    EXPECT_EQ(Tabs(window).CurrentTab(), Tabs(window).GetParts().WeaponsTab.Get()) << "opens on the weapons";
    for (int hand : {0, 1})
        EXPECT_TRUE(Slot(window, false, hand).GetParts().EnabledState->ActiveSelf()) << hand;
    // Both slots show the same weapon, so the hand side is what tells them apart.
    EXPECT_EQ(Slot(window, false, 0).HandSide(), DirectionType::Right);
    EXPECT_EQ(Slot(window, false, 1).HandSide(), DirectionType::Left);

    // The left hand is tapped on purpose: it has to open the same weapon face as the right one
    // would.
    Rig().Tap(Slot(window, false, 1).GetParts().Button.Get());
    ASSERT_TRUE(Popup(window).IsOpen());
    const auto& face = Face(window, CardType::Weapon);
    EXPECT_TRUE(Shown(face));
    EXPECT_FALSE(Shown(Face(window, CardType::Armor)));
    EXPECT_EQ(face.GetParts().ItemName->GetText(), Rig().Texts.GetText("weapon_grave_greatsword_title"));
    EXPECT_EQ(face.GetParts().Power->GetText(), "+11.5");
    EXPECT_EQ(face.GetParts().Kind->GetText(), Rig().Texts.GetText("card_hand_type_two_handed"));

    // Unequipping asks the backpack for a card, which is a task, so a few frames pass before the
    // result is read.
    Rig().Tap(face.GetParts().UnequipButton.Get());
    Rig().Frames(2);
    EXPECT_FALSE(Popup(window).IsOpen());
    // One request although two slots were emptied; a second entry would mean the weapon had been
    // doubled.
    EXPECT_EQ(Backpack->Spawned, (std::vector<std::pair<CardType, int>>{{CardType::Weapon, TwoHandedId}}));
    const auto& equipment = Rig().Cards.GetEquipmentSaveData();
    EXPECT_FALSE(equipment.RightHandWeapon || equipment.LeftHandWeapon);
    for (int hand : {0, 1})
        EXPECT_TRUE(Slot(window, false, hand).GetParts().DisabledState->ActiveSelf()) << "both hands empty";
}

TEST_F(PlayerWindowTest, WithAFullBackpackNothingComesOff)
{
    // No room at all, so the first card is already one too many.
    Start(0);
    Wear(TwoHandedId, 0);
    auto& window = Open();
    Rig().Frames(2);
    Rig().Tap(Slot(window, false, 0).GetParts().Button.Get());
    Rig().Tap(Face(window, CardType::Weapon).GetParts().UnequipButton.Get());
    // The refusal has to come before anything is changed: the player gets a message, no card is
    // requested, and the weapon stays in the hand.
    EXPECT_EQ(Rig().Messages.Shown.back(), Rig().Texts.GetText("floating_message_backpack_full"));
    EXPECT_TRUE(Backpack->Spawned.empty());
    EXPECT_TRUE(Rig().Cards.GetEquipmentSaveData().RightHandWeapon);
}

TEST_F(PlayerWindowTest, ThePopupTogglesOnTheSameSlotClosesOnADragAndShowsNoFaceForAnEmptySlot)
{
    Start();
    Wear(0, HeadArmorId);
    auto& window = Open();
    // The armor slots are on the other tab, and the switch needs some rig time before its buttons
    // can be used.
    Rig().Tap(Tabs(window).GetParts().ArmorTab->GetParts().TabButton.Get());
    Rig().RunFor(1);
    ASSERT_EQ(Tabs(window).CurrentTab(), Tabs(window).GetParts().ArmorTab.Get());
    // Kept for the whole test, since the slot object stays the same while its contents change.
    auto& head = Slot(window, true, 0);
    ASSERT_EQ(head.ItemBodyType(), CardBodyType::Head);
    EXPECT_TRUE(head.GetParts().EnabledState->ActiveSelf());

    Rig().Tap(head.GetParts().Button.Get());
    EXPECT_TRUE(Popup(window).IsOpen());
    EXPECT_EQ(Face(window, CardType::Armor).GetParts().Hp->GetText(), "+4");
    Rig().Tap(head.GetParts().Button.Get());
    EXPECT_FALSE(Popup(window).IsOpen()) << "a second tap closes it";

    Rig().Tap(head.GetParts().Button.Get());
    // The signal carries no card, so closing the popup cannot depend on which card is being
    // dragged.
    Rig().Bus.Fire(Cindervault::GameEvents::CardBeginDragSignal(nullptr));
    EXPECT_FALSE(Popup(window).IsOpen()) << "any drag closes it";

    // An empty slot still opens the popup, but neither face has anything to show.
    Rig().Tap(Slot(window, true, 1).GetParts().Button.Get());
    EXPECT_TRUE(Popup(window).IsOpen());
    EXPECT_FALSE(Shown(Face(window, CardType::Armor)));
    EXPECT_FALSE(Shown(Face(window, CardType::Weapon)));

    // The popup is still open for the empty slot. Tapping a different slot moves it to that one;
    // closing is for a second tap on the same slot.
    Rig().Tap(head.GetParts().Button.Get());
    Rig().Tap(Face(window, CardType::Armor).GetParts().DiscardButton.Get());
    Rig().Frames(2);
    // Accepts either way of storing an empty place: no entry in the list, or an entry that is
    // null.
    EXPECT_TRUE(Rig().Cards.GetEquipmentSaveData().ArmorSaveDatas.empty() ||
                !Rig().Cards.GetEquipmentSaveData().ArmorSaveDatas.front());
    EXPECT_TRUE(Backpack->Spawned.empty()) << "discarding refunds nothing";
    EXPECT_TRUE(head.GetParts().DisabledState->ActiveSelf());
    EXPECT_TRUE(head.GetParts().DisabledState->Children().front()->ActiveSelf()) << "the head's empty look";
}

// Perks and back: the sheet comes back on its weapons tab with the inventory above it, and the hero's
// strip shows only once the sheet itself closes.
TEST_F(PlayerWindowTest, TheRoundTripToThePerksBringsTheSheetBack)
{
    Start();
    auto& window = Open();
    // Leaves the weapons tab first, so that finding it current after the return shows the tab was
    // reset and not simply left alone.
    Rig().Tap(Tabs(window).GetParts().ArmorTab->GetParts().TabButton.Get());
    Rig().RunFor(1);
    Rig().Tap(window.GetParts().PerksBtn.Get());
    Rig().RunFor(1);
    EXPECT_FALSE(window.IsShown());
    auto* perks = dynamic_cast<UI::PlayerPerksWindow*>(Rig().Window(WindowType::PlayerPerksWindow));
    ASSERT_NE(perks, nullptr);
    ASSERT_TRUE(perks->IsShown());
    // The strip stays hidden during the change from one window to the other, and again when the
    // sheet returns below; it must not appear in between.
    EXPECT_FALSE(Rig().Manager().IsPanelActive(PanelType::TopPlayerPanel));

    // Closing the perks window is enough to bring the sheet back; the test does not show it
    // itself.
    Rig().Tap(perks->GetParts().BtnClose.Get());
    Rig().RunFor(1);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(Tabs(window).CurrentTab(), Tabs(window).GetParts().WeaponsTab.Get());
    EXPECT_FALSE(Rig().Manager().IsPanelActive(PanelType::TopPlayerPanel));

    Rig().Tap(window.GetParts().CloseBtn.Get());
    Rig().RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(Rig().Manager().IsPanelActive(PanelType::TopPlayerPanel));
}

// The manager sorts by first appearance at every show: an inventory that was up before the sheet would go
// back under the sheet's dimmed screen once a popup had come and gone over it.
TEST_F(PlayerWindowTest, TheInventoryStaysRightAboveTheSheetWhenAPopupComesAndGoes)
{
    Start();
    // A plain panel stands in for the inventory: only its place among the windows is read.
    Rig().App->Catalog().ReplaceTemplate<Engine::GameObject&(Engine::GameObject&)>(
        UI::UiSceneSettings::DefaultPanelTemplateKey(PanelType::BottomCardsPanel),
        Cindervault::Utils::ObjectTemplate(
            [](Engine::GameObject& parent) -> Engine::GameObject&
            {
                Engine::GameObject& object = parent.CreateChild("BottomCardsPanel");
                // The panel type is set on the component, because the search through the pool
                // below goes by it.
                object.AddComponent<UI::UIPanel>().PanelType = PanelType::BottomCardsPanel;
                return object;
            }));
    // Shown before the sheet on purpose: this is the order in which sorting by first appearance
    // would put the inventory underneath.
    Rig().Run(Rig().Manager().ShowPanel(PanelType::BottomCardsPanel));
    const UI::UIPanel* inventory = nullptr;
    // Entries in the pool may be null, so they are tested before their type is read.
    for (const auto& panel : Rig().Manager().PanelsPool())
        if (panel && panel->PanelType == PanelType::BottomCardsPanel)
            inventory = panel.Get();
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(Rig().Manager().IsPanelActive(PanelType::BottomCardsPanel));
    auto& window = Open();
    // True only when both share a parent and the inventory comes directly after the sheet, so
    // nothing can lie between them. The positions are read anew on each call, which lets the same
    // check run before and after the popup.
    auto above = [&]
    {
        return inventory->Object().Parent() == window.Object().Parent() &&
               inventory->Object().GetSiblingIndex() == window.Object().GetSiblingIndex() + 1;
    };
    EXPECT_TRUE(above());
    // Showing the popup makes the manager sort its windows again, and this is where the inventory
    // could slip below the sheet.
    Rig().Run(
        Rig().Manager().ShowWindow(WindowType::InfoPopup, std::make_shared<UI::InfoPopupArgs>("Note"), true));
    Rig().Run(Rig().Manager().HideWindow(WindowType::InfoPopup));
    Rig().RunFor(1);
    EXPECT_TRUE(above()) << "back above after the popup";
}

TEST_F(PlayerWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "de_DE", "ja_JP"})
    {
        // The old rig has to go before BindPictures replaces the libraries that its container
        // refers to.
        Hud.reset();
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        auto save = Save::ProfileSaveData::CreateNew(language);
        save.PlayerName = "Ember";
        save.PlayerLevel = 3;
        save.ExpAmount = 45;
        save.PlayerClass = Cindervault::GlobalEnums::PlayerClassType::Knight;
        options.Profile = std::move(save);
        Hud = std::make_unique<HudRig>(std::move(options));
        BindPictures();
        // Start is not used here, so the equipment is written straight after the rig and its
        // pictures are ready, and still before the window opens.
        Wear(TwoHandedId, HeadArmorId);
        auto& window = Open();
        Rig().RunFor(1);
        // Opens the popup over the right hand, so the first picture shows the weapon's face along
        // with the sheet.
        Rig().Tap(Slot(window, false, 0).GetParts().Button.Get());
        Rig().Frames(2);
        EXPECT_TRUE(Rig().Picture(std::string("PlayerWindow_") + language));
        // The second picture is of the armor tab with the hood on, taken after the switch has had
        // time to finish.
        Rig().Tap(Tabs(window).GetParts().ArmorTab->GetParts().TabButton.Get());
        Rig().RunFor(1);
        EXPECT_TRUE(Rig().Picture(std::string("PlayerWindow_armor_") + language));
    }
}

} // namespace
