// Every window blueprint: it builds, its root carries the window base with a content class and
// the type the window table gives its name, and it shows and hides through the window system.
#include "WindowTestSupport.h"

#include "core/utils/EnumTraits.h"
#include "engine/blueprints/Blueprint.h"

#include <filesystem>

using namespace QuarvelTest;
using Quarvel::Core::Utils::EnumTraits;
using Quarvel::UI::WindowType;

namespace {

// Lint() collects the problems of one blueprint as text instead of asserting, so the single test
// below can walk the whole folder, go on past a bad blueprint and name each one in its report.
class WindowBlueprintLintTest : public WindowWorld {
protected:
    // The problems of one window blueprint, each naming it.
    std::vector<std::string> Lint(const std::string& name) {
        std::vector<std::string> problems;
        const std::string path = std::string(WindowManager::BlueprintsFolder) + name;
        const auto problem = [&](const std::string& what) { problems.push_back(path + ": " + what); };
        // Capturing starts before the load, so errors logged while loading, building, showing or
        // hiding all reach the scan near the end. The early returns skip that scan and report just
        // their own problem.
        Engine::ScopedLogCapture log;
        std::shared_ptr<Engine::GameObject> built;
        try {
            auto blueprint = Engine::Blueprint::Load(path);
            if (!blueprint) {
                problem("does not load");
                return problems;
            }
            built = blueprint->Instantiate(Manager().CurrentUIParent());
        } catch (const std::exception& e) {
            problem(e.what());
            return problems;
        }
        // A background is not driven as a window: it is accepted at BackgroundPath alone, then
        // destroyed so that it does not linger into the next blueprint.
        if (built->GetComponent<Quarvel::UI::WindowBackground>()) {
            if (path != WindowManager::BackgroundPath) problem("a background outside the background's path");
            Engine::Object::Destroy(built);
            return problems;
        }
        auto window = built->GetComponent<WindowController>();
        if (!window) {
            problem("no WindowController at its root");
            Engine::Object::Destroy(built);
            return problems;
        }
        if (!window->LinkedComponent) problem("no window content class at its root");
        // A file name that is not an exact WindowType name gives None, so that blueprint's
        // controller must carry None as well.
        const auto tableType = EnumTraits<WindowType>::TryParseExact(name);
        const auto expected = tableType.value_or(WindowType::None);
        if (window->Type != expected) {
            problem("Type is " + EnumTraits<WindowType>::ToString(window->Type) + ", the window table gives " +
                    EnumTraits<WindowType>::ToString(expected));
        }
        window->Show();
        StepUntil([&] { return window->IsVisible(); }, 90);
        if (!window->IsVisible()) problem("does not reach Shown");
        window->Hide();
        // Being destroyed also ends the wait, but the state is still read afterwards: a window
        // destroyed without reaching Hidden is a problem.
        StepUntil([&] { return window->IsDestroyed() || window->State() == WindowState::Hidden; }, 90);
        if (window->State() != WindowState::Hidden) problem("does not reach Hidden");
        for (const auto& entry : log->Entries()) {
            if (entry.Level == Engine::LogLevel::Error) problem("logged: " + entry.Message);
        }
        // Covers a window that got stuck and did not destroy itself. The extra frame lets the
        // destruction finish before the next blueprint is built.
        if (!built->IsDestroyed()) Engine::Object::Destroy(built);
        Driver.StepFrames(1);
        return problems;
    }
};

TEST_F(WindowBlueprintLintTest, EveryWindowBlueprintFitsTheWindowTableAndShowsAndHides) {
    const auto folder = std::filesystem::path(App().AssetsPath) / WindowManager::BlueprintsFolder;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // Guards against an empty or wrong folder, where the loop below would pass without having
    // checked anything.
    ASSERT_NE(std::find(names.begin(), names.end(), "BlackScreen"), names.end());
    for (const auto& name : names) {
        std::string report;
        for (const auto& line : Lint(name)) report += line + "\n";
        EXPECT_TRUE(report.empty()) << report;
    }
    RecordProperty("windows", static_cast<int>(names.size()));
}

} // namespace
