/*
 * Builds a dialog for each purchase the simulated store asks about and turns the tapped button
 * into a PurchaseScript. Box and Label lay out the shade, panel, texts and buttons under one root
 * canvas. The buttons share a single answer callback, and the first tap empties it, destroys the
 * dialog and then passes its script to the store.
 */
#include "engine/store/SimulatedStoreDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Engine::Store {

namespace {

// Both anchors sit at the parent's centre, so the position is an offset from that centre and the
// size delta is the full size. A null sprite adds no image and leaves a plain layout box.
std::shared_ptr<GameObject> Box(const char* name, GameObject* parent, Vector2 position, Vector2 size, const char* sprite) {
    auto object = GameObject::Create(name, parent);
    auto rect = UI::RectTransform::Of(*object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    if (sprite) object->AddComponent<UI::Image>()->SetSprite(sprite);
    return object;
}

void Label(GameObject* parent, const std::string& text, int size, Color color) {
    auto object = GameObject::Create("Label", parent);
    auto rect = UI::RectTransform::Of(*object);
    // Anchors at opposite corners with a zero size delta stretch the text over its whole parent,
    // so the box alone sets the size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetColor(color);
    // The text covers its button, so it must not catch the taps meant for the button.
    label->SetRaycastTarget(false);
}

} // namespace

SimulatedStore::Decider SimulatedStoreDialog::Decider() {
    // The product is read only while the dialog is being built; the button listeners hold the
    // answer and a script, not the product.
    return [](const Product& product, std::function<void(SimulatedStore::PurchaseScript)> answer) {
        auto root = UI::CreateScreenCanvas(ObjectName, SortingOrder);
        // Takes every tap while it is up.
        auto shade = Box("Shade", root.get(), {0.0f, 0.0f}, {4000.0f, 4000.0f}, "UI/Panel");
        shade->GetComponent<UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
        auto panel = Box("Panel", root.get(), {0.0f, 0.0f}, {900.0f, 1000.0f}, "UI/Panel");
        auto title = Box("Title", panel.get(), {0.0f, 380.0f}, {820.0f, 100.0f}, nullptr);
        Label(title.get(), "Simulated store", 48, {0.17f, 0.23f, 0.33f, 1.0f});
        auto item = Box("Product", panel.get(), {0.0f, 270.0f}, {820.0f, 100.0f}, nullptr);
        Label(item.get(), product.metadata.localizedTitle + " - " + product.metadata.localizedPriceString, 40, {0.23f, 0.23f, 0.23f, 1.0f});
        using O = SimulatedStore::PurchaseOutcome;
        struct Choice {
            const char* Name;
            const char* Text;
            SimulatedStore::PurchaseScript Script;
            const char* Sprite;
        };
        // The empty reasons beside Success and Deferred have no effect, since the store reads a
        // reason only for a failure.
        const Choice choices[] = {
            {"Buy", "Buy", {O::Success, {}}, "UI/ButtonGreen"},
            {"Cancel", "Cancel", {O::Fail, PurchaseFailureReason::UserCancelled}, "UI/ButtonRed"},
            {"Decline", "Payment declined", {O::Fail, PurchaseFailureReason::PaymentDeclined}, "UI/ButtonRed"},
            {"Pending", "Pending approval", {O::Deferred, {}}, "UI/ButtonGreen"},
            {"Fail", "Store error", {O::Fail, PurchaseFailureReason::Unknown}, "UI/ButtonRed"},
        };
        // Copies of a std::function would be emptied one by one; sharing one lets a tap on any
        // button disarm the others.
        auto shared = std::make_shared<std::function<void(SimulatedStore::PurchaseScript)>>(std::move(answer));
        // The listeners live on buttons under this root, so a strong pointer in them would form a
        // cycle that keeps the dialog alive.
        std::weak_ptr<GameObject> weakRoot = root;
        float y = 130.0f;
        for (const auto& choice : choices) {
            auto buttonObject = Box(choice.Name, panel.get(), {0.0f, y}, {600.0f, 110.0f}, choice.Sprite);
            Label(buttonObject.get(), choice.Text, 40, {1.0f, 1.0f, 1.0f, 1.0f});
            auto button = buttonObject->AddComponent<UI::Button>();
            button->OnClick.AddListener([shared, weakRoot, script = choice.Script] {
                // Empty once an answer was given, so a second tap does nothing and the store gets
                // one answer per dialog.
                if (!*shared) return;
                // Moved into a local before the dialog is destroyed, so the call below does not
                // depend on the shared copy.
                auto call = std::exchange(*shared, {});
                if (auto dialog = weakRoot.lock()) Object::Destroy(dialog);
                call(script);
            });
            // The centres run 130, -10, -150, -290, -430. Buttons 110 high leave gaps of 30, and
            // the last ends at -485, inside the panel's lower edge at -500; a sixth would not fit.
            y -= 140.0f;
        }
    };
}

} // namespace Engine::Store
