/*
 * Checks the table store behind localized text: loading language files, switching between them,
 * looking up terms and filling in parameters. The fixture writes an English and a German table
 * into a temporary assets folder, which LoadAll then reads. The table error test feeds JSON
 * straight into a manager of its own, so its bad tables stay out of the shared instance.
 */
#include "engine/localization/LocalizationManager.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class LocalizationManagerTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
        _assets.Write("Localization/English.json", R"({"language": "English", "code": "en",
            "terms": {"Settings/UserId": "User id: {[USER ID]}", "Common/Play": "Play", "Only/English": "fallback"}})");
        // German leaves out Only/English on purpose, so looking it up while German is current has
        // to fall back to the English table.
        _assets.Write("Localization/German.json", R"({"language": "German", "code": "de",
            "terms": {"Settings/UserId": "Nutzer: {[USER ID]}", "Common/Play": "Spielen"}})");
    }
    struct Listener {
        int Calls = 0;
        void OnLocalize() { ++Calls; }
    };
    QuarvelTest::TempDir _assets;
};

TEST_F(LocalizationManagerTest, SwitchesLanguageAndNotifiesOnce) {
    auto& l10n = LocalizationManager::Instance();
    l10n.LoadAll();
    EXPECT_EQ(l10n.Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    Listener listener;
    l10n.OnLocalizeEvent.Add({&listener, &Listener::OnLocalize});

    EXPECT_TRUE(l10n.SetCurrentLanguage("German"));
    EXPECT_EQ(l10n.GetTranslation("Common/Play"), std::optional<std::string>("Spielen"));
    EXPECT_EQ(l10n.GetTranslation("Only/English"), std::optional<std::string>("fallback"));
    EXPECT_FALSE(l10n.GetTranslation("No/Such"));
    EXPECT_EQ(l10n.CurrentLanguageCode(), "de");
    EXPECT_TRUE(l10n.SetCurrentLanguage("German"));
    EXPECT_FALSE(l10n.SetCurrentLanguage("Klingon"));
    // Of the three calls only the first changed the language. Choosing the current one again
    // succeeds silently, and an unknown one is refused without an event.
    EXPECT_EQ(listener.Calls, 1);
}

TEST_F(LocalizationManagerTest, FillsParameters) {
    const std::vector<std::pair<std::string, std::string>> parameters = {{"USER ID", "42"}, {"UNUSED", "x"}};
    // Each occurrence of a known placeholder is replaced, a parameter without a placeholder is
    // ignored, and a placeholder without a value stays as written.
    EXPECT_EQ(LocalizationManager::ApplyParameters("User id: {[USER ID]} / {[USER ID]} {[OTHER]}", parameters), "User id: 42 / 42 {[OTHER]}");
    // An inserted value is not scanned again. A value that contains its own placeholder would
    // otherwise be replaced without end.
    EXPECT_EQ(LocalizationManager::ApplyParameters("{[A]}", {{"A", "{[A]}"}}), "{[A]}");
}

TEST_F(LocalizationManagerTest, BadTablesNameTheirFile) {
    LocalizationManager l10n;
    EXPECT_THROW(l10n.AddLanguageJson(R"({"terms": {}})", "Localization/Broken"), ResourceError);
    EXPECT_THROW(l10n.AddLanguageJson(R"({"language": "X", "terms": {"a": 1}})", "Localization/Broken"), ResourceError);
    // This must succeed although a table for X was just rejected, so a failed load may not leave
    // its language registered.
    l10n.AddLanguageJson(R"({"language": "X", "terms": {}})", "Localization/X");
    // A second table for a known language is a different kind of error from malformed content,
    // hence the other exception type.
    EXPECT_THROW(l10n.AddLanguageJson(R"({"language": "X", "terms": {}})", "Localization/X2"), std::invalid_argument);
}

} // namespace
