#include "scenes/Scenes.h"

#include "core/CoreBlueprints.h"
#include "core/CoroutineRunner.h"
#include "core/EntryPoint.h"
#include "core/GameState.h"
#include "core/GdprSceneController.h"
#include "core/LevelSceneInstaller.h"
#include "core/ProjectInstaller.h"
#include "core/config/defs/DefsController.h"
#include "engine/Application.h"
#include "engine/EngineBlueprints.h"
#include "engine/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/LevelFlowSeams.h"
#include "game/flow/LevelStarter.h"
#include "game/orders/OrdersManager.h"
#include "game/views/LevelViewsBuilder.h"
#include "scenes/HeadlessAgreementWindow.h"
#include "scenes/LevelCanvases.h"
#include "scenes/LevelGameplay.h"
#include "scenes/LevelMapView.h"
#include "scenes/LobbyFeatureSteps.h"
#include "scenes/StartMenuScreen.h"
#include "services/SocialSdkInitializer.h"
#include "services/VorskInitializer.h"
#include "services/analytics/AnalyticsController.h"
#include "services/gdpr/GDPR.h"
#include "tutorials/TutorialBlueprints.h"
#include "tutorials/TutorialsFlowAdapter.h"
#include "tutorials/overlay/OverlayBlueprints.h"
#include "tutorials/overlay/TutorialOverlayAdapter.h"
#include "tutorials/overlay/TutorialScreen.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/windows/ShopWindow.h"
#include "ui/windows/levelflow/LevelFlowWindows.h"

