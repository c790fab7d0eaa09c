#pragma once

#include "ui/AWindow.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Engine::Motion {
class Animator;
}

namespace Quarvel::UI {

// The delivered upgrades: the delivery man's line about the first one and a box that lets
// every delivered upgrade out into a strip paged with two arrows; "Get" closes it. Made, it
// receives the packed tiers at once, so they are owned whatever becomes of the window.
class DeliveryWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Button> buttonGet;
    std::shared_ptr<Engine::UI::Button> buttonOpenBox;
    std::shared_ptr<Engine::UI::Button> boxClicker;
    std::shared_ptr<Engine::UI::Text> zevereText;
    std::shared_ptr<Engine::UI::RectTransform> content;
    std::shared_ptr<Engine::UI::Button> arrowLeft;
    std::shared_ptr<Engine::UI::Button> arrowRight;
    std::shared_ptr<Engine::GameObject> DeliveryMan;
    std::shared_ptr<Engine::UI::RectTransform> FlyItemStartPosition;
    std::shared_ptr<Engine::GameObject> scrollContentGlow;
    std::shared_ptr<Engine::GameObject> itemSample; // the preview of one delivered upgrade, inactive
    std::shared_ptr<Engine::Motion::Animator> boxAnimator;

    void Show();
    // Opens the box and lets every item out.
    void FlyStuffAnim();
    // Lets the next item out.
    void PopNextItem();
    void ShowBox();
    void Get();
    void CheckHide(bool hide, bool animDone);
    void ScrollLeft() { SetHead(head - 1); }
    void ScrollRight() { SetHead(head + 1); }

    std::int32_t Head() const { return head; }
    void SetHead(std::int32_t value);
    std::int32_t ShownItemsCount() const { return shownItemsCount; }
    const std::vector<std::shared_ptr<Engine::GameObject>>& PushedItems() const { return pushedItems; }

    static void InstallOpener();

protected:
    void Start() override;

private:
    void SetShownItemsCount(std::int32_t value);
    void RestartGlow();
    void Fly(const std::shared_ptr<Engine::GameObject>& preview, std::function<void()> then = {});

    bool hide = false;
    bool animDone = false;
    bool isBoxOpen = false;
    std::int32_t head = 0;
    std::int32_t shownItemsCount = 0;
    std::vector<std::shared_ptr<Engine::GameObject>> pushedItems;
    std::deque<std::shared_ptr<Engine::GameObject>> pewQueue;
};

} // namespace Quarvel::UI
