/*
 * Holds the tag tables of the audio events, which AudioEventHelper walks to build its groups and
 * its checker lookup. Each group tag array has static storage, so the returned spans stay valid
 * after the call.
 */
#include "core/AudioEvent.h"

namespace Quarvel::Audio {

namespace {
using Group = AudioGroupAttribute::Group;
constexpr AudioGroupAttribute CommonTag[] = {{Group::Common}};
constexpr AudioGroupAttribute StageTag[] = {{Group::Stage}};
} // namespace

std::span<const AudioGroupAttribute> GroupTags(AudioEvent member) {
    // There is no default case: Unknown and any number outside the enum, such as 3, both reach the
    // empty span at the end.
    switch (member) {
    case AudioEvent::Music_Stage:
    case AudioEvent::StagePayment:
        return StageTag;
    case AudioEvent::Music_Menu:
    case AudioEvent::CommonButtonTap:
    case AudioEvent::AcceptButtonTap:
    case AudioEvent::CancelButtonTap:
    case AudioEvent::WindowShow:
    case AudioEvent::WindowHide:
        return CommonTag;
    case AudioEvent::Unknown:
        break;
    }
    return {};
}

// The empty span makes loops over the checker tags run zero times for every event.
std::span<const AudioCheckerToEventAttribute> CheckerTags(AudioEvent) { return {}; }

} // namespace Quarvel::Audio
