/*
 * Checks that text labels show the translation of their term and keep it current. Most labels come
 * from a blueprint; Localize looks up the term, fills it with the values of a
 * LocalizationParamsManager on the same object and writes the result into the Text. The driver
 * then reads labels by their path. Language switches go through the shared manager, which the
 * labels listen to.
 */
#include "engine/localization/Localize.h"
#include "engine/EngineBlueprints.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class LocalizeTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
        // No test here calls LoadAll itself, so both tables have to be on disk, and the assets
        // path set, before a label first asks for its text.
        _assets.Write("Localization/English.json", R"({"language": "English", "code": "en",
            "terms": {"Common/Play": "Play", "Settings/UserId": "User id: {[USER ID]} of {[TEAM]}"}})");
        _assets.Write("Localization/German.json", R"({"language": "German", "code": "de",
            "terms": {"Common/Play": "Spielen", "Settings/UserId": "Benutzer-ID: {[USER ID]} von {[TEAM]}"}})");
        // The component types must be registered before a test instantiates a blueprint that names
        // them as elements.
        RegisterEngineBlueprintComponents();
    }
    static LocalizationManager& L10n() { return LocalizationManager::Instance(); }
    QuarvelTest::TempDir _assets;
    UI::UITestDriver _driver;
};

// In User, Localize is declared ahead of both its parameters and its Text, so localizing may not
// depend on the order of the elements. Play starts with a question mark that the translation has
// to overwrite, and Hidden starts inactive so that it misses the language switch.
const char* const Menu = R"(<Blueprint>
  <Object name="Menu">
    <Object name="Play"><Text text="?"/><Localize term="Common/Play"/></Object>
    <Object name="User">
      <Localize term="Settings/UserId"/>
      <LocalizationParamsManager><Param name="USER ID" value="42"/><Param name="TEAM" value="blue"/></LocalizationParamsManager>
      <Text/>
    </Object>
    <Object name="Hidden" active="false"><Text/><Localize term="Common/Play"/></Object>
  </Object>
</Blueprint>)";

TEST_F(LocalizeTest, LabelsShowTheirTermsAndFollowALanguageSwitch) {
    auto menu = Blueprint::Parse(Menu, "Test/Menu")->Instantiate(nullptr);
    EXPECT_EQ(_driver.LabelText("Menu/Play"), "Play");
    EXPECT_EQ(_driver.LabelText("Menu/User"), "User id: 42 of blue");
    EXPECT_EQ(_driver.LabelTerm("Menu/User"), "Settings/UserId");
    // Parameters are reported in the order of their declaration, and the comparison depends on
    // that order.
    EXPECT_EQ(_driver.LabelParameters("Menu/User"), (Pairs{{"USER ID", "42"}, {"TEAM", "blue"}}));

    ASSERT_TRUE(L10n().SetCurrentLanguage("German"));
    EXPECT_EQ(_driver.LabelText("Menu/Play"), "Spielen");
    EXPECT_EQ(_driver.LabelText("Menu/User"), "Benutzer-ID: 42 von blue");

    // A label hidden during the switch shows the new language once it is shown.
    menu->Find("Hidden")->SetActive(true);
    EXPECT_EQ(_driver.LabelText("Menu/Hidden"), "Spielen");

    // Setting a value re-localizes; a new name goes after the others.
    auto parameters = menu->Find("User")->GetComponent<LocalizationParamsManager>();
    parameters->SetParameterValue("USER ID", "7");
    parameters->SetParameterValue("EXTRA", "x");
    // The term has no placeholder for EXTRA, so adding it leaves the text alone; only the new USER
    // ID shows.
    EXPECT_EQ(_driver.LabelText("Menu/User"), "Benutzer-ID: 7 von blue");
    EXPECT_EQ(parameters->Parameters(), (Pairs{{"USER ID", "7"}, {"TEAM", "blue"}, {"EXTRA", "x"}}));

    // A destroyed label no longer listens.
    Object::DestroyImmediate(menu.get());
    EXPECT_TRUE(L10n().SetCurrentLanguage("English"));
}

TEST_F(LocalizeTest, CopiedLabelsKeepTheirTermsAndParameters) {
    auto menu = Blueprint::Parse(Menu, "Test/Menu")->Instantiate(nullptr);
    auto copy = UI::Instantiate(*menu->Find("User"), menu.get());
    // The copy sits beside its source under the same parent and needs a name of its own, or the
    // path Menu/User would match both.
    copy->SetName("Copy");
    EXPECT_EQ(_driver.LabelText("Menu/Copy"), "User id: 42 of blue");
    // The switch shows that the copy listens for itself and carries its own parameter values,
    // beyond having copied the finished text.
    L10n().SetCurrentLanguage("German");
    EXPECT_EQ(_driver.LabelText("Menu/Copy"), "Benutzer-ID: 42 von blue");
}

TEST_F(LocalizeTest, AMissingTermShowsTheTermWithAWarning) {
    // The capture has to exist before SetTerm, because the label localizes, and logs its warning,
    // within that call and not on a later frame.
    ScopedLogCapture log;
    auto label = GameObject::Create("Label");
    label->AddComponent<UI::Text>();
    label->AddComponent<Localize>()->SetTerm("No/Such/Term");
    EXPECT_EQ(label->GetComponent<UI::Text>()->GetText(), "No/Such/Term");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Localize.OnLocalize() Warning: no text for the term 'No/Such/Term'"));
}

TEST_F(LocalizeTest, BadParameterElementsAreBlueprintErrors) {
    // Each case pairs the body of an object with a part of the message it must cause: a missing
    // name, an unknown attribute, a repeated parameter and an unknown field.
    const std::pair<const char*, const char*> cases[] = {
        {"<LocalizationParamsManager><Param value='1'/></LocalizationParamsManager>", "field 'Param': <Param> needs the attribute 'name'"},
        {"<LocalizationParamsManager><Param name='A' val='1'/></LocalizationParamsManager>", "<Param> has no attribute 'val'"},
        {"<LocalizationParamsManager><Param name='A'/><Param name='A'/></LocalizationParamsManager>", "parameter 'A' is declared twice"},
        {"<Localize trm='x'/>", "node 'W:Localize' field 'trm': no such field"},
    };
    for (const auto& [body, expected] : cases) {
        // This text stays in place when nothing is thrown, so the search below fails and the
        // output says why.
        std::string error = "no error";
        try {
            Blueprint::Parse(std::string("<Blueprint><Object name='W'>") + body + "</Object></Blueprint>", "Test/Bad")->Instantiate(nullptr);
        } catch (const BlueprintError& e) {
            error = e.what();
        }
        // Matching a part of the message leaves room for context around it, such as the
        // blueprint's name.
        EXPECT_NE(error.find(expected), std::string::npos) << body << "\n  gave: " << error;
    }
}

} // namespace
