// The authored tutorial files: each builds from the registry, names only known steps,
// conditions, handlers, windows, places and node paths, and every talker term is in both tables.
#include "tutorials/TutorialsWorld.h"

#include "core/CoreBlueprints.h"
#include "engine/EngineBlueprints.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/FieldText.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/couriers/CouriersTestSupport.h"
#include "meta/upgrades/UpgradesController.h"
#include "tutorials/ITutorialOverlay.h"
#include "tutorials/OverlayStepHandler.h"
#include "tutorials/TutorialBlueprints.h"
#include "tutorials/TutorialsFlowAdapter.h"
#include "tutorials/TutorialsHolder.h"
#include "tutorials/overlay/OverlayBlueprints.h"
#include "tutorials/overlay/OverlaySeams.h"
#include "tutorials/overlay/TutorialOverlayAdapter.h"
#include "tutorials/overlay/TutorialScreen.h"
#include "ui/WindowManager.h"
#include "ui/WindowType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace QuarvelTest {
namespace {

namespace T = Quarvel::Tutorials;
namespace fs = std::filesystem;
using Ostrel::Events::EventManager;

// Root for the files that the lint opens itself: localization tables, window blueprints, the
// overlay blueprint and the tutorials.
const fs::path Assets = QUARVEL_ASSETS_DIR;

// Collects the keys below "terms" and ignores the translations. A missing file, malformed JSON or
// an absent "terms" object throws, and LintTutorials calls this outside its try block, so such an
// error fails the test instead of being listed as a problem.
std::set<std::string> Terms(const std::string& language) {
    std::ifstream in(Assets / "Localization" / (language + ".json"));
    const auto table = nlohmann::json::parse(in);
    std::set<std::string> terms;
    for (const auto& [key, value] : table.at("terms").items()) terms.insert(key);
    return terms;
}

// Whether the window's blueprint has an object at `path` below its root object.
bool WindowHasNode(const std::string& window, const std::string& path) {
    pugi::xml_document document;
    // A window without a blueprint file counts as lacking the node, so a wrong file name shows up
    // as an ordinary problem.
    if (!document.load_file((Assets / "UserInterface/Blueprints/WindowsBlueprints" / (window + ".xml")).c_str())) return false;
    pugi::xml_node node = document.child("Blueprint").child("Object");
    std::string rest = path;
    // Consumes one path segment per turn. "Panel/NoSuchButton" first looks for Panel with
    // "NoSuchButton" left, then for NoSuchButton with nothing left. A failed search yields a null
    // node, which ends the loop and makes the result false.
    while (node && !rest.empty()) {
        const auto slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        // The check for npos is needed because npos + 1 wraps to 0: the last segment would
        // otherwise be put back whole and searched for again below itself.
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        node = node.find_child_by_attribute("Object", "name", name.c_str());
    }
    return static_cast<bool>(node);
}

// Whether `path` ("TutorialCanvas/TutorialScreen/...") names the overlay blueprint's hand.
bool OverlayHasFinger(const std::string& path) {
    const std::string canvas = std::string(T::TutorialScreen::CanvasName) + "/";
    // The path must begin with the canvas, which is then cut off because the blueprint file does
    // not contain it.
    if (path.rfind(canvas, 0) != 0) return false;
    pugi::xml_document document;
    if (!document.load_file((Assets / (std::string(T::TutorialScreen::BlueprintPath) + ".xml")).c_str())) return false;
    // Starts one level higher than WindowHasNode, at Blueprint itself, because the rest of the
    // path still includes the root object. "TutorialCanvas/TutorialScreen/Talker" leaves
    // "TutorialScreen/Talker" to walk.
    pugi::xml_node node = document.child("Blueprint");
    std::string rest = path.substr(canvas.size());
    while (node && !rest.empty()) {
        const auto slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        node = node.find_child_by_attribute("Object", "name", name.c_str());
    }
    // Existing is not enough: the object must also carry a TutorFingerView. The Talker path in the
    // bad entries fails for this reason.
    return node && node.child("TutorFingerView");
}

// The problems of one tutorial file, each naming the file and the entry.
std::vector<std::string> LintTutorials(const std::string& name, const std::string& xml) {
    // Works in two passes. Building the blueprint catches what the component readers reject, and
    // the walk over the XML then catches text that builds well but refers to something absent,
    // such as a term or a node path.
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    try {
        // Values (enumerations, level ids, references) are read when it is built.
        auto built = Engine::Blueprint::Parse(xml, name)->Instantiate(nullptr);
        Engine::Object::Destroy(built);
    } catch (const std::exception& e) {
        problem(e.what());
        // A file that does not build yields this one problem, and the checks below are skipped.
        return problems;
    }
    pugi::xml_document document;
    // The load result is not examined, as the same text has just been parsed and built.
    document.load_string(xml.c_str());
    const auto english = Terms("English");
    const auto german = Terms("German");
    // Starts empty for each call, so a repeated tutorial id is noticed within one file, not across
    // files.
    std::set<std::string> ids;
    for (const auto& found : document.select_nodes("//*")) {
        const auto node = found.node();
        const std::string element = node.name();
        // The parent's name plus the element, for example "S/TutorAddHoleOnWindow", tells an
        // author which step to look at.
        const std::string where = std::string(node.parent().attribute("name").as_string()) + "/" + element;
        if (element == "TutorialExecutor" && !ids.insert(node.attribute("tutorId").as_string()).second)
            problem(where + " repeats the tutorial id " + node.attribute("tutorId").as_string());
        // The attribute checks go by attribute name, not by element, so a new handler that uses
        // term, placeId, finger or hierarchyPath is covered without a change here. A missing
        // attribute tests false and is passed over.
        if (auto term = node.attribute("term")) {
            if (!english.count(term.as_string())) problem(where + " names the term '" + term.as_string() + "' the English table lacks");
            if (!german.count(term.as_string())) problem(where + " names the term '" + term.as_string() + "' the German table lacks");
        }
        if (auto place = node.attribute("placeId")) {
            // The accepted places are listed by hand, so a new order place has to be added here
            // before a tutorial may use it.
            static const std::set<std::string> places{"OrderPlace1", "OrderPlace2", "OrderPlace3", "OrderPlace4"};
            if (!places.count(place.as_string())) problem(where + " names the unknown order place '" + std::string(place.as_string()) + "'");
        }
        if (auto finger = node.attribute("finger"); finger && !OverlayHasFinger(finger.as_string()))
            problem(where + " names the hand '" + std::string(finger.as_string()) + "' the tutorial overlay lacks");
        if (auto path = node.attribute("hierarchyPath")) {
            // hierarchyPath is read together with windowType on the same element, because the path
            // has a meaning only within that window's blueprint.
            const std::string window = node.attribute("windowType").as_string();
            if (!WindowHasNode(window, path.as_string()))
                problem(where + " names the node '" + std::string(path.as_string()) + "' that " + window + " lacks");
        }
    }
    return problems;
}

// Keeps whitespace, as it reads through the stream buffer. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Registers the engine, core and tutorial components that the blueprints name. It does not call
// Start(), so a test that needs a game state does that itself, with the save text it wants.
class TutorialFilesTest : public TutorialsWorld {
protected:
    void SetUp() override {
        TutorialsWorld::SetUp();
        Engine::RegisterEngineBlueprintComponents();
        Quarvel::RegisterCoreBlueprintComponents();
        T::RegisterTutorialBlueprintComponents();
    }
};

TEST_F(TutorialFilesTest, EveryShippedTutorialFileIsClean) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets / "Tutorials")) {
        if (entry.path().extension() != ".xml") continue;
        ++files;
        // Problems name a file relative to the assets and without its extension, such as
        // "Tutorials/Name". generic_string keeps the slashes forward on every platform.
        auto relative = fs::relative(entry.path(), Assets);
        relative.replace_extension();
        // Comparing with an empty list, not testing for emptiness, makes a failure print the
        // problems themselves.
        EXPECT_EQ(LintTutorials(relative.generic_string(), ReadFile(entry.path())), std::vector<std::string>{});
    }
    // Without this an empty directory would pass, because the loop would have checked nothing.
    EXPECT_GE(files, 1);
}

