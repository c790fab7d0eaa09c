/*
 * Checks an audio object's setup once at start and reports gaps to the log only; nothing is
 * changed or stopped.
 */
#include "core/AudioChecker.h"

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

namespace Quarvel::Audio {

void AudioChecker::Start() {
    const auto source = GetComponent<Engine::AudioSource>();
    // The checks below dereference the source, so a missing one ends the method here.
    if (!source) {
        Engine::Log::Info("AudioChecker. Wrong description!");
        return;
    }
    // The two checks are independent: a source lacking both mixer group and clip logs two
    // messages.
    if (source->OutputMixerGroup.empty()) Engine::Log::Info("AudioChecker. Mixer wrong description!");
    if (!source->Clip()) Engine::Log::Info("AudioChecker. Clip wrong description!");
}

} // namespace Quarvel::Audio
