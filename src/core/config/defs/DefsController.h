#pragma once

#include "core/StateController.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/LevelConfigData.h"
#include "core/config/LocksDefsAsset.h"
#include "core/config/RegionsConfigData.h"
#include "core/config/defs/DefsHolder.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/config/defs/LocksInfo.h"

#include <memory>

namespace Quarvel::Configs {
class LevelsListAsset;
}

namespace Quarvel::Core {

// State controller "defs": gathers the game's fixed tuning data once, before any other
// controller's Init. Saves an empty element and reads nothing from the save.
class DefsController final : public StateController<DefsController> {
public:
    template <typename T>
    using Provider = std::shared_ptr<::Quarvel::Configs::IConfigDataProvider<T>>;

    explicit DefsController(GameState& owner) : StateController<DefsController>(owner) {}

    // Providers set before Init are used instead of the default assets. They keep their values
    // until the engine shuts down.
    static Provider<::Quarvel::Configs::LevelsListConfigData> LevelsListProvider;
    static Provider<::Quarvel::Configs::LocksConfigData> LocksDataProvider;
    static Provider<::Quarvel::Configs::RegionsConfigData> RegionsConfigData;
    // The level-list asset of the default path, whatever LevelsListProvider is; its decks feed
    // the order generation.
    static std::shared_ptr<::Quarvel::Configs::LevelsListAsset> LevelsListAsset;

    // Every failure throws and ends the game state's set-up.
    void Init() override;

    const Defs::LevelsDefs& LevelsDefs() const { return *_levelsDefs; }
    const State::LocksInfo& LocksDefs() const { return _locksDefs; }
    const Core::DefsHolder& DefsHolder() const { return *_defsHolder; }

private:
    static void HookReset();

    std::shared_ptr<const Defs::LevelsDefs> _levelsDefs = std::make_shared<Defs::LevelsDefs>();
    State::LocksInfo _locksDefs;
    std::shared_ptr<const Core::DefsHolder> _defsHolder = std::make_shared<Core::DefsHolder>();
};

} // namespace Quarvel::Core
