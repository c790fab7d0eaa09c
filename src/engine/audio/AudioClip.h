#pragma once

#include "engine/resources/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound loaded by resource path. WAV files (PCM) are read for their length; the bytes are kept
// for a backend that plays them.
class AudioClip {
public:
    std::string Name;
    float Length = 0.0f;
    int Frequency = 0;
    int Channels = 0;
    std::filesystem::path File;
    std::vector<std::uint8_t> Bytes;

    // Null when there is no audio file at the path; ResourceError when the file is not a WAV
    // the loader understands.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Completes on a later frame, as every asynchronous resource load does.
    static std::shared_ptr<ResourceRequest<AudioClip>> LoadAsync(std::string_view resourcePath);
    // Reads a WAV image; throws std::runtime_error on a malformed one.
    static std::shared_ptr<AudioClip> FromWav(std::vector<std::uint8_t> bytes, std::string name);
};

} // namespace Engine
