// Every authored blueprint loads, builds headless with its references bound, names only terms
// of the English table, and survives being shown and hidden.
#include "core/CoreBlueprints.h"
#include "engine/EngineBlueprints.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tutorials/overlay/OverlayBlueprints.h"
#include "ui/WindowBlueprints.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

// The resource paths of every blueprint under the assets' UserInterface folder, sorted.
std::vector<std::string> AuthoredBlueprints(const std::filesystem::path& assets) {
    std::vector<std::string> paths;
    const auto folder = assets / "UserInterface";
    std::error_code error;
    // The error_code overload doesn't throw, so a missing folder gives an empty list.
    if (!std::filesystem::is_directory(folder, error)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        // Turns a file into a resource path: UserInterface/Widgets/Refs.xml under the assets
        // becomes "UserInterface/Widgets/Refs", with forward slashes on each platform.
        // Blueprint::Load is given this form.
        auto relative = std::filesystem::relative(entry.path(), assets);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory iteration has no fixed order; sorting keeps the runs alike and lets a test compare
    // the whole list.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The problems of one blueprint, each a line naming it.
std::vector<std::string> Lint(const std::string& path) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& what) { problems.push_back(path + ": " + what); };
    // The capture starts before anything is built, so errors logged while instantiating count as
    // well as those from the frames below.
    ScopedLogCapture log;
    // The blueprint is built under this canvas, which is why the paths in the problems start with
    // "LintCanvas/".
    auto canvas = GameObject::Create("LintCanvas");
    canvas->AddComponent<UI::Canvas>();
    std::shared_ptr<GameObject> built;
    try {
        auto blueprint = Blueprint::Load(path);
        if (!blueprint) {
            problem("does not load");
            return problems;
        }
        built = blueprint->Instantiate(canvas.get());
    } catch (const std::exception& e) {
        // Nothing was built, so the label and show/hide steps have no object to work on and the
        // lint ends with this problem.
        problem(e.what());
        return problems;
    }

    auto& localization = LocalizationManager::Instance();
    // GetTranslation takes no language, so English has to be the current one before the terms are
    // looked up.
    localization.SetCurrentLanguage("English");
    for (const auto& label : built->GetComponentsInChildren<Localize>(true)) {
        const auto where = label->GetGameObject()->Path();
        // The label and the term are judged separately, so one object can give two problems. An
        // empty term is not looked up as well.
        if (!label->GetComponent<UI::Text>()) problem("'" + where + "' localizes no label");
        if (label->Term().empty()) problem("'" + where + "' has no term");
        else if (!localization.GetTranslation(label->Term()))
            problem("'" + where + "' names the term '" + label->Term() + "' the English table lacks");
    }

    // Frames run after each switch so that components get to update in the new state. The second
    // showing covers code that works only the first time it is enabled.
    try {
        built->SetActive(true);
        Application::Instance().RunFrames(2);
        built->SetActive(false);
        Application::Instance().RunFrames(1);
        built->SetActive(true);
        Application::Instance().RunFrames(1);
    } catch (const std::exception& e) {
        problem(std::string("showing and hiding it: ") + e.what());
    }
    for (const auto& entry : log->Entries()) {
        // Only errors count; a blueprint that logs warnings still passes.
        if (entry.Level == LogLevel::Error) problem("logged: " + entry.Message);
    }
    // Removes the canvas at once, so the next blueprint starts without this one.
    Object::DestroyImmediate(canvas.get());
    return problems;
}

// Registers the component sets of the engine, the core, the windows and the overlay before each
// test, so that blueprints can name components from all four.
class BlueprintLintTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RegisterEngineBlueprintComponents();
        Quarvel::RegisterCoreBlueprintComponents();
        Quarvel::UI::RegisterWindowBlueprintComponents();
        Quarvel::Tutorials::RegisterOverlayBlueprintComponents();
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }
};

