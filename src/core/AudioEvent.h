#pragma once

#include "core/AudioChecker.h"
#include "core/utils/EnumTraits.h"

#include <cstdint>
#include <span>

namespace Quarvel::Audio {

// The game's tagged audio events.
enum class AudioEvent : std::int32_t {
    Unknown = 0,
    Music_Menu = 1,
    Music_Stage = 2,
    CommonButtonTap = 4,
    AcceptButtonTap = 5,
    CancelButtonTap = 6,
    WindowShow = 7,
    WindowHide = 8,
    StagePayment = 9,
};

QUARVEL_ENUM_NAMES(AudioEvent, "Quarvel.Audio.AudioEvent", Unknown, Music_Menu, Music_Stage, CommonButtonTap, AcceptButtonTap, CancelButtonTap,
                   WindowShow, WindowHide, StagePayment)

// The group tag of an audio event.
struct AudioGroupAttribute {
    // Groups 2 and 3 exist for later use; no event carries them.
    enum class Group : std::int32_t { Common = 0, Stage = 1, Reserved2 = 2, Reserved3 = 3 };

    Group Value;
};

// Binds a checker's source and audio type to an audio event.
struct AudioCheckerToEventAttribute {
    AudioChecker::SourceTypes SourceType;
    AudioChecker::AudioTypes AudioType;
};

// The tags on each member.
std::span<const AudioGroupAttribute> GroupTags(AudioEvent member);
// No member carries one.
std::span<const AudioCheckerToEventAttribute> CheckerTags(AudioEvent member);

} // namespace Quarvel::Audio
