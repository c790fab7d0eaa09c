/*
 * Fills the project container with the game state, its controllers, the services they need and the
 * persistence bindings. Configure registers the installer with the project context, and
 * InstallBindings later receives the container to fill. Monetization is bound by a helper in the
 * middle of the sequence, and two further installers add their bindings to the same container at
 * the end. The code here only declares how objects are obtained; factory lambdas stand where a
 * plain construction of the bound type is not enough.
 */
#include "core/ProjectInstaller.h"

#include "core/CoroutineRunner.h"
#include "core/GameState.h"
#include "core/MusicController.h"
#include "core/config/NotificationsListAsset.h"
#include "core/persistence/FileStreamProviderInstaller.h"
#include "core/persistence/PersistentDataInstaller.h"
#include "engine/di/ProjectContext.h"
#include "meta/BalanceController.h"
#include "meta/BoostersController.h"
#include "meta/ProgressController.h"
#include "meta/ads/AdsController.h"
#include "meta/offers/OffersController.h"
#include "meta/offers/OffersControllerTickable.h"
#include "meta/purchases/PurchasesAdapter_StoreIAP.h"
#include "meta/purchases/PurchasesController.h"
#include "meta/upgrades/UpgradesController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/PurchasingTechAnalyticsController.h"
#include "services/crash/CloudInitializer.h"
#include "services/crash/CrashReportLoggerFactory.h"
#include "services/notifications/INotificationsPlatform.h"
#include "services/notifications/NotificationController.h"

namespace Quarvel::Core {

void ProjectInstaller::Configure() {
    // Calling this again, or after another installer was set, changes nothing, so a replacement
    // has to be set before this call.
    if (!Engine::DI::ProjectContext::HasInstaller()) Engine::DI::ProjectContext::SetInstaller(Engine::DI::MakeInstaller<ProjectInstaller>());
}

// The order of the bindings is fixed; each service joins at its place when it exists.
void ProjectInstaller::InstallBindings(Engine::DI::Container& container) {
    container.Bind<GameState>().AsSingle();
    // The key is the interface, so consumers such as MusicController, which injects
    // ICoroutineRunner, do not depend on the concrete runner.
    container.Bind<ICoroutineRunner>().FromMethod([] { return CoroutineRunner::CreateCoroutineRunner(); }).AsSingle();
    // Consumers ask for the data provider interface; the default asset is cast to it, and the cast
    // pointer shares ownership with the loaded asset.
    container.Bind<Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::PushNotificationsDataSet>>()
        .FromMethod([] {
            return std::static_pointer_cast<Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::PushNotificationsDataSet>>(
                Quarvel::Configs::NotificationsListAsset::LoadDefault());
        })
        .AsSingle();
    container.Bind<Services::CloudInitializer>().AsSingle();
    container.Bind<Services::AnalyticsServices>().AsSingle();
    // This binding and the offers tickable are the ones here marked NonLazy; the logger itself
    // comes from a factory class.
    container.Bind<Services::ICrashReportLogger>().FromFactory<Services::CrashReportLoggerFactory>().AsSingle().NonLazy();
    container.Bind<MusicController>().AsSingle();
    container.Bind<State::AnalyticsController>().AsSingle();
    container.Bind<State::BalanceController>().AsSingle();
    container.Bind<State::BoostersController>().AsSingle();
    container.Bind<State::ProgressController>().AsSingle();
    container.Bind<Meta::UpgradesController>().AsSingle();
    container.Bind<State::AdsController>().AsSingle();
    // DailyBonusController (never requested: GameState builds its own)
    BindMonetization(container);
    // The platform implementation is chosen inside CreateNotificationsPlatform, which keeps this
    // list free of platform conditions.
    container.Bind<Quarvel::State::Notifications::INotificationsPlatform>()
        .FromMethod([] { return Quarvel::State::Notifications::CreateNotificationsPlatform(); })
        .AsSingle();
    container.Bind<State::NotificationController>().AsSingle();
    // These installers are used as temporaries and called directly, so their bindings join this
    // container right here, file streams before persistent data.
    FileStreamProviderInstaller().InstallBindings(container);
    PersistentDataInstaller().InstallBindings(container);
}

void ProjectInstaller::BindMonetization(Engine::DI::Container& container) {
    // One object answers for the offers key and the purchases' view of the offers.
    container.Bind<State::OffersController, State::IPurchaseOffers>().To<State::OffersController>().AsSingle();
    // The adapter bound below under IPurchaseAdapter decides which store is used, so changing the
    // store means changing that binding.
    container.Bind<State::PurchasesController>().AsSingle();
    container.Bind<State::PurchasesStateProvider>().AsSingle();
    container.Bind<State::IPurchaseAdapter>().To<State::PurchasesAdapter_StoreIAP>().AsSingle();
    container.Bind<Purchasing::Analytics::PurchasingTechAnalyticsController>().AsSingle();
    container.Bind<Purchasing::Analytics::TechAnalyticsPersistentDataProvider>().AsSingle();
    container.BindInterfacesTo<State::OffersControllerTickable>().AsSingle().NonLazy();
}

} // namespace Quarvel::Core
