/*
 * Start turns the finished upgrades into previews scaled to zero, each inside its own holder in
 * the strip. The previews wait in pewQueue, which two paths empty from the front: FlyStuffAnim on
 * a timer and PopNextItem one click at a time. Either path raises the shown count, moves the head
 * to the new item and flies its preview into its holder. CheckHide closes the window once both of
 * its flags are set.
 */
#include "ui/windows/DeliveryWindow.h"

#include "core/components/LocaleUtils.h"
#include "core/persistence/MonetizationStates.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/upgrades/UpgradesController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/journal/JournalTerms.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarvel::UI {

namespace UiTweens = Engine::Motion::UiTweens;

namespace {

void SetShown(const std::shared_ptr<Engine::UI::Button>& button, bool show) {
    if (button) button->GetGameObject()->SetActive(show);
}

// The listener holds the window weakly, so a button does not keep its window alive and a click
// after the window is gone does nothing.
template <typename F>
void Bind(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<DeliveryWindow>& weak, F action) {
    if (!button) return;
    button->OnClick.AddListener([weak, action] {
        if (auto self = weak.lock()) action(*self);
    });
}

} // namespace

void DeliveryWindow::InstallOpener() {
    Meta::UpgradesController::SetDeliveryWindowOpener(
        [] { return WindowManager::ShowWindowCoroutine<DeliveryWindow>([](DeliveryWindow& window) { window.Show(); }); });
}

void DeliveryWindow::Show() {
    if (auto window = controller()) window->Show();
}

void DeliveryWindow::Start() {
    auto* upgrades = Meta::UpgradesController::Instance();
    // A copy, so the loop below does not depend on the controller's list, which is cleaned before
    // Start ends.
    const auto finished = upgrades ? upgrades->FinishedUpgrades() : std::vector<std::shared_ptr<Core::State::Upgrade>>{};
    if (!finished.empty()) {
        const auto& first = finished.front();
        // A first tier: the player did not own this upgrade before.
        if (first->Tier() < 0) {
            if (DeliveryMan) DeliveryMan->SetActive(false);
        } else if (zevereText) {
            Utils::LocaleUtils::SetLocale(zevereText, JournalTerms::ItemTerm(first->Name, "DeliveryDescription"));
        }
    }
    auto* strip = content ? content->GetGameObject() : GetGameObject();
    for (const auto& record : finished) {
        auto holder = Engine::GameObject::Create(record->Name, strip);
        auto holderRect = Engine::UI::RectTransform::Of(*holder);
        if (!itemSample) continue;
        auto preview = Engine::UI::Instantiate(*itemSample, holder.get());
        preview->SetActive(true);
        if (auto label = preview->GetComponentInChildren<Engine::UI::Text>(true))
            Utils::LocaleUtils::SetLocale(label, JournalTerms::ItemTerm(record->Name, "Name"));
        auto previewRect = Engine::UI::RectTransform::Of(*preview);
        // The preview is about to be scaled to zero, so the holder takes its size to keep its
        // place in the strip.
        holderRect->SetSizeDelta(previewRect->Size());
        if (FlyItemStartPosition) previewRect->SetAnchoredPosition(FlyItemStartPosition->AnchoredPosition());
        previewRect->SetLocalScale({0, 0, 0});
        pewQueue.push_back(preview);
        pushedItems.push_back(holder);
    }
    if (upgrades) upgrades->CleanFinishedUpgrades();

    SetShown(buttonOpenBox, true);
    SetShown(buttonGet, false);
    std::weak_ptr<DeliveryWindow> weak = SharedFromThis<DeliveryWindow>();
    Bind(buttonGet, weak, [](DeliveryWindow& w) { w.Get(); });
    Bind(arrowLeft, weak, [](DeliveryWindow& w) { w.ScrollLeft(); });
    Bind(arrowRight, weak, [](DeliveryWindow& w) { w.ScrollRight(); });
    Bind(buttonOpenBox, weak, [](DeliveryWindow& w) { w.FlyStuffAnim(); });
    Bind(boxClicker, weak, [](DeliveryWindow& w) {
        if (!w.pewQueue.empty()) w.PopNextItem();
    });
    SetHead(0);
}

// Clamps the head to 0..count, then scrolls only if there are at least two items and this one is
// already out. No more items are shown than were pushed, so that second test also keeps the index
// inside pushedItems when the clamp yields count.
void DeliveryWindow::SetHead(std::int32_t value) {
    const auto count = static_cast<std::int32_t>(pushedItems.size());
    head = std::clamp(value, 0, count);
    if (count > 1 && head < shownItemsCount && content) {
        const float x = Engine::UI::RectTransform::Of(*pushedItems[static_cast<std::size_t>(head)])->AnchoredPosition().x;
        UiTweens::LocalMoveXTo(content, -x, 0.1f)->SetUnscaledTime();
    }
    // With 3 items out, head 0 shows only the right arrow, head 1 both, and head 2 only the left,
    // since 3 == 2 + 1.
    SetShown(arrowLeft, head != 0 && shownItemsCount > 1);
    SetShown(arrowRight, shownItemsCount != head + 1 && shownItemsCount > 1);
}

