/*
 * Gathers the fixed game data when the game state is set up: level list, locks, the definitions
 * text and the regions. The first two and the regions come through static providers, which are
 * filled from the default assets when nobody has set them. The results for levels, locks and
 * definitions are kept in the controller, while the regions go to the shared RegionsLayout.
 */
#include "core/config/defs/DefsController.h"

#include "core/config/LevelsListAsset.h"
#include "core/config/RegionsConfigAsset.h"
#include "core/config/defs/DefsException.h"
#include "engine/Application.h"
#include "meta/RegionsLayout.h"

namespace Quarvel::Core {

DefsController::Provider<::Quarvel::Configs::LevelsListConfigData> DefsController::LevelsListProvider;
DefsController::Provider<::Quarvel::Configs::LocksConfigData> DefsController::LocksDataProvider;
DefsController::Provider<::Quarvel::Configs::RegionsConfigData> DefsController::RegionsConfigData;
std::shared_ptr<::Quarvel::Configs::LevelsListAsset> DefsController::LevelsListAsset;

void DefsController::HookReset() {
    // The static local runs its initialiser once, so repeated Init calls register a single hook.
    // The hook drops the static pointers, and a later Init then loads the defaults again.
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] {
            LevelsListProvider.reset();
            LocksDataProvider.reset();
            RegionsConfigData.reset();
            LevelsListAsset.reset();
        });
        return true;
    }();
    (void)hooked;
}

void DefsController::Init() {
    StateController<DefsController>::Init();
    HookReset();
    if (!LevelsListProvider) LevelsListProvider = ::Quarvel::Configs::LevelsListAsset::LoadDefault();
    if (!LocksDataProvider) LocksDataProvider = ::Quarvel::Configs::LocksDefsAsset::LoadDefault();
    // Assigned without a null test, unlike the providers, because this must be the default asset
    // even when a custom level provider is set.
    LevelsListAsset = ::Quarvel::Configs::LevelsListAsset::LoadDefault();
    if (!RegionsConfigData) RegionsConfigData = ::Quarvel::Configs::RegionsConfigAsset::LoadDefault();

    auto levels = LevelsListProvider->GetConfigData();
    if (!levels) throw Defs::DefsException("DefsController. The level-list provider gave no data");
    _levelsDefs = Defs::LevelsDefs::FromConfigData(*levels);

    auto locks = LocksDataProvider->GetConfigData();
    if (!locks) throw Defs::DefsException("DefsController. The locks provider gave no data");
    _locksDefs = State::LocksInfo::FromConfigData(*locks);

    _defsHolder = Core::DefsHolder::CreateFromAssets();

    // Level ids read the configured regions for their display text and chapters.
    if (auto regions = RegionsConfigData->GetConfigData()) Quarvel::State::Common::RegionsLayout::Set(regions);
}

} // namespace Quarvel::Core