TEST_F(BlueprintLintTest, EveryAuthoredBlueprintBuildsShowsAndHides) {
    // The tables must be loaded before Lint looks up its first term.
    LocalizationManager::Instance().LoadAll();
    const auto paths = AuthoredBlueprints(App().AssetsPath);
    for (const auto& path : paths) {
        // Adds the blueprint's path to a failure raised inside the loop.
        SCOPED_TRACE(path);
        const auto problems = Lint(path);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
    // An empty list would pass the loop unnoticed, so the number of blueprints goes into the test
    // report.
    RecordProperty("blueprints", static_cast<int>(paths.size()));
}

TEST_F(BlueprintLintTest, EveryLanguageNamesOnlyTermsOfTheEnglishTable) {
    auto& localization = LocalizationManager::Instance();
    localization.LoadAll();
    const auto languages = localization.Languages();
    ASSERT_FALSE(languages.empty());
    // English has to come first in the list, not merely be in it.
    EXPECT_EQ(languages.front(), "English");
    EXPECT_GE(languages.size(), 2u) << "a second language keeps switching tested";

    // A term only another language has would show English players its key.
    const auto folder = std::filesystem::path(App().AssetsPath) / "Localization";
    // Reads the language file itself instead of asking the manager. A missing file or one without
    // "terms" throws, which fails the test.
    const auto termsOf = [&](const std::string& language) {
        std::ifstream in(folder / (language + ".json"));
        std::vector<std::string> terms;
        const auto table = nlohmann::json::parse(in);
        for (const auto& [term, text] : table.at("terms").items()) terms.push_back(term);
        return terms;
    };
    const auto english = termsOf("English");
    for (const auto& language : languages) {
        // English is compared with itself too, which passes trivially. The check runs one way
        // only: a term that another language lacks is no failure here.
        for (const auto& term : termsOf(language)) {
            EXPECT_NE(std::find(english.begin(), english.end(), term), english.end()) << language << " has '" << term << "', English has not";
        }
    }
}

// The lint itself finds what it is for.
TEST_F(BlueprintLintTest, TheLintReportsUnknownTermsUnboundReferencesAndBadFiles) {
    QuarvelTest::TempDir assets;
    // The path must point at the temporary folder before LoadAll and Lint run, as both read their
    // files from there.
    App().AssetsPath = assets.Path();
    assets.Write("Localization/English.json", R"({"language": "English", "terms": {"Known": "Known"}})");
    assets.Write("UserInterface/Good.xml", R"(<Blueprint><Object name="Good"><Text/><Localize term="Known"/></Object></Blueprint>)");
    // Each child breaks one rule: A has a label but an unknown term, B has a known term but no
    // label.
    assets.Write("UserInterface/Widgets/Terms.xml", R"(<Blueprint><Object name="Terms">
        <Object name="A"><Text/><Localize term="Unknown"/></Object>
        <Object name="B"><Localize term="Known"/></Object></Object></Blueprint>)");
    assets.Write("UserInterface/Widgets/Refs.xml", R"(<Blueprint><Object name="Refs"><Button targetGraphic="Missing"/></Object></Blueprint>)");
    assets.Write("UserInterface/Widgets/Broken.xml", "<Blueprint><Object name='x'>");
    LocalizationManager::Instance().LoadAll();

    const auto paths = AuthoredBlueprints(assets.Path());
    // The broken file is listed too, since collecting the paths doesn't parse anything.
    EXPECT_EQ(paths, (std::vector<std::string>{"UserInterface/Good", "UserInterface/Widgets/Broken", "UserInterface/Widgets/Refs",
                                               "UserInterface/Widgets/Terms"}));
    // The streamed second Lint runs only when the expectation fails.
    EXPECT_TRUE(Lint("UserInterface/Good").empty()) << Joined(Lint("UserInterface/Good"));
    EXPECT_NE(Joined(Lint("UserInterface/Widgets/Broken")).find("not well-formed XML"), std::string::npos);
    EXPECT_NE(Joined(Lint("UserInterface/Widgets/Refs")).find("field 'targetGraphic': no object at 'Missing'"), std::string::npos);
    const auto terms = Joined(Lint("UserInterface/Widgets/Terms"));
    EXPECT_NE(terms.find("'LintCanvas/Terms/A' names the term 'Unknown' the English table lacks"), std::string::npos) << terms;
    EXPECT_NE(terms.find("'LintCanvas/Terms/B' localizes no label"), std::string::npos) << terms;
}

} // namespace