TEST_F(TutorialFilesTest, BadEntriesAreNamedWithTheFile) {
    // Embeds one entry in an otherwise valid tutorial whose step object is called S, so that the
    // entry under test is what the lint reports. Handler cases put TutorStepWaitEndCall first to
    // give the object a real step.
    const auto wrap = [](const std::string& step) {
        return "<Blueprint><Object name=\"T\"><TutorialExecutor tutorId=\"Likes\" startCondition=\".\" steps=\"S\"/>"
               "<CurrentLevelIndexCondition levelId=\"0-0-1\"/><Object name=\"S\">" +
               step + "</Object></Object></Blueprint>";
    };
    struct Case {
        const char* Name;
        std::string Xml;
        std::string Expected; // a fragment of the one problem
    };
    // Cases that fail to build expect just the offending word, which the exception text has to
    // contain. Those found by the XML walk can expect the lint's own wording, including the S/
    // prefix.
    const Case cases[] = {
        {"unknown step", wrap("<TutorStepWaitForever/>"), "TutorStepWaitForever"},
        {"unknown handler", wrap("<TutorStepWaitEndCall/><TutorDoMagic/>"), "TutorDoMagic"},
        {"unknown condition",
         "<Blueprint><Object name=\"T\"><TutorialExecutor tutorId=\"Likes\" startCondition=\".\"/><CurrentMoonPhaseCondition/></Object></Blueprint>",
         "CurrentMoonPhaseCondition"},
        {"unknown window", wrap("<TutorStepWaitWindowShown windowType=\"MagicWindow\"/>"), "MagicWindow"},
        {"unknown tutorial id",
         "<Blueprint><Object name=\"T\"><TutorialExecutor tutorId=\"Tutorial99\" startCondition=\".\"/><CurrentLevelIndexCondition "
         "levelId=\"0-0-1\"/></Object></Blueprint>",
         "Tutorial99"},
        {"bad level id", "<Blueprint><Object name=\"T\"><CurrentLevelIndexCondition levelId=\"first\"/></Object></Blueprint>", "first"},
        {"unknown node path",
         wrap("<TutorStepWaitEndCall/><TutorAddHoleOnWindow windowType=\"JournalWindow\" hierarchyPath=\"Panel/NoSuchButton\"/>"),
         "S/TutorAddHoleOnWindow names the node 'Panel/NoSuchButton' that JournalWindow lacks"},
        {"unknown term", wrap("<TutorStepWaitEndCall/><TutorShowTalker term=\"Tutorials/Nowhere\"/>"), "'Tutorials/Nowhere' the English table lacks"},
        {"unknown hand",
         wrap("<TutorStepWaitEndCall/><TutorAddHoleOnOrderPlace placeId=\"OrderPlace1\" finger=\"TutorialCanvas/TutorialScreen/Talker\"/>"),
         "S/TutorAddHoleOnOrderPlace names the hand 'TutorialCanvas/TutorialScreen/Talker' the tutorial overlay lacks"},
        {"unknown place", wrap("<TutorStepWaitEndCall/><TutorAddHoleOnOrderPlace placeId=\"OrderPlace9\"/>"), "OrderPlace9"},
        {"bad talker anchor", wrap("<TutorStepWaitEndCall/><TutorShowTalker term=\"Tutorials/Likes/Intro\" anchor=\"Middle\"/>"), "Middle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto problems = LintTutorials("Tutorials/Bad", c.Xml);
        // Only the first problem is compared. A term that is in neither table gives two, and the
        // English one comes first because that table is checked first.
        ASSERT_FALSE(problems.empty());
        // rfind with position 0 tests for a prefix: the message must begin with the file's name,
        // not merely contain it.
        EXPECT_EQ(problems[0].rfind("Tutorials/Bad", 0), 0U) << problems[0];
        EXPECT_NE(problems[0].find(c.Expected), std::string::npos) << problems[0];
    }
}

// The registry outlives an application: the overlay's own handlers, declared by one
// application, give way to the stand-ins again in the next one that declares no overlay.
TEST_F(TutorialFilesTest, TheOverlaysHandlersEndWithTheApplicationThatDeclaredThem) {
    struct Handler {
        const char* Name;
        const char* Fields; // the required ones
    };
    const Handler handlers[] = {{"TutorShowScreen", ""},
                                {"TutorBlockRaycasts", ""},
                                {"TutorAddHoleOnOrderPlace", R"( placeId="OrderPlace1")"},
                                {"TutorShowTalker", R"( term="Tutorials/Likes/Intro")"}};
    // The handlers that are built as stand-ins.
    const auto standIns = [&] {
        std::vector<std::string> found;
        for (const auto& handler : handlers) {
            const auto xml = std::string(R"(<Blueprint><Object name="S"><)") + handler.Name + handler.Fields + "/></Object></Blueprint>";
            auto built = Engine::Blueprint::Parse(xml, "Tutorials/Handler")->Instantiate(nullptr);
            if (built->GetComponent<T::OverlayStepHandler>()) found.push_back(handler.Name);
            Engine::Object::Destroy(built);
        }
        return found;
    };
    std::vector<std::string> all;
    for (const auto& handler : handlers) all.emplace_back(handler.Name);
    EXPECT_EQ(standIns(), all);
    T::RegisterOverlayBlueprintComponents();
    T::RegisterTutorialBlueprintComponents();
    EXPECT_EQ(standIns(), std::vector<std::string>{}) << "the overlay's own, declared first, stay";

    Engine::Application::Shutdown();
    App().AssetsPath = QUARVEL_ASSETS_DIR;
    T::RegisterTutorialBlueprintComponents();
    EXPECT_EQ(standIns(), all) << "the next application without an overlay";
}

// The overlay as a test's finger: every tap reaches the click steps.
class TappingOverlay final : public T::ITutorialOverlay {
public:
    // Holds a single listener: a later call replaces it, and the returned function empties the
    // slot, so one click step at a time can listen. That function captures this, so the overlay
    // must outlive it.
    std::function<void()> AddClickListener(std::function<void()> onClick) override {
        listener = std::move(onClick);
        return [this] { listener = nullptr; };
    }
    // Records the talker terms in the order in which steps start, which gives the test a script to
    // compare. Other handlers are ignored.
    void BeforeStepStart(const T::OverlayHandlerCall& call) override {
        if (call.Handler == "TutorShowTalker") Shown.push_back(call.Fields.at("term"));
    }
    void AfterStepComplete(const T::OverlayHandlerCall&) override {}
    // Calls a copy because the callback may remove its own listener, which would destroy the
    // stored function while it runs. Without a listener a tap does nothing.
    void Tap() {
        if (auto copy = listener) copy();
    }
    std::vector<std::string> Shown;

private:
    std::function<void()> listener;
};

// The first level's tutorial from the shipped file: it starts with the level, advances on the
// taps and events it asks for, completes, is saved, and a new game state does not show it again.
TEST_F(TutorialFilesTest, TheFirstLevelTutorialRunsToItsEndAndIsNotShownAgain) {
    Start();
    auto overlay = std::make_shared<TappingOverlay>();
    T::TutorialOverlay::Set(overlay);
    auto couriers = std::make_unique<Quarvel::Game::CourierController>(CourierSetup(3, 2));
    couriers->Init();
    FakeFoodCourier courier(2);
    couriers->RegisterFoodCourier(&courier);

    auto scene = Engine::Blueprint::Load(T::CityTutorialsBlueprint)->Instantiate(nullptr);
    auto* holder = T::TutorialsHolder::Current();
    ASSERT_NE(holder, nullptr);
    // The count belongs to the shipped file and has to change when a level tutorial is added or
    // removed there.
    EXPECT_EQ(holder->levelTutorials.Count(), 10U);
    EventManager::Fire(Quarvel::Events::Level_DidStart{});
    ASSERT_EQ(Tutorials().CurTutorId, TutorId::FirstLevel);
    EXPECT_TRUE(Quarvel::Core::PauseController::Instance()->IsPaused());

    overlay->Tap(); // too early: not clickable for 0.5 s
    // 0.6 s passes the 0.5 s delay, so the next tap counts. The last click step further down needs
    // the same wait.
    App().RunSeconds(0.6);
    overlay->Tap();
    Frames(2);
    EXPECT_FALSE(Quarvel::Core::PauseController::Instance()->IsPaused());
    // From here each event or change answers the step that is waiting. The two frames in between
    // let the routine reach the next step before its event arrives.
    EventManager::Fire(Quarvel::Events::StartCall{});
    Frames(2);
    EventManager::Fire(Quarvel::Events::CourierTasksChange{});
    Frames(2);
    // This step is met by the courier's bag and not by a fired event: the soda is added to it
    // directly.
    courier.BagRef.Add(std::make_shared<Quarvel::Game::Food>(Quarvel::Game::FoodType::SODA));
    Frames(2);
    EventManager::Fire(Quarvel::Events::OrderAllFoodsDelivered{});
    Frames(2);
    EventManager::Fire(Quarvel::Events::EndCall{});
    Frames(2);
    App().RunSeconds(0.6);
    overlay->Tap();
    Frames(2);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    EXPECT_TRUE(Tutorials().IsCompleted(TutorId::FirstLevel));
    // The terms must appear once each and in this order. A step started twice, or the early tap
    // being accepted, would disturb the list.
    EXPECT_EQ(overlay->Shown,
              (std::vector<std::string>{"Tutorials/FirstLevel/Welcome", "Tutorials/FirstLevel/TapSoda", "Tutorials/FirstLevel/CourierGoes",
                                        "Tutorials/FirstLevel/Deliver", "Tutorials/FirstLevel/AnswerCall", "Tutorials/FirstLevel/Done"}));

    // A restart of the game state: the level starts again without its tutorial.
    Engine::Object::Destroy(scene);
    // The old scene has to be gone before the new one is built, so that its holder does not answer
    // the level start as well.
    Frames(1);
    // Starts from the text that the completed run saved, which is how the completion reaches the
    // new game state. The explicit copy keeps the argument independent of the storage while Start
    // runs.
    Start(std::string(Storage->Text));
    scene = Engine::Blueprint::Load(T::CityTutorialsBlueprint)->Instantiate(nullptr);
    EventManager::Fire(Quarvel::Events::Level_DidStart{});
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    // Runs while courier still exists: as the later local it is destroyed before couriers, which
    // was given its address.
    couriers->Reset();
}

// The lobby's first-upgrade tutorial after the first level: it starts from the lobby sequence,
// makes the delivery free while it runs, and a level starting from the lobby stops it without
// opening the journal over the level.
TEST_F(TutorialFilesTest, TheLobbyTutorialStopsForAStartingLevelWithoutAJournal) {
    // The save puts the progress at level 1, past the first level, with the start balance already
    // applied.
    Start(R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="1">)"
          R"(<region name="City" region="0" location="0" level="1"><location name="Downtown" region="0" location="0" level="1">)"
          R"(</location></region></progress></root>)");
    T::TutorialOverlay::Set(std::make_shared<TappingOverlay>());
    auto scene = T::CreateCityTutorials();
    ASSERT_NE(scene, nullptr);
    Engine::RoutineHandle activity = Engine::InvalidRoutine;
    ASSERT_TRUE(T::TutorialsHolder::Current()->TryStartLobbyTutorial(activity));
    EXPECT_EQ(Tutorials().CurTutorId, TutorId::FirstUpgrade);
    EXPECT_TRUE(T::TutorialsHolder::IsActivityRunning(activity));
    // A static flag, so the stop has to clear it again; otherwise free delivery would outlast the
    // tutorial and reach later tests.
    EXPECT_TRUE(Quarvel::Meta::UpgradesController::FreePayoff);

    // The level start stops the lobby list, and no level tutorial takes its place at this level,
    // so the slot ends up empty.
    EventManager::Fire(Quarvel::Events::Level_DidStart{});
    Frames(2);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    EXPECT_FALSE(T::TutorialsHolder::IsActivityRunning(activity));
    EXPECT_FALSE(Quarvel::Meta::UpgradesController::FreePayoff);
    // No window manager exists at all, which proves that the stop opened no journal.
    EXPECT_EQ(Quarvel::UI::WindowManager::Existing(), nullptr);
    // A forced stop is not a completion, so the tutorial can still be offered in a later lobby.
    EXPECT_FALSE(Tutorials().IsCompleted(TutorId::FirstUpgrade));
}

