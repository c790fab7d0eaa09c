/*
 * Keeps an Image whose enabled flag is the only record of whether the fader is shown. Show and
 * Hide switch that flag, and a pointer click is passed on through Click only while it is set.
 */
#include "game/boosters/BoosterFader.h"

#include "engine/GameObject.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boosters/DroneController.h"

namespace Quarvel::Game {

void BoosterFader::Awake() {
    image = GetComponent<Engine::UI::Image>();
    if (!image) {
        // An Image already on the object keeps its own sprite; the default one goes only on an
        // Image added here.
        image = GetGameObject()->AddComponent<Engine::UI::Image>();
        image->SetSprite("Boosters/Fader");
    }
    // Never a frame of dark screen before the first use.
    Hide();
}

void BoosterFader::Start() {
    if (auto* drone = DroneController::Instance()) drone->RegisterBoosterFader(SharedFromThis<BoosterFader>());
    Hide();
}

void BoosterFader::Show() {
    if (image) image->SetEnabled(true);
}

void BoosterFader::Hide() {
    if (image) image->SetEnabled(false);
}

bool BoosterFader::IsShown() const { return image && image->Enabled(); }

std::shared_ptr<Engine::GameObject> BoosterFader::CreateMask() {
    std::shared_ptr<Engine::GameObject> mask;
    if (maskTemplate) {
        // The parent is the fader's own object on both branches; the size and sprite below apply
        // only without a template.
        mask = Engine::UI::Instantiate(*maskTemplate, GetGameObject());
    } else {
        mask = Engine::GameObject::Create("DroneMask", GetGameObject());
        Engine::UI::RectTransform::Of(*mask)->SetSizeDelta({110.0F, 110.0F});
        mask->AddComponent<Engine::UI::Image>()->SetSprite("Boosters/DroneMask");
    }
    mask->SetActive(true);
    return mask;
}

void BoosterFader::OnPointerClick(Engine::UI::PointerEventData& /*data*/) {
    if (IsShown()) Click.Invoke();
}

} // namespace Quarvel::Game
