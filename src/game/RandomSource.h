#pragma once

namespace Quarvel::Game {

// The draws of a level's randomness. Every draw of a level goes through one source, so one seed
// gives one level.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // An integer from a to b - 1; a when the range is empty.
    virtual int Range(int a, int b) = 0;
    // A float from a to b, either end included.
    virtual float Range(float a, float b) = 0;
};

// The engine's one shared generator, which tests and the autoplayer seed.
class EngineRandomSource final : public IRandomSource {
public:
    int Range(int a, int b) override;
    float Range(float a, float b) override;
};

} // namespace Quarvel::Game