// What the level flow and the overlay see of the same lobby tutorial: the flow's routine lasts
// as long as the tutorial, and the overlay names it; without a scene holder there is nothing.
TEST_F(TutorialFilesTest, TheFlowWaitsForTheLobbyTutorialAndTheOverlayNamesIt) {
    Start(R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="1">)"
          R"(<region name="City" region="0" location="0" level="1"><location name="Downtown" region="0" location="0" level="1">)"
          R"(</location></region></progress></root>)");
    T::TutorialsFlowAdapter flow;
    Engine::Routine activity;
    // Without a holder both calls must return false and not fail, since the level flow may run in
    // a scene that has no tutorials.
    EXPECT_FALSE(flow.TryStartLobbyTutorial(activity)) << "no holder in the scene";
    EXPECT_FALSE(flow.TryStartAfterLevelTutorial(activity));

    T::TutorialOverlayAdapter::Install();
    T::TutorialOverlay::Set(std::make_shared<TappingOverlay>());
    auto scene = T::CreateCityTutorials();
    ASSERT_NE(scene, nullptr);
    // The first call fetches the installed function and the second runs it, so Install has to come
    // first. With no active tutorial the name is empty.
    EXPECT_EQ(T::OverlaySeams::CurrentTutorName()(), "");
    ASSERT_TRUE(flow.TryStartLobbyTutorial(activity));
    EXPECT_EQ(T::OverlaySeams::CurrentTutorName()(), "FirstUpgrade");
    auto ended = std::make_shared<bool>(false);
    // Captures nothing and takes both arguments by value: parameters are stored in the coroutine
    // frame and last until it ends, while captures would stay in the lambda object. The flag is
    // set only after the awaited routine has finished.
    auto waiter = [](Engine::Routine inner, std::shared_ptr<bool> done) -> Engine::Routine {
        co_await std::move(inner);
        *done = true;
    };
    auto waiting = waiter(std::move(activity), ended);
    App().Routines().StartCoroutine(std::move(waiting));
    Frames(3);
    EXPECT_FALSE(*ended) << "the tutorial still runs";
    // The flow must be released by a forced stop as well as by a completion, or the level flow
    // would wait for a tutorial that is gone.
    T::TutorialsHolder::Current()->ForceStopAll();
    Frames(2);
    EXPECT_TRUE(*ended);
    EXPECT_EQ(T::OverlaySeams::CurrentTutorName()(), "");
    EXPECT_FALSE(flow.TryStartAfterLevelTutorial(activity)) << "no after-level tutorial at this level";
}

} // namespace
} // namespace QuarvelTest
