/*
 * Polls the game state each frame and shows or hides a banner to match its save problem flag. The
 * canvas and its children are built on the first problem, so a run without one creates no UI
 * beyond the notice's own object. After that the same banner is only switched on and off.
 */
#include "core/SaveWarningNotice.h"

#include "core/GameState.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quarvel::Core {

namespace {
// Above every window.
constexpr int SortingOrder = 30000;
} // namespace

std::shared_ptr<SaveWarningNotice> SaveWarningNotice::Create() {
    auto object = Engine::GameObject::Create("SaveWarningNotice");
    object->DontDestroyOnLoad();
    return object->AddComponent<SaveWarningNotice>();
}

bool SaveWarningNotice::Showing() const { return _banner && _banner->ActiveSelf(); }

void SaveWarningNotice::Build() {
    auto canvasObject = Engine::GameObject::Create("SaveWarningCanvas", GetGameObject());
    canvasObject->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(SortingOrder);
    auto canvasRect = Engine::UI::RectTransform::Of(*canvasObject);
    canvasRect->SetAnchors({0, 0}, {1, 1});
    canvasRect->SetSizeDelta({0, 0});

    _banner = Engine::GameObject::Create("Banner", canvasObject.get());
    auto bannerRect = Engine::UI::RectTransform::Of(*_banner);
    // Both anchors lie on the top edge and the pivot is at the top, so the banner spans the full
    // width and hangs 90 units down.
    bannerRect->SetAnchors({0, 1}, {1, 1});
    bannerRect->SetPivot({0.5f, 1});
    bannerRect->SetSizeDelta({0, 90});
    auto background = _banner->AddComponent<Engine::UI::Image>();
    background->SetColor(Engine::Color(0.55f, 0.08f, 0.08f, 0.92f));
    // Neither the background nor the text takes raycasts, so the banner does not block input to
    // the windows beneath it.
    background->SetRaycastTarget(false);

    auto label = Engine::GameObject::Create("Label", _banner.get());
    auto labelRect = Engine::UI::RectTransform::Of(*label);
    labelRect->SetAnchors({0, 0}, {1, 1});
    // The label stretches with the banner but is 24 units narrower, which leaves a margin for the
    // text.
    labelRect->SetSizeDelta({-24, 0});
    auto text = label->AddComponent<Engine::UI::Text>();
    text->SetFontSize(30);
    text->SetColor(Engine::Color::White());
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    label->AddComponent<Engine::Localize>()->SetTerm(Term);
}

void SaveWarningNotice::Update() {
    const auto* state = GameState::Instance();
    // A game state that does not exist counts as no problem and hides the banner.
    const bool problem = state && state->HasSaveProblem();
    if (problem == Showing()) return;
    if (!_banner) Build();
    _banner->SetActive(problem);
}

} // namespace Quarvel::Core
