#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Game {

// A map or journal object whose look follows one upgrade item.
class UpgradeableObjectBase : public Engine::Component {
public:
    std::string upgradeId; // the item key

    // Shows a chosen tier instead of the owned one (the journal's previews).
    virtual void SetPreviewTier(std::int32_t /*tier*/) {}
    virtual void ClearPreviews() {}
};

// One view object per tier, and one for "not owned"; the view of the item's effective tier is
// the one shown (the last one for a tier past the list).
class UpgradeableTierObject final : public UpgradeableObjectBase {
public:
    std::vector<std::shared_ptr<Engine::GameObject>> tiers;
    std::shared_ptr<Engine::GameObject> unavailable;
    std::int32_t tier = -1;
    bool previewTierOverride = false;

    void SetTier(std::int32_t value);
    void SetPreviewTier(std::int32_t value) override;
    void ClearPreviews() override;

protected:
    void OnEnable() override;

private:
    void ReadTier();
};

} // namespace Quarvel::Game
