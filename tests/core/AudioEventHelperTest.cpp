/*
 * Covers the lookup side of game audio and the component that checks an object's audio setup. The
 * helper tests look at key packing, at a lookup with nothing bound and at the grouping of events.
 * The checker test builds one object per case, runs a frame and compares the logged lines with
 * those expected for the parts left out.
 */
#include "core/AudioEventHelper.h"
#include "core/AudioChecker.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Audio::AudioChecker;
using Quarvel::Audio::AudioEvent;
using Quarvel::Audio::AudioEventHelper;
using Group = Quarvel::Audio::AudioGroupAttribute::Group;

TEST(AudioEventHelperTest, KeysPutTheSourceTypeInTheHighHalf) {
    EXPECT_EQ(AudioEventHelper::getKey(0, 0), 0);
    // The key is source type times 65536 plus audio type: 65536 + 2 is 65538. The last case gives
    // 917504 + 6, or 917510.
    EXPECT_EQ(AudioEventHelper::getKey(1, 2), 65538);
    EXPECT_EQ(AudioEventHelper::getKey(14, 6), 14 * 65536 + 6);
}

TEST(AudioEventHelperTest, NoCheckerIsBoundSoEveryLookupIsUnknown) {
    // The table is shared, so it is dropped first. The lookup must then create it anew, and the
    // checks after it find it present but empty.
    AudioEventHelper::AudioEvents.reset();
    EXPECT_EQ(AudioEventHelper::GetAudioEvent(AudioChecker::SourceTypes::Cup, AudioChecker::AudioTypes::Drop), AudioEvent::Unknown);
    ASSERT_NE(AudioEventHelper::AudioEvents, nullptr);
    EXPECT_TRUE(AudioEventHelper::AudioEvents->empty());
}

TEST(AudioEventHelperTest, GroupsListTheirEventsInValueOrder) {
    auto groups = AudioEventHelper::GetAudioEventGroups();
    EXPECT_EQ(groups.Get(Group::Common), (std::vector<AudioEvent>{AudioEvent::Music_Menu, AudioEvent::CommonButtonTap, AudioEvent::AcceptButtonTap,
                                                                  AudioEvent::CancelButtonTap, AudioEvent::WindowShow, AudioEvent::WindowHide}));
    EXPECT_EQ(groups.Get(Group::Stage), (std::vector<AudioEvent>{AudioEvent::Music_Stage, AudioEvent::StagePayment}));
    // A group without events gives an empty list.
    EXPECT_TRUE(groups.Get(Group::Reserved2).empty());
}

class AudioCheckerTest : public TestWorld {};

TEST_F(AudioCheckerTest, LogsWhatThePlayerOfItsObjectLacks) {
    struct Case {
        bool Source;
        bool Mixer;
        bool Clip;
        std::vector<std::string> Lines;
    };
    // Without a source only the general line is logged, since there is no mixer or clip to look
    // at. With a source, each missing part has its own line, mixer before clip.
    const std::vector<Case> cases = {
        {false, false, false, {"AudioChecker. Wrong description!"}},
        {true, false, false, {"AudioChecker. Mixer wrong description!", "AudioChecker. Clip wrong description!"}},
        {true, true, false, {"AudioChecker. Clip wrong description!"}},
        {true, true, true, {}},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture capture;
        auto object = Engine::GameObject::Create("Checked");
        if (c.Source) {
            auto source = object->AddComponent<Engine::AudioSource>();
            if (c.Mixer) source->OutputMixerGroup = "SFX";
            if (c.Clip) source->SetClip(std::make_shared<Engine::AudioClip>());
        }
        // The checker is added last, when the source and its settings are already in place.
        auto checker = object->AddComponent<AudioChecker>();
        EXPECT_EQ(checker->SourceType, AudioChecker::SourceTypes::Default);
        Frames(1);
        std::vector<std::string> lines;
        for (const auto& entry : capture->Entries()) {
            // Other messages may be logged during the frame, so only the checker's own information
            // lines are compared.
            if (entry.Level == Engine::LogLevel::Info && entry.Message.starts_with("AudioChecker")) lines.push_back(entry.Message);
        }
        EXPECT_EQ(lines, c.Lines);
        // The lines were collected before this, so nothing logged while the object goes away
        // enters the comparison.
        Engine::Object::Destroy(object);
        Frames(1);
    }
}

} // namespace
} // namespace QuarvelTest
