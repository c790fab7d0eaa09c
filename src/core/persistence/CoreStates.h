#pragma once

#include "core/utils/OrderedMap.h"
#include "meta/LevelId.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

// The saved records of the clock, settings, rate-us, tutorials, analytics and notifications keys.
// Load reads the key's element (a missing or unreadable attribute takes the field's default,
// told per field) and returns the record; Save writes every field into the element.
namespace Quarvel::Core::State {

namespace Time {
// The element "time" (TimeController's record).
class State {
public:
    std::int32_t TimeCheatOffset = 0; // seconds added to the device clock; absent keeps it
    std::int32_t LocalOffset = 0;     // carried from load to save
    bool InitedLocalOffset = false;   // carried from load to save

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Time

namespace Settings {
// The element "settings"; an absent switch keeps its value.
class State {
public:
    bool MusicOn = true;
    bool SoundsOn = true;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Settings

namespace RateUs {
// The element "rate_us".
class State {
public:
    bool IsRater = false;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace RateUs

// One tutorial; its id is the key under which the tutorials record holds it.
class TutorState {
public:
    TutorState() = default;
    explicit TutorState(std::string id) : Id(std::move(id)) {}

    std::string Id;
    bool Completed = false;

    TutorState& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

namespace Tutorials {
// The element "tutorials": one child "tutorial" per entry, in the order entries were made.
class State {
public:
    Utils::OrderedMap<std::string, TutorState> Tutorials;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Tutorials

namespace Analytics {
// The element "analytics".
class State {
public:
    bool ConsentSent = false; // absent keeps it
    // User-flow step id -> the level at which it was last reported.
    Utils::OrderedMap<std::string, Quarvel::State::Common::LevelId> LastUserFlowStepsDict;
    std::int32_t UserFlowStepNumber = 0;
    bool IsDisabledUserFlowAnalytics = false;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Analytics

namespace Notifications {
// The element "notifications" (NotificationController's record); every absent attribute keeps
// its value.
class State {
public:
    bool EnablePush = true;
    bool PushRequested = false;
    std::string ChannelsLanguage; // empty before the first start
    std::int32_t Version = 0;     // of the notification data, not of the save
    bool EnableScheduleLogs = true;
    bool EnableSendLogs = false;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Notifications

} // namespace Quarvel::Core::State
