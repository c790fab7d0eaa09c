#pragma once

#include "core/IConsentService.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>

namespace Quarvel {

// The start-up scene's consent step: settles the privacy-policy consent, then wakes the entry
// point.
class GdprSceneController final : public Engine::Component {
public:
    // The consent window.
    std::shared_ptr<IAgreementWindow> agreement;
    // Inactive until consent is settled.
    std::shared_ptr<Engine::GameObject> entryPoint;
    std::shared_ptr<IConsentService> consent;

protected:
    void Start() override;

private:
    void Finish();
};

} // namespace Quarvel
