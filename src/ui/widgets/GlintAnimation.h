#pragma once

#include "engine/Component.h"
#include "engine/Material.h"

#include <memory>
#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Quarvel::Events {
struct Animation_Glint;
}

namespace Quarvel::UI {

// Sweeps a shine across an image at random pauses (unscaled time), or, with manual activation,
// when its listening glint is sent; a manual sweep sends its own name when it ends, so glints
// can chain. The shine's position is the material's "_ShineLocation"; an optional shine object
// is moved along the image with it.
class GlintAnimation final : public Engine::Component {
public:
    static constexpr const char* ShineLocation = "_ShineLocation";

    float cdMin = 10.0f;
    float cdMax = 20.0f;
    float cooldown = 3.0f;
    float glintTime = 1.0f;
    float curTime = 0.0f;
    float startLocation = -1.0f;
    float endLocation = 1.5f;
    std::string matAsset;
    bool manualActivation = false;
    std::string listeningEvent;
    std::string sendingEvent;
    bool starter = false;
    std::shared_ptr<Engine::UI::RectTransform> shine; // optional

    // Starts a sweep at the next frame.
    void RunOnce() { curTime = cooldown; }
    bool Animated() const { return animated; }
    float Speed() const { return speed; }
    const Engine::MaterialPtr& Material() const { return material; }
    // Recomputes the speed after an edit of the locations or the sweep's time.
    void OnValidate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetGlint();
    void Apply();
    void MoveShine();
    void OnGlint(const Events::Animation_Glint& event);

    Engine::MaterialPtr material;
    float speed = 0.0f;
    bool animated = false;
    float currentLocation = 0.0f;
};

} // namespace Quarvel::UI
