/*
 * Shows progress towards the next chests as a bar with chest marks, and opens the chest window for
 * a reward that is due. Start collects the rewards, has SetupBar draw the current bracket and
 * animates from the fill last shown. Play waits for that animation, opens the window, and has
 * SetupBar redraw once the reward is gained and again after the window. The last fill is static,
 * so it is shared by all widgets and outlives each of them.
 */
#include "ui/widgets/ChapterChestWidget.h"

#include "core/utils/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/ProgressController.h"
#include "meta/rewards/ChapterChestController.h"
#include "ui/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <algorithm>
#include <cmath>

namespace Quarvel::UI {

using Core::State::ChapterChestController;
using Core::State::ProgressController;

// Negative means no bar has been shown yet, so the first one appears without an animation.
float ChapterChestWidget::last_fill_amount = -1.0f;

namespace {

constexpr float FillSeconds = 1.2f;
constexpr std::size_t BracketSize = 3;

std::int32_t LevelOf(const Core::State::ProgressReward& reward) { return ProgressController::GetLevelIndexById(reward.LevelId); }

bool Gained(const Core::State::ProgressReward& reward) {
    const auto* chests = ChapterChestController::Instance();
    return chests && chests->RewardIsGained(reward.LevelId);
}

std::int32_t CurrentLevel() {
    const auto* progress = ProgressController::Instance();
    return progress ? progress->GetCurrentLevelIndex() : 0;
}

float BarWidth(const Engine::UI::Image& image) {
    const auto rect = image.GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    return rect ? rect->SizeDelta().x : 0.0f;
}

void PlaceX(const std::shared_ptr<Engine::GameObject>& object, float x) {
    if (!object) return;
    if (auto rect = object->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// The fraction of the way from start to end; a bracket of one level is full once it is reached.
float Fraction(std::int32_t value, std::int32_t start, std::int32_t end) {
    // Without this case a bracket of one level would divide by zero.
    if (end == start) return value >= end ? 1.0f : 0.0f;
    return static_cast<float>(value - start) / static_cast<float>(end - start);
}

} // namespace

ChapterChestWidget::Bracket ChapterChestWidget::ShownBracket(const std::vector<const Core::State::ProgressReward*>& rewards,
                                                             std::int32_t currentLevel) {
    Bracket bracket;
    if (rewards.empty()) {
        bracket.Fill = 1.0f;
        return bracket;
    }
    // Bracket k is shown while its last chest is open, as long as a chest follows it; the bracket
    // before a missing one stays shown. A list of three or fewer is one bracket.
    std::size_t k = 0;
    while (BracketSize * (k + 1) < rewards.size() && Gained(*rewards[BracketSize * k + 2])) ++k;
    if (BracketSize * (k + 1) >= rewards.size() && k > 0) --k;
    bracket.First = BracketSize * k;
    // The minimum matters for a list shorter than a bracket: two chests give Last 1.
    bracket.Last = std::min(bracket.First + BracketSize - 1, rewards.size() - 1);
    bracket.EndLevel = LevelOf(*rewards[bracket.Last]);
    bracket.StartLevel = bracket.First == 0 ? 0 : LevelOf(*rewards[bracket.First - 1]);
    // With chests at levels 10, 20 and 30 the first bracket runs from 0 to 30, so level 15 fills
    // half. The clamp covers levels outside the bracket.
    bracket.Fill = std::clamp(Fraction(currentLevel, bracket.StartLevel, bracket.EndLevel), 0.0f, 1.0f);
    return bracket;
}

void ChapterChestWidget::Start() {
    rewardsInfoList.clear();
    if (const auto* chests = ChapterChestController::Instance()) {
        // These are pointers into the controller's dictionary, whose entries must stay in place
        // while the widget uses them.
        for (const auto& entry : chests->GetRewardInfo().RewardsDict()) rewardsInfoList.push_back(&entry.second);
    }
    SetupBar();
    const float end = _fill;
    if (last_fill_amount < 0.0f || last_fill_amount == end) {
        last_fill_amount = end;
        return;
    }
    const float from = last_fill_amount;
    // Stored before the animation starts, so a widget closed halfway doesn't play the same stretch
    // again.
    last_fill_amount = end;
    StartRoutine(AnimateBar(from, end));
}

void ChapterChestWidget::SetupBar() {
    // SetupBar runs more than once, so the old marks go first; check and boxToFly may point at
    // them and are cleared as well.
    for (auto& mark : barChests) Engine::Object::Destroy(mark.get());
    barChests.clear();
    check.reset();
    boxToFly.reset();
    const std::int32_t current = CurrentLevel();
    if (chapterLabel) chapterLabel->SetText(Core::Utils::Format("{0}", current + 1));
    for (const auto& shown : {chapterCheck, chapterList}) {
        if (shown) shown->SetActive(true);
    }
    const Bracket bracket = ShownBracket(rewardsInfoList, current);
    _fill = bracket.Fill;
    if (rewardsInfoList.empty() || Gained(*rewardsInfoList.back())) {
        _fill = 1.0f;
        // Makes both values equal, so Start plays no animation once the last chest is gained.
        last_fill_amount = 1.0f;
    } else if (last_fill_amount >= 1.0f) {
        // After a bar remembered as full, the next animation grows from empty.
        last_fill_amount = 0.0f;
    }
    if (!bar) return;
    bar->SetFillAmount(_fill);
    if (barOverlight) {
        barOverlight->SetFillAmount(_fill);
        barOverlight->GetGameObject()->SetActive(false);
    }
    const float width = BarWidth(*bar);
    if (barSparking) {
        barSparking->SetActive(false);
        // Counts back from the full end: a fill of 0.25 on a width of 400 gives -300.
        PlaceX(barSparking, (_fill - 1.0f) * width);
    }
    for (std::size_t i = bracket.First; i <= bracket.Last && i < rewardsInfoList.size(); ++i) {
        const auto& reward = *rewardsInfoList[i];
        const bool last = i + 1 == rewardsInfoList.size();
        auto blueprint = Engine::Blueprint::Load(last ? bigChest : chest);
        if (!blueprint) continue;
        auto mark = blueprint->Instantiate(bar->GetGameObject());
        const std::int32_t level = LevelOf(reward);
        PlaceX(mark, width * (Fraction(level, bracket.StartLevel, bracket.EndLevel) - 1.0f));
        if (auto markCheck = mark->Find("Check")) {
            if (level == current) {
                check = markCheck;
                // The mark of the current level keeps its check hidden until Play has finished
                // with the window.
                markCheck->SetActive(false);
            } else {
                markCheck->SetActive(current >= level);
            }
        }
        // With isLastLevelInChapter set each mark replaces the one before, leaving the last one
        // placed.
        if (level == current || isLastLevelInChapter) boxToFly = mark;
        mark->SetActive(true);
        barChests.push_back(mark);
    }
}

Engine::Routine ChapterChestWidget::AnimateBar(float from, float to) {
    _animating = true;
    if (barSparking) barSparking->SetActive(true);
    if (barOverlight) barOverlight->GetGameObject()->SetActive(true);
    const float width = bar ? BarWidth(*bar) : 0.0f;
    const double start = Engine::Time::RealtimeSinceStartup();
    while (true) {
        // Capped at 1 so the last pass doesn't overshoot: going from 0.4 to 0.6, the fill is 0.5
        // after 0.6 seconds.
        const float t = std::min(1.0f, static_cast<float>(Engine::Time::RealtimeSinceStartup() - start) / FillSeconds);
        const float fill = from + (to - from) * t;
        if (bar) bar->SetFillAmount(fill);
        if (barOverlight) barOverlight->SetFillAmount(fill);
        PlaceX(barSparking, (fill - 1.0f) * width);
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    if (barOverlight) barOverlight->GetGameObject()->SetActive(false);
    if (barSparking) barSparking->SetActive(false);
    _animating = false;
}

Engine::Routine ChapterChestWidget::Play() {
    auto* chests = ChapterChestController::Instance();
    if (!chests || !chests->HasActiveReward()) co_return;
    // Gives a bar animation begun in this frame time to set _animating before the wait below tests
    // it.
    co_await Engine::NextFrame{};
    co_await Engine::WaitWhile{[this] { return _animating; }};
    const auto& rewards = chests->GetRewardInfo().RewardsDict();
    const bool big = !rewards.Empty() && rewards.Keys().back() == std::to_string(CurrentLevel());
    const std::string chestBlueprint = big ? chestWindowBigChestBlueprint : chestWindowLittleChestBlueprint;
    std::weak_ptr<ChapterChestWidget> weak = SharedFromThis<ChapterChestWidget>();
    // Named first: a temporary initialiser inside the awaited expression is destroyed twice by
    // the compiler's coroutine lowering.
    WindowManager::Initializer<ChestWindow> init = [chestBlueprint, weak](ChestWindow& window) {
        window.Configure(chestBlueprint, [weak] {
            // The reward is gained even if the widget has gone; only the redraw depends on it.
            if (auto* controller = ChapterChestController::Instance()) controller->GainReward();
            if (auto self = weak.lock()) self->SetupBar();
        });
        window.Show(true);
    };
    Engine::Routine show = WindowManager::ShowWindowCoroutine<ChestWindow>(std::move(init));
    co_await std::move(show);
    // Rebuilding replaces check, so it has to come before the line that shows it.
    SetupBar();
    if (check) check->SetActive(true);
}

} // namespace Quarvel::UI
