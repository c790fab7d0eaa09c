/*
 * Turns the per-event tags into two lookups: from a checker's type pair to an event, and from a
 * group to its events. The first is cached in AudioEvents after its first use, while the groups
 * are built anew on each call.
 */
#include "core/AudioEventHelper.h"

#include "core/utils/Exceptions.h"

#include <string>

namespace Quarvel::Audio {

namespace {
// Members in ascending value order.
auto Members() { return Quarvel::Core::Utils::EnumTraits<AudioEvent>::Members(); }
} // namespace

// Packs both types into one number: Order (4) and Drop (2) give 4 * 65536 + 2 = 262146.
std::int32_t AudioEventHelper::getKey(std::int32_t sourceType, std::int32_t audioType) {
    // Wraps as 32-bit arithmetic does, without overflowing.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(sourceType) << 16) + static_cast<std::uint32_t>(audioType));
}

void AudioEventHelper::InitAudioEventsDictionary() {
    // Filled as a local map and moved into AudioEvents only at the end, so a duplicate key that
    // throws leaves the earlier map untouched.
    auto events = std::make_unique<std::map<std::int32_t, AudioEvent>>();
    for (const auto& member : Members()) {
        for (const auto& tag : CheckerTags(member.Value)) {
            const std::int32_t key = getKey(static_cast<std::int32_t>(tag.SourceType), static_cast<std::int32_t>(tag.AudioType));
            if (!events->emplace(key, member.Value).second) {
                throw Quarvel::Core::Utils::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(key));
            }
        }
    }
    AudioEvents = std::move(events);
}

AudioEvent AudioEventHelper::GetAudioEvent(AudioChecker::SourceTypes sourceType, AudioChecker::AudioTypes audioType) {
    // The check and the build take no lock, so first use must not happen on two threads at once.
    if (!AudioEvents) InitAudioEventsDictionary();
    const auto found = AudioEvents->find(getKey(static_cast<std::int32_t>(sourceType), static_cast<std::int32_t>(audioType)));
    return found == AudioEvents->end() ? AudioEvent::Unknown : found->second;
}

Quarvel::Utils::DefaultValueDictionary<AudioGroupAttribute::Group, std::vector<AudioEvent>> AudioEventHelper::GetAudioEventGroups() {
    Quarvel::Utils::DefaultValueDictionary<AudioGroupAttribute::Group, std::vector<AudioEvent>> groups([] { return std::vector<AudioEvent>{}; });
    for (const auto& member : Members()) {
        // An event without tags, such as Unknown, lands in no group. Music_Stage and StagePayment
        // go under Stage, in that order because Members ascends by value.
        for (const auto& tag : GroupTags(member.Value)) groups.Get(tag.Value).push_back(member.Value);
    }
    return groups;
}

} // namespace Quarvel::Audio
