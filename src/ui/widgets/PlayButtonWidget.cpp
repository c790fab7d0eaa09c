/*
 * Runs the lobby button that starts a level. Awake hooks the click and three events, and Start
 * fills in the level text and picks the normal or hard look. The events then drive the shine:
 * lobby start begins it, a window appearing stops it, and a window hiding restarts it once no
 * window is left. The running sequence in seq is the shared state, and its presence is what
 * IsShining reports.
 */
#include "ui/widgets/PlayButtonWidget.h"

#include "engine/GameObject.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/WindowEvents.h"
#include "game/level/LevelController.h"
#include "meta/ProgressController.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "ui/WindowManager.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

namespace Quarvel::UI {

namespace {
using Ostrel::Events::EventManager;
namespace UiTweens = Engine::Motion::UiTweens;
using Engine::Motion::Ease;
} // namespace

void PlayButtonWidget::Awake() {
    if (!btn) btn = GetComponent<Engine::UI::Button>();
    if (btn) {
        // The widget owns btn and btn owns the listener, so a shared capture would close an
        // ownership cycle.
        std::weak_ptr<PlayButtonWidget> weak = SharedFromThis<PlayButtonWidget>();
        btn->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnClick();
        });
    }
    EventManager::Subscribe(this, &PlayButtonWidget::OnLobbyDidStart);
    EventManager::Subscribe(this, &PlayButtonWidget::OnWindowAppear);
    EventManager::Subscribe(this, &PlayButtonWidget::OnWindowHide);
}

void PlayButtonWidget::OnDestroy() {
    EventManager::Unsubscribe(this, &PlayButtonWidget::OnLobbyDidStart);
    EventManager::Unsubscribe(this, &PlayButtonWidget::OnWindowAppear);
    EventManager::Unsubscribe(this, &PlayButtonWidget::OnWindowHide);
    if (btn) btn->OnClick.RemoveAllListeners();
    // Ends a pulse that is still looping, so it doesn't outlive the widget's teardown.
    if (seq) seq->Kill();
    seq.reset();
}

void PlayButtonWidget::Start() {
    // Without a progress controller this stays empty, and both labels are blanked.
    std::string levelText;
    if (const auto* progress = Core::State::ProgressController::Instance()) levelText = progress->GetCurrentLevelString();
    if (softText) softText->SetText(levelText);
    if (hardText) hardText->SetText(levelText);
    // Without a level controller the button takes the normal look.
    bool isHard = false;
    if (auto* level = Game::LevelController::Instance()) isHard = level->GetActiveLevelInfo().IsHard;
    if (hardText) hardText->GetGameObject()->SetActive(isHard);
    if (softText) softText->GetGameObject()->SetActive(!isHard);
    if (btnImage) btnImage->SetSprite(isHard ? hardSprite : softSprite);
    // Chosen here and not in Awake. A shine started earlier finds accent null and pulses without
    // particles.
    accent = isHard ? readyAccentHard : readyAccent;
}

void PlayButtonWidget::OnClick() {
    Game::Tutorials::UserFlowStepsAnalytics::OnStartLevelClick_LobbyButton();
    LevelFlowHooks::StartLevel();
}

void PlayButtonWidget::StopShine() {
    if (accent) accent->Stop(true, true);
    if (seq) {
        // seq is emptied before Complete, so a call back into StopShine from there finds nothing
        // left to stop.
        auto running = std::exchange(seq, nullptr);
        running->Complete();
        running->Kill();
    }
    // The pulse can be cut at any scale up to 1.4, so the resting size is set explicitly.
    if (root) root->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void PlayButtonWidget::StartShine() {
    // Stopping first keeps two sequences from scaling the same root when start events follow each
    // other.
    StopShine();
    if (!root) return;
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    // One loop grows for 0.4 s, fires the particles at the peak, settles in four 0.2 s steps and
    // rests 5 s, which makes 6.2 s in all.
    sequence->Append(UiTweens::ScaleTo(root, 1.4f, 0.4f)->SetEase(Ease::OutSine));
    std::weak_ptr<Engine::Motion::ParticleSystem> effect = accent;
    sequence->AppendCallback([effect] {
        if (auto particles = effect.lock()) particles->Play();
    });
    for (const float scale : {0.8f, 1.1f, 0.95f, 1.0f}) sequence->Append(UiTweens::ScaleTo(root, scale, 0.2f)->SetEase(Ease::InOutSine));
    sequence->AppendInterval(5.0f);
    sequence->SetLoops(-1);
    sequence->SetUnscaledTime();
    sequence->SetLink(GetGameObject());
    seq = sequence;
}

void PlayButtonWidget::OnLobbyDidStart(const Events::Lobby_DidStart& /*e*/) { StartShine(); }
void PlayButtonWidget::OnWindowAppear(const Events::Window_Appear& /*e*/) { StopShine(); }
void PlayButtonWidget::OnWindowHide(const Events::Window_Hide& /*e*/) {
    // Another window may still be open behind the one that hid, so the shine waits for the last.
    if (!WindowManager::Instance().HasWindows()) StartShine();
}

} // namespace Quarvel::UI
