/*
 * Lists the supported languages and applies the one the player picks. Each show hides the pooled
 * rows, then reuses or builds one per language code and marks the saved language. A click on a row
 * comes back through OnLanguageSelect, which stores the choice, switches both text storages,
 * announces the change and closes the window. The codes and the item factory have to be set before
 * the show, or no rows appear.
 */
#include "game/windows/LanguageSelectWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LinkOpener.h"
#include "game/windows/LanguageSelectWindowItem.h"

namespace Cindervault::UI
{

void LanguageSelectWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnHelp.Get(), *this, &LanguageSelectWindow::OnBtnHelpClick);
    BindClick(_parts.BtnClose.Get(), *this, &LanguageSelectWindow::OnBtnCloseClick);
}

void LanguageSelectWindow::OnBtnCloseClick()
{
    Engine::Forget(Hide());
}

void LanguageSelectWindow::Inject(Engine::Container& container)
{
    // These services are optional and checked for null before use; only the link opener is
    // resolved as required.
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    _dialogueLocalization = container.TryResolve<Storages::DialogueLocalizationConfigStorage>();
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _iconsLibrary = container.TryResolve<Libraries::IconsLibrary>();
    _linkOpener = &container.Resolve<LinkOpener>();
}

std::string LanguageSelectWindow::SavedLanguage() const
{
    // The profile's setting wins; the current language of the texts is used only until save data
    // exists.
    if (_playerProfile && _playerProfile->GetProfileSaveData())
        return _playerProfile->SettingsSaveData().Language;
    return _localization ? _localization->CurrentLanguageID() : std::string();
}

LanguageSelectWindowItem& LanguageSelectWindow::TakeItem(size_t index)
{
    // Rows are built only when the pool is too short: index 2 with two pooled rows adds one.
    // Without a parent for the items, they go under the window itself.
    while (_languagesPool.size() <= index)
    {
        LanguageSelectWindowItem& item =
            _parts.BuildItem(_parts.ItemsParent ? *_parts.ItemsParent : Object());
        // The library has to be set before Show calls Configure, which looks up the flag in it.
        item.SetIconsLibrary(_iconsLibrary);
        _languagesPool.emplace_back(&item);
    }
    return *_languagesPool[index].Get();
}

Engine::Task<void> LanguageSelectWindow::Show(UIWindowArgsPtr args)
{
    // Hiding every row first keeps leftovers out of sight: after a show with five codes, a show
    // with three leaves rows 3 and 4 inactive.
    for (auto& item : _languagesPool)
        if (item)
            item->Object().SetActive(false);
    // Dead references are dropped because TakeItem dereferences the pooled entry without a check.
    std::erase_if(_languagesPool, [](const Engine::Ref<LanguageSelectWindowItem>& item) { return !item; });
    if (_parts.BuildItem)
    {
        const std::string saved = SavedLanguage();
        for (size_t i = 0; i < _supportedLanguageCodes.size(); ++i)
        {
            LanguageSelectWindowItem& item = TakeItem(i);
            item.Object().SetActive(true);
            item.Configure(*this, _supportedLanguageCodes[i], _supportedLanguageCodes[i] == saved);
        }
    }
    co_await UIWindow::Show(std::move(args));
}

void LanguageSelectWindow::OnLanguageSelect(const std::string& langCode)
{
    // Without save data the choice still applies to the texts below but isn't stored.
    if (_playerProfile && _playerProfile->GetProfileSaveData())
    {
        _playerProfile->SettingsSaveData().Language = langCode;
        if (_saveLoadManager)
            _saveLoadManager->SavePlayer(false);
    }
    if (_localization)
        _localization->SetLanguageId(langCode);
    if (_dialogueLocalization)
        _dialogueLocalization->SetLanguageId(langCode);
    // Fired after both storages have switched, so listeners that read texts on this signal get the
    // new language.
    if (_signalBus)
        _signalBus->Fire(GameEvents::LanguageChangedSignal{});
    Engine::Forget(Hide());
}

void LanguageSelectWindow::OnBtnHelpClick()
{
    if (_linkOpener)
        _linkOpener->Open(_localizationHelpUrl);
    Engine::Forget(Hide());
}

std::vector<LanguageSelectWindowItem*> LanguageSelectWindow::ActiveItems() const
{
    std::vector<LanguageSelectWindowItem*> items;
    // Pool order equals the order of the language codes, since Show assigns rows by index.
    for (const auto& item : _languagesPool)
        if (item && item->Object().ActiveSelf())
            items.push_back(item.Get());
    return items;
}

} // namespace Cindervault::UI
