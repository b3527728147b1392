/*
 * Builds the registered windows and panels in English, German and Japanese, and fails where a
 * translated label still reads the same as in English. Labels makes a full rig for one language,
 * builds the templates under the window layer, injects them and collects their texts keyed by
 * object path. The test compares the maps path by path, leaving out texts that IsLanguageFree lets
 * stay alike. An object must have the same path in each language for the comparison to work.
 */
#include "game/hud/HudRig.h"

#include "engine/ui/Text.h"
#include "game/composition/placeholders/RoomPassagePlaceholder.h"
#include "game/data/DialogueConfigStorage.h"
#include "game/data/NpcShopConfigStorage.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/hud/HudCatalogue.h"
#include "game/windows/MenuWindowsTemplates.h"
#include "game/windows/WindowsCatalogue.h"

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace
{

using namespace HudTesting;
namespace Modules = Cindervault::Utils::Modules;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::WindowType;

std::string PathOf(const Engine::GameObject& object, const Engine::GameObject& root)
{
    std::string path = object.Name();
    // Climbs the parents and puts each name in front, stopping short of the root: a Title under
    // Header gives "Header/Title". The caller adds the root's name.
    for (const Engine::GameObject* at = object.Parent(); at && at != &root; at = at->Parent())
        path = at->Name() + "/" + path;
    return path;
}

// Whether a text may read the same in a translation: a number, a price, a sign, the game's name, or a word
// German borrowed ("Chat").
bool IsLanguageFree(const std::string& text)
{
    // Matched as whole texts: "OK" passes, while "OK then" still has to be translated.
    static const std::set<std::string> names = {"Cindervault", "OK", "MAX", "Chat", "v", "-", "Gold"};
    if (names.count(text))
        return true;
    // An amount with its magnitude suffix ("10K", "3.5M").
    static const std::regex amount(R"(^[0-9][0-9.,]*[A-Z]{0,2}$)");
    if (std::regex_match(text, amount))
        return true;
    // Bytes are read as unsigned because isalpha is undefined for negative values, which UTF-8
    // text would give where char is signed. A text such as "12 / 30" has no letter and passes.
    for (const unsigned char c : text)
        if (std::isalpha(c))
            return false;
    return true;
}

// Every text under every registered window and panel, as the templates build them, by object path.
std::map<std::string, std::string> Labels(const char* language)
{
    WindowRig::Options options;
    options.ShippedTables = true;
    options.Language = language;
    // Declared before the rig, so it is destroyed after the application its services were added
    // to.
    CardServices cards;
    HudRig hud(std::move(options), [&cards](Engine::Application& app) { cards.Add(app); });
    WindowRig& rig = *hud.Rig;
    // The room windows' services, standing still.
    rig.Ioc().Bind<Cindervault::GameLogic::IRoomPassage, Cindervault::Composition::RoomPassagePlaceholder>();
    rig.Ioc().Bind<Cindervault::Utils::InternetConnectionChecker>(std::string());
    Modules::AdsModule ads{Modules::AdsModuleParameters{}};
    rig.Ioc().BindInstance(ads);
    // The dialogue table (the card services above bring the card views of the card choice).
    Cindervault::Storages::DialogueConfigStorage dialogues;
    rig.Ioc().BindInstance(dialogues);
    // The merchant's table (the card services bring the drag and drop its shelf and counter need).
    Cindervault::Storages::NpcShopConfigStorage shops;
    rig.Ioc().BindInstance(shops);
    UI::MenuWindowsTemplates::Register(rig.App->Catalog(), UI::UiSceneSettings::Defaults(), {});
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& row : UI::WindowsCatalogue::Rows())
        keys.emplace_back(Cindervault::GlobalEnums::ToString(row.Type),
                          UI::UiSceneSettings::DefaultWindowTemplateKey(row.Type));
    for (const WindowType type :
         {WindowType::SettingsWindow, WindowType::LanguageSelectWindow, WindowType::CreditsWindow})
        keys.emplace_back(Cindervault::GlobalEnums::ToString(type),
                          UI::UiSceneSettings::DefaultWindowTemplateKey(type));
    for (const auto& row : UI::HudCatalogue::Rows())
        keys.emplace_back(Cindervault::GlobalEnums::ToString(row.Type),
                          UI::UiSceneSettings::DefaultPanelTemplateKey(row.Type));
    std::vector<Engine::GameObject*> roots;
    for (const auto& [name, key] : keys)
    {
        const auto* build = rig.App->Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(key);
        // A missing template is reported and skipped, so the remaining ones are still built and
        // checked.
        EXPECT_NE(build, nullptr) << key;
        if (!build)
            continue;
        Engine::GameObject& root = (*build)(*rig.Ui.WindowLayer);
        // The enum name leads the label's key, which keeps equally named objects in different
        // windows apart.
        root.SetName(name);
        Cindervault::Installers::SceneInjector::InjectTree(rig.Ioc(), root);
        roots.push_back(&root);
    }
    // The texts are read after a few frames, so components that fill their labels once running
    // have had time to do so.
    rig.Frames(3);
    std::map<std::string, std::string> labels;
    for (Engine::GameObject* root : roots)
        for (const Engine::Text* text : root->GetComponentsInChildren<Engine::Text>(true))
            labels[root->Name() + ":" + PathOf(text->Object(), *root)] = text->GetText();
    return labels;
}

TEST(TranslatedLabelsTest, NoLabelOfAnyWindowOrPanelKeepsItsEnglishTextInGermanOrJapanese)
{
    const auto english = Labels("en_US");
    for (const char* language : {"de_DE", "ja_JP"})
    {
        const auto translated = Labels(language);
        int checked = 0;
        for (const auto& [path, text] : english)
        {
            if (text.empty() || IsLanguageFree(text))
                continue;
            ++checked;
            const auto found = translated.find(path);
            // Fatal, because the next line reads through the iterator.
            ASSERT_NE(found, translated.end()) << path;
            EXPECT_NE(found->second, text) << language << " " << path;
        }
        // Guards against a pass with nothing compared, as when no label was collected.
        EXPECT_GT(checked, 20) << "the templates' labels were read";
    }
}

} // namespace
