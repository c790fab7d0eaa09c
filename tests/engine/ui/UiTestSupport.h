#pragma once

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace UiTest {

// Every case starts from a fresh engine and screen.
class UiFixture : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::Shutdown(); }

    // A root canvas covering a 1000 x 2000 screen at scale 1.
    std::shared_ptr<Engine::GameObject> MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // A child with a rectangle at the anchored position and size, anchored at the parent's centre.
    std::shared_ptr<Engine::GameObject> MakeRect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size);
};

inline std::shared_ptr<Engine::GameObject> UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    auto canvasObject = Engine::GameObject::Create(name);
    auto canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvasObject;
}

inline std::shared_ptr<Engine::GameObject> UiFixture::MakeRect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                                                               Engine::Vector2 size) {
    auto object = Engine::GameObject::Create(name, &parent);
    auto rect = Engine::UI::RectTransform::Of(*object);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

} // namespace UiTest
