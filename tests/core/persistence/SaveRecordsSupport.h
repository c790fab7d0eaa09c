#pragma once

#include "core/GameState.h"
#include "core/persistence/CoreStates.h"
#include "core/persistence/EconomyStates.h"
#include "core/persistence/MonetizationStates.h"
#include "core/persistence/ProgressState.h"
#include "core/persistence/SaveFile.h"
#include "core/persistence/SaveRecordSet.h"
#include "core/utils/XmlUtils.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace QuarvelTest {

// A document's text in one canonical form (the form every save is written in).
inline std::string Canonical(std::string_view text) {
    auto doc = Ostrel::Utils::XmlUtils::LoadXmlDocumentFromText(text);
    return doc ? Ostrel::Utils::XmlUtils::XmlDocumentToString(*doc) : std::string("<not well-formed>");
}

// A fresh engine with a data folder of its own and a game state holding every save record.
class SaveWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Folder.Path();
        Records = std::make_unique<SaveRecordSet>(); // on the fake clock
    }
    void TearDown() override {
        State.reset();
        TestWorld::TearDown();
    }
    // A game state over the records and the save file, not yet loaded.
    Quarvel::Core::GameState& Make() {
        State.reset();
        State = std::make_unique<Quarvel::Core::GameState>();
        File = std::make_shared<Quarvel::Core::SaveFile>();
        State->SetSaveStorage(File);
        State->SetRegistrations(Records->Rows());
        return *State;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(Folder.Path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Folder.Path() / name); }

    TempDir Folder;
    std::unique_ptr<SaveRecordSet> Records;
    std::shared_ptr<Quarvel::Core::SaveFile> File;
    std::unique_ptr<Quarvel::Core::GameState> State;
};

} // namespace QuarvelTest
