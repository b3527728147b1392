/*
 * Deals out figures to trace: RestartPointSpawnFlow picks the next level and an unused variant,
 * SpawnNextPoint places one segment, and OnPointComplete either places the next or, after the
 * last, scores the figure and lets its segments fade. The first fade reported to OnFigureFaded
 * begins the next figure, which closes the loop. The figure number and _isWaitingHide together
 * tell a fade that counts from a late one.
 */
#include "game/windows/ultimate/UltimateContentClassWizard.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimateWindow.h"

namespace Cindervault::UI
{

void UltimateContentClassWizard::Setup(Parts parts, Utils::ObjectTemplate segmentTemplate,
                                       Engine::GameObject& segmentsParent,
                                       std::map<Level, std::vector<UltimateWizardPointDatas>> figures,
                                       std::map<Level, Engine::Color> glowColors, float glowChangeTime)
{
    _parts = std::move(parts);
    _pointsPool.InitPool(std::move(segmentTemplate), &segmentsParent);
    _pointDatas = std::move(figures);
    _backGlowColors = std::move(glowColors);
    _glowChangeTime = glowChangeTime;
}

void UltimateContentClassWizard::Inject(Engine::Container& container)
{
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void UltimateContentClassWizard::StartUltimate(UltimateWindow& window)
{
    _ultimateWindow = Engine::Ref<UltimateWindow>(&window);
    // A fade-out begun by an earlier EndUltimate may still be running and would pull the alpha set
    // below back to 0.
    _fadeAnim.Kill();
    if (_parts.CanvasGroup)
    {
        _parts.CanvasGroup->SetAlpha(1);
        _parts.CanvasGroup->SetInteractable(true);
    }
    _pointsPool.DeactivateAll();
    _isWaitingHide = false;
    if (_parts.BackGlow)
    {
        _backGlowChangeAnim.Kill();
        _backGlowChangeAnim = Engine::UiTweens::DoFade(*_parts.BackGlow, 1.0f, _glowChangeTime);
    }
    _typesToSpawn.clear();
    // Emptied for each run, so a new run may show figures that the last one already used.
    for (auto& [level, used] : _usedIndexes)
        used.clear();
    RestartPointSpawnFlow();
}

void UltimateContentClassWizard::RestartPointSpawnFlow()
{
    // A new number for each figure lets OnFigureFaded drop fades that belong to an earlier figure
    // or run.
    ++_figure;
    _isWaitingHide = false;
    // The levels are added in a fixed order behind what is left, which keeps the cycle intact:
    // after low is taken the queue holds mid, high; the next call makes it mid, high, low, mid,
    // high and takes mid.
    for (const Level level : {Level::Low, Level::Mid, Level::High})
    {
        _typesToSpawn.push_back(level);
        _usedIndexes[level];
    }
    _curPointDatas.clear();
    _curPointIndex = 0;
    _activeContainers.clear();
    const Level level = _typesToSpawn.front();
    _typesToSpawn.pop_front();
    _curUltimateValue = level;
    if (_parts.BackGlow)
        if (const auto color = _backGlowColors.find(level); color != _backGlowColors.end())
        {
            _backGlowChangeAnim.Kill();
            Engine::Color target = color->second;
            target.A = _parts.BackGlow->GetColor().A;
            _backGlowChangeAnim = Engine::UiTweens::DoColor(*_parts.BackGlow, target, _glowChangeTime);
        }

    // Replaying the stored picks on a copy leaves the variants not used since the bag was last filled.
    const auto& variants = _pointDatas[level];
    // Pointers spare copying whole figures; they stay valid because _pointDatas is not changed
    // while they are in use.
    std::vector<const UltimateWizardPointDatas*> candidates;
    for (const auto& variant : variants)
        candidates.push_back(&variant);
    auto& used = _usedIndexes[level];
    // The stored numbers are positions in the shrinking list, not variant numbers, so they have to
    // be replayed in the order they were picked. With variants A, B, C and picks 0, 0, the first
    // removes A, the second removes B, and C is left.
    for (const int index : used)
        if (index >= 0 && index < static_cast<int>(candidates.size()))
            candidates.erase(candidates.begin() + index);
    // When no unused variant is left, the list is refilled and the picks are forgotten, so the
    // figure shown last may come up again right away.
    if (candidates.empty())
    {
        for (const auto& variant : variants)
            candidates.push_back(&variant);
        used.clear();
    }
    if (candidates.empty())
        return;
    const int pick = Utils::RandomUtils::RandomInt(0, static_cast<int>(candidates.size()), true);
    _curPointDatas = *candidates[static_cast<size_t>(pick)];
    used.push_back(pick);
    SpawnNextPoint();
}

void UltimateContentClassWizard::SpawnNextPoint()
{
    if (_curPointIndex >= static_cast<int>(_curPointDatas.size()))
        return;
    _pointsPool.DeactivateNonActive();
    UltimateWizardPointsContainer* segment = _pointsPool.GetNext();
    if (!segment)
        return;
    segment->Object().SetAsLastSibling();
    const UltimateWizardPointData& data = _curPointDatas[static_cast<size_t>(_curPointIndex)];
    auto& transform = segment->Object().Transform();
    transform.SetAnchoredPosition(data.PointPosition);
    transform.SetLocalScale(data.PointScale);
    transform.SetRotation(data.PointRotation);
    transform.SetSizeDelta({data.PointWidth, data.PointHeight});
    // The segment gets the figure number so that its later fade can be matched to the figure it
    // belonged to.
    segment->Setup(*this, _curUltimateValue, _figure);
    // Kept until the next figure starts, so that OnPointComplete can fade all segments of the
    // figure together.
    _activeContainers.emplace_back(segment);
}

void UltimateContentClassWizard::OnPointComplete()
{
    // In a figure of 3 segments the first two completions raise the index to 1 and 2 and place
    // another segment; the third makes it 3 and finishes the figure.
    ++_curPointIndex;
    if (_curPointIndex < static_cast<int>(_curPointDatas.size()))
    {
        SpawnNextPoint();
        return;
    }
    // Raised before the segments start to hide, because OnFigureFaded ignores fades while it is
    // false.
    _isWaitingHide = true;
    for (const auto& segment : _activeContainers)
        if (segment)
            segment->AnimateHide();
    if (_effectsManager && _parts.EffectPosition)
        _effectsManager->ShowEffect(
            _parts.EffectPosition->Transform().WorldPosition(), GlobalEnums::EffectType::UltimateText,
            std::make_shared<GameLogic::Effects::EffectUltimateTextParameters>(_curUltimateValue));
    if (_ultimateWindow)
        _ultimateWindow->UpdateUltValue(_curUltimateValue);
}

void UltimateContentClassWizard::OnFigureFaded(int figure)
{
    // Further segments of the same figure may report as well; by then the figure number has moved
    // on, so the next figure starts only once.
    if (figure != _figure || !_isWaitingHide)
        return;
    _isWaitingHide = false;
    RestartPointSpawnFlow();
}

void UltimateContentClassWizard::EndUltimate()
{
    // Only an unfinished figure with traced segments is still owed a score.
    if (_curPointIndex > 0 && !_isWaitingHide && _ultimateWindow)
        _ultimateWindow->UpdateUltValue(Level::Low);
    // Color change and fade of the glow share this handle; stopping the running one keeps two
    // tweens from writing to the same image.
    _backGlowChangeAnim.Kill();
    if (_parts.BackGlow)
        _backGlowChangeAnim = Engine::UiTweens::DoFade(*_parts.BackGlow, 0.0f, _glowChangeTime);
    _fadeAnim.Kill();
    if (_parts.CanvasGroup)
    {
        // Input is cut at once, while the fade still takes _glowChangeTime to finish.
        _parts.CanvasGroup->SetInteractable(false);
        _fadeAnim = Engine::UiTweens::DoFade(*_parts.CanvasGroup, 0.0f, _glowChangeTime);
    }
}

void UltimateContentClassWizard::OnDestroy()
{
    _backGlowChangeAnim.Kill();
    _fadeAnim.Kill();
}

} // namespace Cindervault::UI