void DeliveryWindow::SetShownItemsCount(std::int32_t value) {
    shownItemsCount = value;
    if (shownItemsCount == static_cast<std::int32_t>(pushedItems.size())) {
        SetShown(buttonGet, true);
        SetShown(buttonOpenBox, false);
    }
}

void DeliveryWindow::RestartGlow() {
    if (!scrollContentGlow) return;
    scrollContentGlow->SetActive(false);
    scrollContentGlow->SetActive(true);
}

// The preview already sits under its holder, so moving to local zero while growing to full size
// lands it in its own slot.
void DeliveryWindow::Fly(const std::shared_ptr<Engine::GameObject>& preview, std::function<void()> then) {
    auto rect = Engine::UI::RectTransform::Of(*preview);
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    sequence->Append(UiTweens::LocalMoveTo(rect, {0, 0, 0}, 0.3f));
    sequence->Join(UiTweens::ScaleTo(rect, 1.0f, 0.3f));
    if (then) sequence->AppendCallback(std::move(then));
    sequence->SetUnscaledTime();
    sequence->Play();
}

void DeliveryWindow::FlyStuffAnim() {
    if (isBoxOpen) return;
    SetHead(0);
    isBoxOpen = true;
    std::weak_ptr<DeliveryWindow> weak = SharedFromThis<DeliveryWindow>();
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    // Only the number of steps is fixed here: clicks on the box can empty the queue meanwhile, so
    // each step checks it again. Three items leave at 0, 0.6 and 1.2 seconds, and the closing
    // callback runs at 1.8.
    const auto waiting = static_cast<std::int32_t>(pewQueue.size());
    for (std::int32_t i = 0; i < waiting; ++i) {
        sequence->AppendCallback([weak] {
            auto self = weak.lock();
            if (!self || self->pewQueue.empty()) return;
            const std::int32_t n = self->shownItemsCount;
            // The count must rise first, because SetHead scrolls only to items below
            // shownItemsCount. For the first item n is 0, so the count becomes 1 and the head 0.
            self->SetShownItemsCount(n + 1);
            self->SetHead(n);
            self->RestartGlow();
            auto preview = self->pewQueue.front();
            self->pewQueue.pop_front();
            self->Fly(preview);
        });
        sequence->AppendInterval(0.6f);
    }
    sequence->AppendCallback([weak] {
        if (auto self = weak.lock()) self->CheckHide(false, true);
    });
    sequence->SetUnscaledTime();
    sequence->Play();
    SetShown(buttonOpenBox, false);
    SetShown(buttonGet, true);
}

void DeliveryWindow::PopNextItem() {
    if (pewQueue.empty()) return;
    auto preview = pewQueue.front();
    pewQueue.pop_front();
    const std::int32_t n = shownItemsCount;
    SetShownItemsCount(n + 1);
    SetHead(n);
    SetShown(buttonOpenBox, false);
    SetShown(buttonGet, true);
    RestartGlow();
    if (boxAnimator) boxAnimator->SetBool("MoreItems", !pewQueue.empty());
    // Taken now, because later clicks may empty the queue before this flight lands, and it would
    // then pass for the last one.
    const bool last = pewQueue.empty();
    std::weak_ptr<DeliveryWindow> weak = SharedFromThis<DeliveryWindow>();
    Fly(preview, [weak, last] {
        auto self = weak.lock();
        if (!self || !last) return;
        // Once the last item lands, the strip settles on the middle one: 5 items give head 2.
        self->SetHead(static_cast<std::int32_t>(self->pushedItems.size()) / 2);
        self->CheckHide(false, true);
    });
}

void DeliveryWindow::ShowBox() {
    if (boxAnimator) boxAnimator->SetTrigger("Show");
}

void DeliveryWindow::Get() { CheckHide(true, true); }

// Both flags latch: a false argument leaves an earlier true in place. The animations pass only
// done, so their end does not close the window by itself, while Get passes both and closes it at
// once, even with items still in flight.
void DeliveryWindow::CheckHide(bool hideNow, bool done) {
    if (hideNow) hide = true;
    if (done) animDone = true;
    if (!hide || !animDone) return;
    if (auto window = controller()) window->Hide();
    if (boxAnimator) boxAnimator->SetEnabled(false);
}

} // namespace Quarvel::UI
