/*
 * Reads, writes and compares the push notification table, and indexes its rows by Id. Rows arrive
 * as plain texts and numbers; level bounds and enum values are parsed from the texts on first
 * request and cached in the row. The data set builds its dictionary on the first lookup, linking
 * rows that share an Id through the first row's Variants. Both caches assume that the texts and
 * the list are complete before the first getter or lookup runs, since later edits are not picked
 * up.
 */
#include "core/config/PushNotificationsDataSet.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"
#include "core/utils/Exceptions.h"

#include <charconv>
#include <limits>

namespace Quarvel::Configs {

namespace {

// A plain decimal integer (optional sign), nothing else.
std::optional<std::int32_t> ParseDecimal(const std::string& text) {
    std::string_view digits = text;
    // std::from_chars takes a leading minus but no plus, so the plus is dropped first: "+15" is
    // parsed as "15".
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters: "12a" stops at the "a" and gives nullopt. A
    // number outside int32 comes back as an error in ec and gives nullopt too.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The fallback is cached like a parsed number, so the text is parsed once at most. "12" gives 12
// and "abc" gives the fallback; changing the text afterwards has no effect.
std::int32_t CachedBound(std::optional<std::int32_t>& cache, const std::string& text, std::int32_t fallback) {
    if (!cache) cache = ParseDecimal(text).value_or(fallback);
    return *cache;
}

// None doubles as the mark for "not parsed yet", which saves a separate flag. Once another value
// is stored, the text is not looked at again.
template <typename E>
E CachedEnum(E& cache, const std::string& text) {
    if (cache != E::None) return cache;
    if (auto parsed = Core::Utils::EnumTraits<E>::TryParseExact(text)) cache = *parsed;
    return cache;
}

} // namespace

// Without a usable text the bound is the smallest int32, which no level number is below, so
// callers can compare without a special case.
std::int32_t PushNotificationData::MinLevelId() { return CachedBound(_minLevelId, MinLevel, std::numeric_limits<std::int32_t>::min()); }

std::int32_t PushNotificationData::MaxLevelId() { return CachedBound(_maxLevelId, MaxLevel, std::numeric_limits<std::int32_t>::max()); }

NotificationGroup PushNotificationData::NotificationGroup() { return CachedEnum(_notificationGroup, Group); }
NotificationType PushNotificationData::NotificationType() { return CachedEnum(_notificationType, Type); }
NotificationMechanic PushNotificationData::NotificationMechanic() { return CachedEnum(_notificationMechanic, Mechanic); }
NotificationChannel PushNotificationData::NotificationChannel() { return CachedEnum(_notificationChannel, Channel); }
Core::State::ReturnedPlayerType PushNotificationData::PlayerReturnType() { return CachedEnum(_playerReturnType, ReturnType); }

// clang-format off
#define QUARVEL_PUSH_TEXT_FIELDS(X)                                                                                    \
    X(Id) X(LayoutId) X(Title) X(Text) X(IconSmall) X(IconLarge) X(BackImage) X(LeftImage) X(RightImage) X(Emoji)        \
        X(EmojiIcon) X(Type) X(Channel) X(Group) X(Mechanic) X(MinLevel) X(MaxLevel) X(ReturnType)
// Together the two lists drive reading, writing and comparing, so a new authored field belongs in
// one of them. Member names become the JSON keys through #field: renaming a member renames its key
// in the data.
#define QUARVEL_PUSH_VALUE_FIELDS(X) X(Index) X(CanBeDisabled) X(TimeDelay) X(FixedDay) X(FixedTime) X(IsFirstReturn)
// clang-format on

void PushNotificationData::ReadFields(const Json::FieldReader& reader) {
#define QUARVEL_READ(field) reader.Optional(#field, field);
    QUARVEL_PUSH_TEXT_FIELDS(QUARVEL_READ)
    QUARVEL_PUSH_VALUE_FIELDS(QUARVEL_READ)
#undef QUARVEL_READ
}

void PushNotificationData::WriteFields(nlohmann::json& out) const {
#define QUARVEL_WRITE(field) out[#field] = field;
    QUARVEL_PUSH_TEXT_FIELDS(QUARVEL_WRITE)
    QUARVEL_PUSH_VALUE_FIELDS(QUARVEL_WRITE)
#undef QUARVEL_WRITE
}

bool PushNotificationData::SameAuthoredFields(const PushNotificationData& other) const {
#define QUARVEL_SAME(field) &&field == other.field
    // The leading true gives the first && a left operand: the line expands to true && Id ==
    // other.Id && LayoutId == other.LayoutId and so on. Variants and the cached values take no
    // part.
    return true QUARVEL_PUSH_TEXT_FIELDS(QUARVEL_SAME) QUARVEL_PUSH_VALUE_FIELDS(QUARVEL_SAME);
#undef QUARVEL_SAME
}

// Self is deduced as const when writing and as non-const when reading, so one body serves both
// directions.
template <typename Self, typename Fields>
void PushNotificationTimeSlotData::Describe(Self& self, const Fields& fields) {
    fields.Required("Id", self.Id);
    fields.Optional("StartTime", self.StartTime);
    fields.Optional("EndTime", self.EndTime);
}

void PushNotificationTimeSlotData::ReadFields(const Json::FieldReader& reader) { Json::ReadDescribed(*this, reader); }

void PushNotificationTimeSlotData::WriteFields(nlohmann::json& out) const { Json::WriteDescribed(*this, out); }

const Core::Utils::OrderedMap<std::string, PushNotificationData*>& PushNotificationsDataSet::NotificationsDictionary() {
    // The dictionary holds raw pointers to rows owned by NotificationsList. Rows must stay in that
    // list as long as the dictionary is used, and rows added after the first call are not indexed.
    if (_notificationsDictionary) return *_notificationsDictionary;
    // Checked before anything is changed, so a refused table leaves no half-built variants.
    for (std::size_t i = 0; i < NotificationsList.size(); ++i) {
        if (!NotificationsList[i] || NotificationsList[i]->Id.empty()) {
            throw Core::Utils::ArgumentNullException("NotificationsList[" + std::to_string(i) + "].Id");
        }
    }
    Core::Utils::OrderedMap<std::string, PushNotificationData*> dictionary;
    for (const auto& row : NotificationsList) {
        // Find gives a pointer to the stored row pointer, or null for a new Id. Rows with Ids a,
        // b, a leave the first row with two Variants and the second with one; the third row's own
        // Variants are not touched.
        if (PushNotificationData** first = dictionary.Find(row->Id)) {
            (*first)->Variants.push_back(row.get());
        } else {
            dictionary.Set(row->Id, row.get());
            // Assigning replaces whatever Variants held before, so the row itself comes first.
            row->Variants = {row.get()};
        }
    }
    // Stored only after the loop has finished: if a check above throws, the member stays empty and
    // the next call starts again.
    _notificationsDictionary = std::move(dictionary);
    return *_notificationsDictionary;
}

std::vector<PushNotificationData*> PushNotificationsDataSet::FindNotificationsFromKind(Quarvel::Configs::NotificationMechanic notificationKind) {
    std::vector<PushNotificationData*> found;
    // Only the first row of an Id decides the match; a different Mechanic on a later variant is
    // ignored. Asking for None finds the notifications whose text is None, empty or unknown.
    for (const auto& entry : NotificationsDictionary())
        if (entry.second->NotificationMechanic() == notificationKind) found.push_back(entry.second);
    return found;
}

template <typename Self, typename Fields>
void PushNotificationsDataSet::Describe(Self& self, const Fields& fields) {
    fields.Optional("NotificationsList", self.NotificationsList);
    fields.Optional("TimeSlotsList", self.TimeSlotsList);
}

void PushNotificationsDataSet::ReadFields(const Json::FieldReader& reader) { Json::ReadDescribed(*this, reader); }

void PushNotificationsDataSet::WriteFields(nlohmann::json& out) const { Json::WriteDescribed(*this, out); }

} // namespace Quarvel::Configs
