#pragma once

#include "engine/Component.h"
#include "engine/Material.h"

#include <memory>
#include <string>

namespace Engine::Motion {
class Tween;
}
namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

// One float of its renderer's own drawing effect (the clock fill of a timer icon), kept per
// renderer so the shared look stays untouched. An image on the object shows it as its fill.
class FloatMaterialProperty : public Engine::Component {
public:
    const std::string& PropertyName() const { return propertyName; }
    void SetPropertyName(std::string name) { propertyName = std::move(name); }
    float GetValue() const;
    void SetValue(float value);
    // A tween from the current value to end, on scaled time.
    std::shared_ptr<Engine::Motion::Tween> DOValue(float end, float duration);

protected:
    void Awake() override;

private:
    std::string propertyName = "_Fill";
    Engine::Material block;
    std::shared_ptr<Engine::UI::Image> rend;
};

} // namespace Quarvel::Game
