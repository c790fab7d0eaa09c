// Blueprints: read and checked against the component registry, built under a canvas with the
// shipped blueprints to place, then shown for a few frames headless, hidden and shown again, as
// the blueprint lint does. A bad blueprint must end in BlueprintError naming it, never in a
// crash, a hang or a sanitizer report.
#include "FuzzSupport.h"

#include "core/CoreBlueprints.h"
#include "engine/EngineBlueprints.h"
#include "engine/GameObject.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/BlueprintError.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "ui/WindowBlueprints.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuarvelFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 14) return 0;
    auto& app = QuarvelFuzz::FreshApplication();
    Engine::RegisterEngineBlueprintComponents();
    Quarvel::RegisterCoreBlueprintComponents();
    Quarvel::UI::RegisterWindowBlueprintComponents();
    Engine::LocalizationManager::Instance().LoadAll();
    auto canvas = Engine::GameObject::Create("FuzzCanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    std::shared_ptr<Engine::GameObject> built;
    try {
        const auto blueprint = Engine::Blueprint::Parse(QuarvelFuzz::Text(data, size), "UserInterface/Fuzz");
        (void)blueprint->NestedBlueprints();
        built = blueprint->Instantiate(canvas.get());
    } catch (const Engine::BlueprintError&) {
    }
    if (built) {
        built->SetActive(true);
        app.RunFrames(3);
        built->SetActive(false);
        app.RunFrames(1);
        built->SetActive(true);
        app.RunFrames(1);
    }
    Engine::Object::DestroyImmediate(canvas.get());
    Engine::Application::Shutdown();
    return 0;
}
