/*
 * Checks how a localized term is put on a text label, with optional parameters taken from another
 * object. SetLocale returns the final text and, on success, leaves a Localize component on the
 * label's object; given a parameter holder, it also copies the values to a parameter component
 * there. The fixture supplies a small English term file in a temporary folder, so the tests use
 * their own terms.
 */
#include "core/components/LocaleUtils.h"

#include "engine/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;
using Quarvel::Utils::LocaleUtils;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class LocaleUtilsTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
        // The {[LEVEL]} mark in the first term is replaced by the parameter named LEVEL; Play has
        // no mark and shows how a plain term behaves.
        _assets.Write("Localization/English.json", R"({"language": "English", "terms": {"Win/Title": "Level {[LEVEL]} done", "Play": "Play"}})");
        _label = GameObject::Create("Label");
        _text = _label->AddComponent<UI::Text>();
        // A known starting text makes it visible when a failed call has touched the label.
        _text->SetText("before");
    }
    static std::shared_ptr<GameObject> WithParameters(const Pairs& pairs) {
        auto holder = GameObject::Create("Holder");
        auto parameters = holder->AddComponent<LocalizationParamsManager>();
        for (const auto& [name, value] : pairs) parameters->SetParameterValue(name, value);
        return holder;
    }
    QuarvelTest::TempDir _assets;
    std::shared_ptr<GameObject> _label;
    std::shared_ptr<UI::Text> _text;
};

TEST_F(LocaleUtilsTest, AMissingTermOrLabelGivesADashAndChangesNothing) {
    EXPECT_EQ(LocaleUtils::SetLocale(_text, ""), "-");
    EXPECT_EQ(LocaleUtils::SetLocale(nullptr, "Play"), "-");
    EXPECT_EQ(_text->GetText(), "before");
    // The early return comes before any component is added, so a failed call leaves the object's
    // components as they were too.
    EXPECT_FALSE(_label->GetComponent<Localize>());
}

TEST_F(LocaleUtilsTest, PutsTheTermWithTheParametersCopiedInOrder) {
    auto holder = WithParameters({{"LEVEL", "3"}, {"OTHER", "x"}});
    EXPECT_EQ(LocaleUtils::SetLocale(_text, "Win/Title", holder.get()), "Level 3 done");
    EXPECT_EQ(_label->GetComponent<Localize>()->Term(), "Win/Title");
    // OTHER is copied although the term does not use it: the whole list is carried over, not just
    // the names found in the text.
    EXPECT_EQ(_label->GetComponent<LocalizationParamsManager>()->Parameters(), (Pairs{{"LEVEL", "3"}, {"OTHER", "x"}}));

    // Again with a changed value: the label's component is reused, its order kept.
    holder->GetComponent<LocalizationParamsManager>()->SetParameterValue("LEVEL", "4");
    EXPECT_EQ(LocaleUtils::SetLocale(_text, "Win/Title", holder.get()), "Level 4 done");
    // LEVEL is updated in place and stays at the front; adding it anew would have put it behind
    // OTHER.
    EXPECT_EQ(_label->GetComponent<LocalizationParamsManager>()->Parameters().front(), (std::pair<std::string, std::string>{"LEVEL", "4"}));
}

TEST_F(LocaleUtilsTest, TheLabelsOwnObjectAsParametersCopiesNothing) {
    // Here the source and the target of the copy are the same component. The list must still hold
    // its one pair afterwards, and the value set beforehand is used in the text.
    _label->AddComponent<LocalizationParamsManager>()->SetParameterValue("LEVEL", "9");
    EXPECT_EQ(LocaleUtils::SetLocale(_text, "Win/Title", _label.get()), "Level 9 done");
    EXPECT_EQ(_label->GetComponent<LocalizationParamsManager>()->Parameters(), (Pairs{{"LEVEL", "9"}}));
}

TEST_F(LocaleUtilsTest, ParametersWithoutAParameterComponentStillAddOneToTheLabel) {
    auto bare = GameObject::Create("Bare");
    // Passing an object is enough to give the label a parameter component, even when there is
    // nothing to copy. The passed object itself gains none.
    EXPECT_EQ(LocaleUtils::SetLocale(_text, "Play", bare.get()), "Play");
    ASSERT_TRUE(_label->GetComponent<LocalizationParamsManager>());
    EXPECT_TRUE(_label->GetComponent<LocalizationParamsManager>()->Parameters().empty());
    EXPECT_FALSE(bare->GetComponent<LocalizationParamsManager>());
}

} // namespace