namespace Quarvel::Scenes {

namespace {

constexpr const char* EntryPointName = "EntryPoint";
constexpr const char* StartMenuName = "StartMenu";

// The consent step first, then the inactive entry point holding the inactive start menu.
void BuildStartupScene(const StartupServices& services) {
    // Created first so that the entry point, woken by it, starts in the same frame.
    auto gdprObject = Engine::GameObject::Create("GdprSceneController");
    gdprObject->SetActive(false); // woken once its fields are set
    auto gdpr = gdprObject->AddComponent<GdprSceneController>();

    auto entryObject = Engine::GameObject::Create(EntryPointName);
    entryObject->SetActive(false);
    auto startMenu = Engine::GameObject::Create(StartMenuName, entryObject.get());
    startMenu->SetActive(false);
    // Opens the start menu window, whose play button loads LevelSceneIndex.
    startMenu->AddComponent<StartMenuScreen>();
    auto entry = entryObject->AddComponent<EntryPoint>();
    entry->startMenu = startMenu;
    // Its own object: it lives on across scene loads once the SDK has started.
    entry->vorskInitializer = Engine::GameObject::Create("VorskInitializer")->AddComponent<Services::VorskInitializer>();
    entry->socialSdkInitializer = entryObject->AddComponent<Services::SocialSdkInitializer>();

    gdpr->consent = services.Consent ? services.Consent : com::brasmo::gdpr::GDPR::Shared();
    gdpr->agreement = services.Agreement ? services.Agreement : std::make_shared<HeadlessAgreementWindow>();
    gdpr->entryPoint = entryObject;
    gdprObject->SetActive(true);
}

void BuildLevelScene() {
    auto contextObject = Engine::GameObject::Create("SceneContext");
    contextObject->AddComponent<Engine::DI::SceneContext>(
        std::vector<Engine::DI::InstallerFactory>{Engine::DI::MakeInstaller<Core::LevelSceneInstaller>()});
    // The map's play reads the definitions.
    Core::GameState::TryCreate();
    auto mapObject = Engine::GameObject::Create("Map");
    auto map = mapObject->AddComponent<LevelMapView>();
    // A state without the definitions (tools, tests) has no level to play: the map only.
    if (Core::DefsController::Instance()) {
        LevelGameplay::Attach(*mapObject, map->Map());
    } else {
        Engine::Log::Warning("Scenes. No definitions are loaded: the map is shown without its level");
    }
    // What a person sees of the level: the HUD, the stations', clients' and couriers' looks.
    Game::LevelViewsBuilder::Build(*mapObject);
    // The lobby's interface: the lives and balance counters with the journal.
    auto lobbyCanvas = UI::LobbyCounters::Create();
    auto levelCanvas = LevelCanvases::CreateLevelCanvas();
    auto timer = LevelCanvases::CreateTimer(*levelCanvas);
    LevelCanvases::AddWidget(*lobbyCanvas, LevelCanvases::PlayButtonBlueprint);
    LevelCanvases::AddWidget(*levelCanvas, LevelCanvases::StageBlueprint);
    // Windows a test put in stay.
    if (!Game::LevelFlowSeams::HasWindows()) UI::LevelFlowWindows::Register();
    LobbyFeatureSteps::Register();
    // The tutorials' overlay and talker, clear and letting every tap through until a step uses them.
    Tutorials::TutorialScreen::Create();
    Tutorials::TutorialOverlayAdapter::Install();
    // The scene's tutorials, after the overlay their hands point through; the starter reaches their
    // holder through TutorialsHolder::Current().
    Tutorials::CreateCityTutorials();
    // Tutorials a test put in stay.
    if (!Game::LevelFlowSeams::HasTutorials()) Game::LevelFlowSeams::SetTutorials(std::make_shared<Tutorials::TutorialsFlowAdapter>());
    // The shop, the purchase results and the crystal exchange answer the game's seams.
    UI::ShopWindow::RegisterOpeners();

    // The starter last: the map's objects and the canvases exist when it wakes.
    auto starterObject = Engine::GameObject::Create("LevelStarter");
    starterObject->SetActive(false);
    auto canvases = starterObject->AddComponent<Game::CanvasManager>();
    canvases->levelCanvas = levelCanvas->GetComponent<Engine::UI::CanvasGroup>();
    canvases->lobbyCanvas = lobbyCanvas->GetComponent<Engine::UI::CanvasGroup>();
    if (!canvases->lobbyCanvas) canvases->lobbyCanvas = lobbyCanvas->AddComponent<Engine::UI::CanvasGroup>();
    auto starter = starterObject->AddComponent<Game::LevelStarter>();
    starter->canvasManager = canvases;
    starter->ordersManager = starterObject->AddComponent<Game::OrdersManager>();
    starter->levelTimer = timer;
    // A project without analytics (tools, tests) plays without the level's events.
    auto analytics = Engine::DI::ProjectContext::Instance().TryResolve<Core::State::AnalyticsController>();
    starter->Init(analytics.get(), CoroutineRunner::CreateCoroutineRunner().get());
    starterObject->SetActive(true);
}

} // namespace

void RegisterBlueprintComponents() {
    Engine::RegisterEngineBlueprintComponents();
    RegisterCoreBlueprintComponents();
    // The overlay's handlers first, so the tutorial engine's stand-ins give way to them.
    Tutorials::RegisterOverlayBlueprintComponents();
    Tutorials::RegisterTutorialBlueprintComponents();
}

void RegisterScenes(StartupServices services) {
    Core::ProjectInstaller::Configure();
    RegisterBlueprintComponents();
    auto& scenes = Engine::Application::Instance().Scenes();
    scenes.RegisterScene(StartupSceneIndex, "EntryPoint", [services](Engine::Scene&) { BuildStartupScene(services); });
    scenes.RegisterScene(LevelSceneIndex, "Level", [](Engine::Scene&) { BuildLevelScene(); });
}

std::shared_ptr<Engine::GameObject> FindStartMenu() {
    auto& scenes = Engine::Application::Instance().Scenes();
    if (scenes.ActiveScene().BuildIndex() != StartupSceneIndex) return nullptr;
    return scenes.FindGameObject(std::string(EntryPointName) + "/" + StartMenuName);
}

} // namespace Quarvel::Scenes
