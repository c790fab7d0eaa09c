#pragma once

#include "core/AudioEvent.h"
#include "core/utils/DefaultValueDictionary.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Quarvel::Audio {

// Lookups over the tags of the audio events.
class AudioEventHelper {
public:
    // Built on first use by GetAudioEvent.
    static inline std::unique_ptr<std::map<std::int32_t, AudioEvent>> AudioEvents;

    static std::int32_t getKey(std::int32_t sourceType, std::int32_t audioType);
    // Rebuilds AudioEvents from the checker tags; two members under one key throw.
    static void InitAudioEventsDictionary();
    // The event bound to a checker's source and audio type, or Unknown.
    static AudioEvent GetAudioEvent(AudioChecker::SourceTypes sourceType, AudioChecker::AudioTypes audioType);
    static Quarvel::Utils::DefaultValueDictionary<AudioGroupAttribute::Group, std::vector<AudioEvent>> GetAudioEventGroups();
};

} // namespace Quarvel::Audio
