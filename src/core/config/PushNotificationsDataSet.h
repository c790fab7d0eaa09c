#pragma once

#include "core/utils/EnumTraits.h"
#include "core/utils/OrderedMap.h"
#include "meta/ReturnedPlayerType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

enum class NotificationType : std::int32_t { None = 0, Required = 1, Optional = 2, Groupable = 3, Delivery = 4 };
QUARVEL_ENUM_NAMES(NotificationType, "Quarvel.Configs.NotificationType", None, Required, Optional, Groupable, Delivery)

enum class NotificationGroup : std::int32_t { None = 0, Default = 1 };
QUARVEL_ENUM_NAMES(NotificationGroup, "Quarvel.Configs.NotificationGroup", None, Default)

enum class NotificationMechanic : std::int32_t {
    None = 0,
    Delivery = 1,
    DeliveryGroup = 2,
    LivesRestore = 3,
    DailyBonus = 4,
    HotelIncome = 5,
    WinStreak = 6,
    GameRemind = 7,
    DailyQuest = 8,
    PlayerReturn = 9,
};
QUARVEL_ENUM_NAMES(NotificationMechanic, "Quarvel.Configs.NotificationMechanic", None, Delivery, DeliveryGroup, LivesRestore, DailyBonus, HotelIncome,
                   WinStreak, GameRemind, DailyQuest, PlayerReturn)

// The member name is the platform channel id.
enum class NotificationChannel : std::int32_t { None = 0, Delivery = 1, Lives = 2, Rewards = 3, DezorVuzi = 4, Events = 5 };
QUARVEL_ENUM_NAMES(NotificationChannel, "Quarvel.Configs.NotificationChannel", None, Delivery, Lives, Rewards, DezorVuzi, Events)

// One row of the push table; rows sharing an Id are variants of one notification.
class PushNotificationData {
public:
    std::string Id;
    std::int32_t Index = 0;
    std::string LayoutId;
    std::string Title;
    std::string Text;
    std::string IconSmall;
    std::string IconLarge;
    std::string BackImage;
    std::string LeftImage;
    std::string RightImage;
    std::string Emoji;
    std::string EmojiIcon;
    std::string Type;
    std::string Channel;
    std::string Group;
    std::string Mechanic;
    bool CanBeDisabled = false;
    std::int32_t TimeDelay = 0; // minutes
    std::string MinLevel;
    std::string MaxLevel;
    std::int32_t FixedDay = 0;
    std::int32_t FixedTime = 0; // minutes after midnight
    std::string ReturnType;
    bool IsFirstReturn = false;

    // On the first row of an id: every row of that id in table order, itself first. The rows
    // belong to their data set.
    std::vector<PushNotificationData*> Variants;

    // Level bounds (inclusive); a text that is no decimal integer is no bound.
    std::int32_t MinLevelId();
    std::int32_t MaxLevelId();

    // Parsed from the texts by exact member name; an unknown text reads None and is tried again.
    Quarvel::Configs::NotificationGroup NotificationGroup();
    Quarvel::Configs::NotificationType NotificationType();
    Quarvel::Configs::NotificationMechanic NotificationMechanic();
    Quarvel::Configs::NotificationChannel NotificationChannel();
    Core::State::ReturnedPlayerType PlayerReturnType();

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The authored fields only.
    bool SameAuthoredFields(const PushNotificationData& other) const;

private:
    std::optional<std::int32_t> _minLevelId;
    std::optional<std::int32_t> _maxLevelId;
    Quarvel::Configs::NotificationGroup _notificationGroup = Quarvel::Configs::NotificationGroup::None;
    Quarvel::Configs::NotificationType _notificationType = Quarvel::Configs::NotificationType::None;
    Quarvel::Configs::NotificationMechanic _notificationMechanic = Quarvel::Configs::NotificationMechanic::None;
    Quarvel::Configs::NotificationChannel _notificationChannel = Quarvel::Configs::NotificationChannel::None;
    Core::State::ReturnedPlayerType _playerReturnType = Core::State::ReturnedPlayerType::None;
};

// A window, in minutes from scheduling, into which the scheduler gathers notifications.
struct PushNotificationTimeSlotData {
    std::string Id;
    float StartTime = 0.0F;
    float EndTime = 0.0F;

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The stored fields, listed once for reading and writing.
    template <typename Self, typename Fields>
    static void Describe(Self& self, const Fields& fields);
    friend bool operator==(const PushNotificationTimeSlotData&, const PushNotificationTimeSlotData&) = default;
};

class PushNotificationsDataSet {
public:
    // Id -> the first row of that id, in first-appearance order; built once, on first read.
    const Core::Utils::OrderedMap<std::string, PushNotificationData*>& NotificationsDictionary();
    // The notifications (first rows) of a mechanic, in table order.
    std::vector<PushNotificationData*> FindNotificationsFromKind(Quarvel::Configs::NotificationMechanic notificationKind);

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The stored fields, listed once for reading and writing.
    template <typename Self, typename Fields>
    static void Describe(Self& self, const Fields& fields);

    std::vector<std::shared_ptr<PushNotificationData>> NotificationsList;
    std::vector<PushNotificationTimeSlotData> TimeSlotsList;

private:
    std::optional<Core::Utils::OrderedMap<std::string, PushNotificationData*>> _notificationsDictionary;
};

} // namespace Quarvel::Configs
