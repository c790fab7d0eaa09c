/*
 * Builds a simulated rewarded-video screen in code and reports one outcome to whoever asked for
 * it. Decider wraps Create as a function for the simulated ad network. Create lays out the panel,
 * the countdown and three buttons, and stores the caller's callback in the dialog. A button click
 * or the end of the countdown in Update leads to Answer, which removes the screen and calls back
 * once.
 */
#include "ui/windows/ads/FakeVideoDialog.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Quarvel::UI {

namespace {

// Anchors at the parent's centre make position an offset from that centre. A null sprite gives a
// plain container with no Image, as used for the title and the countdown.
std::shared_ptr<Engine::GameObject> Box(const char* name, Engine::GameObject* parent, Engine::Vector2 position, Engine::Vector2 size,
                                        const char* sprite) {
    auto object = Engine::GameObject::Create(name, parent);
    auto rect = Engine::UI::RectTransform::Of(*object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    if (sprite) object->AddComponent<Engine::UI::Image>()->SetSprite(sprite);
    return object;
}

std::shared_ptr<Engine::UI::Text> Label(Engine::GameObject* parent, const std::string& text, int size, Engine::Color color) {
    auto object = Engine::GameObject::Create("Label", parent);
    auto rect = Engine::UI::RectTransform::Of(*object);
    // Stretched anchors with a zero size delta make the label fill its parent.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Lets a tap on the text reach the button underneath.
    label->SetRaycastTarget(false);
    return label;
}

// Rounds up, so 2.1 s reads as 3 and 0 appears only when no time is left.
std::string SecondsText(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

} // namespace

Engine::Ads::SimulatedAdNetwork::Decider FakeVideoDialog::Decider() {
    return [](std::function<void(Outcome)> answer) { Create(std::move(answer)); };
}

std::shared_ptr<Engine::GameObject> FakeVideoDialog::Create(std::function<void(Outcome)> answer) {
    // Simulated network's own screen: plain texts, not the game's terms.
    auto root = Engine::UI::CreateScreenCanvas(ObjectName, SortingOrder);
    auto shade = Box("Shade", root.get(), {0.0f, 0.0f}, {4000.0f, 4000.0f}, "UI/Panel");
    shade->GetComponent<Engine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.85f});
    auto panel = Box("Panel", root.get(), {0.0f, 0.0f}, {900.0f, 1000.0f}, "UI/Panel");
    auto title = Box("Title", panel.get(), {0.0f, 380.0f}, {820.0f, 100.0f}, nullptr);
    Label(title.get(), "Simulated rewarded video", 48, {0.17f, 0.23f, 0.33f, 1.0f});
    auto timer = Box("Countdown", panel.get(), {0.0f, 240.0f}, {820.0f, 140.0f}, nullptr);
    auto dialog = root->AddComponent<FakeVideoDialog>();
    dialog->answer = std::move(answer);
    dialog->countdown = Label(timer.get(), SecondsText(VideoSeconds), 96, {0.23f, 0.23f, 0.23f, 1.0f});
    struct Choice {
        const char* Name;
        const char* Text;
        Outcome Result;
        const char* Sprite;
    };
    const Choice choices[] = {
        {"Finish", "Finish video", Outcome::Complete, "UI/ButtonGreen"},
        {"Skip", "Skip (no reward)", Outcome::Skipped, "UI/ButtonRed"},
        {"Fail", "Fail to show", Outcome::Failed, "UI/ButtonRed"},
    };
    // The buttons live under the dialog's own object, so their listeners must not own it.
    std::weak_ptr<FakeVideoDialog> weak = dialog;
    float y = 60.0f;
    for (const auto& choice : choices) {
        auto buttonObject = Box(choice.Name, panel.get(), {0.0f, y}, {600.0f, 110.0f}, choice.Sprite);
        Label(buttonObject.get(), choice.Text, 40, {1.0f, 1.0f, 1.0f, 1.0f});
        auto button = buttonObject->AddComponent<Engine::UI::Button>();
        button->OnClick.AddListener([weak, result = choice.Result] {
            if (auto self = weak.lock()) self->Answer(result);
        });
        // Places the three buttons at 60, -80 and -220 from the panel's centre; with a height of
        // 110 this leaves gaps of 30.
        y -= 140.0f;
    }
    return root;
}

// The callback is moved out first, so a second click, or the timer ending after a click, finds
// answer empty and returns. The component sits on the root canvas object, so destroying that takes
// the whole screen with it. The call comes last and uses the local copy, not a member of the
// destroyed dialog.
void FakeVideoDialog::Answer(Outcome outcome) {
    if (!answer) return;
    auto call = std::exchange(answer, {});
    Engine::Object::Destroy(GetGameObject()->SharedFromThis());
    call(outcome);
}

void FakeVideoDialog::Update() {
    if (!answer) return;
    // Plays while the game is paused, as a video over the game would.
    secondsLeft -= Engine::Time::UnscaledDeltaTime();
    // The last frame can push secondsLeft below zero, so the shown value is held at 0.
    if (countdown) countdown->SetText(SecondsText(secondsLeft > 0.0f ? secondsLeft : 0.0f));
    // Running out of time gives the same outcome as the Finish button.
    if (secondsLeft <= 0.0f) Answer(Outcome::Complete);
}

} // namespace Quarvel::UI
