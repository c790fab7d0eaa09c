/*
 * Checks the texts of two countdown widgets: a clock spread over three labels, and a timer that
 * writes its two leading units with letters. Tables of durations, built with Span, are fed to the
 * widgets through Set, and the labels are read back. Both widgets skip the redraw while the whole
 * second stays the same, so what an earlier Set left behind affects the next one, and several
 * steps here depend on their order.
 */
#include "support/TestWorld.h"

#include "engine/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/SettingsEvents.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/widgets/PrettyTimerWithLetters.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Engine::GameObject;
using Engine::UI::Text;
using Quarvel::UI::PrettyTimer;
using Quarvel::UI::PrettyTimerWithLetters;
using TimeDelta = Ostrel::State::Common::TimeDelta;

// Adds the parts up in ticks. Seconds may have a fraction, which is scaled to ticks before the
// cast cuts it to a whole number: 12 minutes and 30.2 seconds keep the 0.2.
TimeDelta Span(std::int64_t days, std::int64_t hours, std::int64_t minutes, double seconds) {
    return TimeDelta::FromSpan(days * TimeDelta::TicksPerDay + hours * TimeDelta::TicksPerHour + minutes * TimeDelta::TicksPerMinute +
                               static_cast<std::int64_t>(seconds * TimeDelta::TicksPerSecond));
}

// A clock of three labels, as the lives counter has it.
class PrettyTimerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::LocalizationManager::Instance().SetCurrentLanguage("English");
        Root = GameObject::Create("Timer");
        // The timer uses the Text on its own object as the central label, so that Text is added
        // first. The two small labels are children and are linked by hand before the first frame.
        Root->AddComponent<Text>();
        Timer = Root->AddComponent<PrettyTimer>();
        Minutes = GameObject::Create("Minutes", Root.get())->AddComponent<Text>();
        Seconds = GameObject::Create("Seconds", Root.get())->AddComponent<Text>();
        Timer->minutesLabel = Minutes;
        Timer->secondsLabel = Seconds;
        Frames(1);
    }
    std::string Central() const { return Root->GetComponent<Text>()->GetText(); }
    // True only if both small labels are shown, so a clock with just one of them counts as hidden.
    bool SmallShown() const { return Minutes->GetGameObject()->ActiveSelf() && Seconds->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<GameObject> Root;
    std::shared_ptr<PrettyTimer> Timer;
    std::shared_ptr<Text> Minutes;
    std::shared_ptr<Text> Seconds;
};

struct ClockCase {
    const char* Name;
    TimeDelta Span;
    const char* Central;
    const char* Minutes; // empty: the small labels are hidden
    const char* Seconds;
};

// Joins the fixture with the parameter interface, so each row of the table gets a freshly built
// timer.
class PrettyTimerCases : public PrettyTimerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PrettyTimerCases, ShowsMinutesAndSecondsOrTheLongForm) {
    const ClockCase& c = GetParam();
    Timer->Set(c.Span);
    EXPECT_EQ(Central(), c.Central);
    EXPECT_EQ(SmallShown(), std::string(c.Minutes) != "");
    if (SmallShown()) {
        EXPECT_EQ(Minutes->GetText(), c.Minutes);
        EXPECT_EQ(Seconds->GetText(), c.Seconds);
    }
}

// 59:59.9 has to read 59 and 59, as fractions are cut and not rounded up. One second past the hour
// the text moves into the central label, and from a day on an unpadded day count leads it:
// 2:03:00:00.
INSTANTIATE_TEST_SUITE_P(Spans, PrettyTimerCases,
                         ::testing::Values(ClockCase{"UnderAnHour", Span(0, 0, 59, 59.9), ":", "59", "59"},
                                           ClockCase{"Seconds", Span(0, 0, 0, 7), ":", "00", "07"},
                                           ClockCase{"JustOverAnHour", Span(0, 1, 0, 1), "01:00:01", "", ""},
                                           ClockCase{"Days", Span(2, 3, 0, 0), "2:03:00:00", "", ""}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(PrettyTimerTest, RedrawsOnlyWhenTheWholeSecondChangesAndAfterATerm) {
    Timer->Set(Span(0, 0, 12, 30.2));
    // The "x" is a marker that a redraw would overwrite. 12:30.2 and 12:30.7 share the whole
    // second 750, so it must survive.
    Seconds->SetText("x");
    Timer->Set(Span(0, 0, 12, 30.7));
    EXPECT_EQ(Seconds->GetText(), "x");

    // The string form of Set takes a translation term, shown as "Full" in English, and hides the
    // small labels.
    Timer->Set(std::string("Lives/All"));
    EXPECT_EQ(Central(), "Full");
    EXPECT_FALSE(SmallShown());
    // The same second as before the term is drawn again, and the term lets go of the label.
    Timer->Set(Span(0, 0, 12, 30.2));
    EXPECT_EQ(Central(), ":");
    EXPECT_TRUE(SmallShown());
    // A label still tied to the term would be translated anew here; the separator has to stay.
    Engine::LocalizationManager::Instance().SetCurrentLanguage("German");
    EXPECT_EQ(Central(), ":");
}

// The German text belongs to a moment one second after Span, because the test adds a second to
// force the redraw: 42 seconds in English become 43 in German. In the other rows that second falls
// below the two units shown.
struct LettersCase {
    const char* Name;
    TimeDelta Span;
    const char* English;
    const char* German;
};

class LettersTest : public TestWorld, public ::testing::WithParamInterface<LettersCase> {};

TEST_P(LettersTest, TwoLeadingUnitsWithTheLettersOfTheLanguage) {
    const LettersCase& c = GetParam();
    auto& localization = Engine::LocalizationManager::Instance();
    localization.SetCurrentLanguage("English");
    auto root = GameObject::Create("Timer");
    auto label = root->AddComponent<Text>();
    auto timer = root->AddComponent<PrettyTimerWithLetters>();
    Frames(1);
    timer->Set(c.Span);
    EXPECT_EQ(label->GetText(), c.English);
    localization.SetCurrentLanguage("German");
    // The letters change with the language, but the event alone does not rewrite the label; the
    // next whole second does.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Settings_LanguageChange());
    timer->Set(c.Span);
    EXPECT_EQ(label->GetText(), c.English); // the same second: no redraw
    timer->Set(c.Span + TimeDelta::FromSec(1));
    // Searches within the label instead of comparing it whole, and prints the full text on a
    // mismatch.
    EXPECT_NE(label->GetText().find(c.German), std::string::npos) << label->GetText();
}

INSTANTIATE_TEST_SUITE_P(Spans, LettersTest,
                         ::testing::Values(LettersCase{"Days", Span(3, 4, 0, 0), "03d 04h", "03T 04Std"},
                                           LettersCase{"Hours", Span(0, 2, 5, 0), "02h 05m", "02Std 05Min"},
                                           LettersCase{"Seconds", Span(0, 0, 0, 42), "00m 42s", "00Min 43Sek"}),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest
