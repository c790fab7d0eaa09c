#include "scenes/Scenes.h"

#include "core/CoreBlueprints.h"
#include "core/EntryPoint.h"
#include "core/GdprSceneController.h"
#include "core/LevelSceneInstaller.h"
#include "core/ProjectInstaller.h"
#include "engine/Application.h"
#include "engine/EngineBlueprints.h"
#include "engine/di/SceneContext.h"
#include "game/views/LevelViewsBuilder.h"
#include "scenes/HeadlessAgreementWindow.h"
#include "scenes/LevelMapView.h"
#include "scenes/StartMenuScreen.h"
#include "services/SocialSdkInitializer.h"
#include "services/VorskInitializer.h"
#include "services/gdpr/GDPR.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/windows/ShopWindow.h"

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
    // LEVEL STARTER SEAM: the lobby/level scene's starter (an AStarter) goes here.
    Engine::GameObject::Create("Map")->AddComponent<LevelMapView>();
    Game::LevelViewsBuilder::Build(*Engine::Application::Instance().Scenes().FindGameObject("Map"));
    // The lobby's lives and balance counters, until the lobby has a screen of its own.
    UI::LobbyCounters::Create();
    // The shop, the purchase results and the crystal exchange answer the game's seams.
    UI::ShopWindow::RegisterOpeners();
}

} // namespace

void RegisterBlueprintComponents() {
    Engine::RegisterEngineBlueprintComponents();
    RegisterCoreBlueprintComponents();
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
