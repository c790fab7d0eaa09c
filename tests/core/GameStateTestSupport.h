/*
 * Supplies the fixtures for game state tests: controllers and a storage that note what happens to
 * them in one journal, and hooks that add the state events to it. StateWorld owns the journal, the
 * storage and the controllers; its Rows turns keys into registrations whose factories build the
 * controllers when the state asks for them. ProjectWorld puts the same pieces behind the project
 * container, so that the state is built on demand by a binding.
 */
#pragma once

#include "core/GameState.h"
#include "engine/di/ProjectContext.h"
#include "events/EventManager.h"
#include "events/StateEvents.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuarvelTest {

// What happened, in order, across controllers, the storage and the events.
using Journal = std::vector<std::string>;

// Records every lifecycle call under its key; a step named in FailOn throws.
class RecordingController final : public Quarvel::Core::IStateController {
public:
    // The journal is held by reference and must outlive the controller.
    RecordingController(std::string key, Journal& journal) : Key(std::move(key)), _journal(journal) {}

    void Init() override { Note("Init"); }
    void PostInit() override { Note("PostInit"); }
    void Update() override { Note("Update"); }
    void Reset() override { Note("Reset"); }
    void Load(const pugi::xml_node& node) override {
        // Noted before the attribute is read, so a Load that is made to fail leaves LoadedValue
        // untouched.
        Note("Load");
        LoadedValue = node.attribute("value").as_string();
    }
    void PostLoad() override { Note("PostLoad"); }
    // The one step that is not journaled. It fails with a message of its own that names the key,
    // such as "cannot save b".
    void Save(pugi::xml_node& element) override {
        if (FailOn == "Save") throw std::runtime_error("cannot save " + Key);
        // An empty SavedValue leaves a bare element such as <a/>.
        if (!SavedValue.empty()) element.append_attribute("value") = SavedValue.c_str();
    }
    void OnAppFocus(bool focus) override { Note(focus ? "Focus:true" : "Focus:false"); }

    std::string Key;
    // Compared with the exact step text, so failing a focus call takes "Focus:true" or
    // "Focus:false". Empty matches no step.
    std::string FailOn;
    std::string LoadedValue;
    std::string SavedValue;

private:
    void Note(const std::string& step) {
        // The entry comes before the throw, so a failing step still shows: "Init" on key b adds
        // "Init:b" and then raises "boom".
        _journal.push_back(step + ":" + Key);
        if (step == FailOn) throw std::runtime_error("boom");
    }
    Journal& _journal;
};

// A save kept in memory; each write is journaled.
class MemorySaveStorage final : public Quarvel::Core::ISaveStorage {
public:
    explicit MemorySaveStorage(Journal& journal) : _journal(journal) {}

    // Returns null both for an empty text, which stands for no save, and for text that does not
    // parse.
    std::unique_ptr<pugi::xml_document> Read() override {
        if (Text.empty()) return nullptr;
        auto document = std::make_unique<pugi::xml_document>();
        if (!document->load_string(Text.c_str())) return nullptr;
        return document;
    }
    bool Write(const pugi::xml_document& document) override {
        // A refused write leaves the text, the counter and the journal as they were.
        if (FailWrites) return false;
        std::ostringstream text;
        // Raw output without a declaration is one line, which tests can compare with a literal.
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        Text = text.str();
        ++Writes;
        _journal.push_back("write");
        return true;
    }
    void Delete() override { Text.clear(); }
    // Only a label that shows up in log messages; nothing is created on disk.
    std::filesystem::path Path() const override { return "memory/save.xml"; }

    std::string Text;
    int Writes = 0;
    bool FailWrites = false;

private:
    Journal& _journal;
};

// A fresh world with a data folder of its own, a journal and a hook on the state events.
class StateWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Folder.Path();
        Storage = std::make_shared<MemorySaveStorage>(Log);
        // Both hooks append to the same Log as the controllers and the storage, which lets a test
        // place an event after a write.
        Ostrel::Events::EventManager::Subscribe<Quarvel::Events::State_Loaded>(
            nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::State_Loaded>::FromCallable(
                         [this](const Quarvel::Events::State_Loaded&) { Log.push_back("State_Loaded"); }));
        Ostrel::Events::EventManager::Subscribe<Quarvel::Events::State_AppFocus>(
            nullptr,
            Ostrel::Events::EventManager::Action<Quarvel::Events::State_AppFocus>::FromCallable(
                [this](const Quarvel::Events::State_AppFocus& e) { Log.push_back(e.Focus ? "State_AppFocus:true" : "State_AppFocus:false"); }));
    }

    // Registration rows making recording controllers, kept in Controllers.
    Quarvel::Core::GameState::Registrations Rows(const std::vector<std::string>& keys) {
        Quarvel::Core::GameState::Registrations rows;
        for (const auto& key : keys) {
            // A deque does not move its elements on push_back, so views of earlier keys stay valid
            // as more are added.
            Keys.push_back(key);
            // The key is captured by value, since the caller's list is often a temporary that is
            // gone when the factory runs.
            rows.push_back({Keys.back(), [this, key](Quarvel::Core::GameState&) {
                                auto controller = std::make_shared<RecordingController>(key, Log);
                                // Read once, when the factory runs. Later changes to the map do
                                // not reach a controller already built.
                                if (auto fail = FailOn.find(key); fail != FailOn.end()) controller->FailOn = fail->second;
                                Controllers.push_back(controller);
                                return controller;
                            }});
        }
        return rows;
    }
    // Gives the first controller built for the key and throws out_of_range when none has been
    // built yet.
    RecordingController& Controller(const std::string& key) {
        for (auto& c : Controllers) {
            if (c->Key == key) return *c;
        }
        throw std::out_of_range(key);
    }

    TempDir Folder;
    // Declared before Storage and Controllers, which refer to it, so that it is destroyed after
    // them.
    Journal Log;
    std::shared_ptr<MemorySaveStorage> Storage;
    std::deque<std::string> Keys; // stable storage for the rows' key views
    std::vector<std::shared_ptr<RecordingController>> Controllers;
    // Key -> the step in which the controller built for it throws.
    std::map<std::string, std::string> FailOn;
};

// A project whose game state holds recording controllers (ProjectKeys) and the memory save.
class ProjectWorld : public StateWorld {
protected:
    void SetUp() override {
        StateWorld::SetUp();
        struct Installer final : Engine::DI::Installer {
            ProjectWorld* World;
            explicit Installer(ProjectWorld* world) : World(world) {}
            void InstallBindings(Engine::DI::Container& c) override {
                c.Bind<Quarvel::Core::GameState>()
                    .FromMethod([world = World] {
                        // Counts how often the binding really builds a state.
                        ++world->StatesBuilt;
                        auto state = std::make_shared<Quarvel::Core::GameState>();
                        state->SetSaveStorage(world->Storage);
                        // ProjectKeys is read when the state is built, so a test may still change
                        // it after SetUp.
                        state->SetRegistrations(world->Rows(world->ProjectKeys));
                        return state;
                    })
                    .AsSingle();
            }
        };
        Engine::DI::ProjectContext::SetInstaller([this] { return std::make_unique<Installer>(this); });
    }
    std::vector<std::string> ProjectKeys{"a", "b"};
    int StatesBuilt = 0;
};

} // namespace QuarvelTest
