/*
 * Declares a component that names a kind of sound by a source and an audio type, both filled in
 * from blueprints. The pair also serves as the lookup key for an audio event in AudioEventHelper,
 * while the component's own start check does not read it.
 */
#pragma once

#include "core/utils/EnumTraits.h"
#include "engine/Component.h"

#include <cstdint>

namespace Quarvel::Audio {

// A scene-setup check: when it starts it logs what is missing on its object's audio player.
class AudioChecker final : public Engine::Component {
public:
    // The numbers matter as well as the names: AudioEventHelper::getKey shifts them into the upper
    // 16 bits of its key, so two members must not share a value.
    enum class SourceTypes : std::int32_t {
        Cup = 0,
        Plate = 1,
        Paper = 2,
        Sauce = 3,
        Order = 4,
        Garbage = 5,
        Default = 6,
        Soup = 7,
        Buns = 8,
        Fried = 9,
        Ingredient = 10,
        Berries = 11,
        Catsup = 12,
        Syrup = 13,
        Flavoring = 14,
    };
    // Blueprint text is matched against the names held by EnumTraits, so a new member belongs in
    // this list as well as in the enum.
    QUARVEL_NESTED_ENUM_NAMES(SourceTypes, "Quarvel.Audio.AudioChecker+SourceTypes", Cup, Plate, Paper, Sauce, Order, Garbage, Default, Soup, Buns,
                              Fried, Ingredient, Berries, Catsup, Syrup, Flavoring)

    enum class AudioTypes : std::int32_t { BeginDrag = 0, EndDrag = 1, Drop = 2, BeginFry = 3, Fry = 4, Ready = 5, Overcook = 6 };
    // These values fill the lower 16 bits of the key and must stay between 0 and 65535 to keep out
    // of the source type's bits.
    QUARVEL_NESTED_ENUM_NAMES(AudioTypes, "Quarvel.Audio.AudioChecker+AudioTypes", BeginDrag, EndDrag, Drop, BeginFry, Fry, Ready, Overcook)

    SourceTypes SourceType = SourceTypes::Default;
    AudioTypes AudioType = AudioTypes::BeginDrag;

protected:
    void Start() override;
};

} // namespace Quarvel::Audio
