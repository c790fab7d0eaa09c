/*
 * Maps the records of the level list to and from JSON. Each record names its stored fields once,
 * in a Describe template, and ReadFields and WriteFields pass the record to shared JSON helpers
 * that use this one list in either direction. The templates are defined here, so only this
 * translation unit can instantiate them; other code goes through the two plain methods. Validate
 * is a separate step that the owner of the list has to ask for.
 */
#include "core/config/LevelConfigData.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

using Json::Write;

// Self is deduced, so the same list can bind a mutable record for reading and a const one for
// writing. The quoted names are the stored keys: a member may be renamed freely, but a changed key
// no longer matches existing files.
template <typename Self, typename Fields>
void GoalConfigData::Describe(Self& self, const Fields& fields) {
    fields.Required("Id", self.Id);
    fields.Optional("GoldScore", self.GoldScore);
    fields.Optional("LikesCount", self.LikesCount);
    fields.Optional("SmilesCount", self.SmilesCount);
    fields.Optional("CallsCount", self.CallsCount);
    fields.Optional("NoTrash", self.NoTrash);
    fields.Optional("DontLoseCalls", self.DontLoseCalls);
    fields.Optional("FullOrderOnly", self.FullOrderOnly);
}

void GoalConfigData::ReadFields(const Json::FieldReader& reader) { Json::ReadDescribed(*this, reader); }

void GoalConfigData::WriteFields(nlohmann::json& out) const { Json::WriteDescribed(*this, out); }

template <typename Self, typename Fields>
void OrderConfigData::Describe(Self& self, const Fields& fields) {
    fields.Optional("ClientId", self.ClientId);
    fields.Optional("PlaceId", self.PlaceId);
    fields.Optional("AutoAnswering", self.AutoAnswering);
    fields.Optional("TimeBeforeCallSec", self.TimeBeforeCallSec);
    fields.Optional("DirtyDishesTimeSec", self.DirtyDishesTimeSec);
    fields.Optional("WritingReviewTimeSec", self.WritingReviewTimeSec);
    fields.Required("OrderItems", self.OrderItems);
}

void OrderConfigData::ReadFields(const Json::FieldReader& reader) { Json::ReadDescribed(*this, reader); }

void OrderConfigData::WriteFields(nlohmann::json& out) const { Json::WriteDescribed(*this, out); }

void LevelConfigData::Validate() {
    // An id that is already set is kept. Level numbers count from 1 and the last part of the id
    // from 0, so level 5 becomes LevelId(0, 0, 4).
    if (LevelId == State::Common::LevelId::Unknown) LevelId = State::Common::LevelId(0, 0, Id - 1);
}

template <typename Self, typename Fields>
void LevelConfigData::Describe(Self& self, const Fields& fields) {
    fields.Optional("LevelId", self.LevelId);
    fields.Required("Id", self.Id);
    fields.Optional("LoseTimerSec", self.LoseTimerSec);
    fields.Optional("ConcurentClients", self.ConcurentClients);
    fields.Optional("IsHard", self.IsHard);
    fields.Optional("IsRepeatable", self.IsRepeatable);
    fields.Optional("TutorialOrders", self.TutorialOrders);
    // May be absent at this stage; LevelsListAsset::FromJson then refuses a level that has no
    // goals.
    fields.Optional("Goals", self.Goals);
    fields.Optional("SingleOrders", self.SingleOrders);
    fields.Optional("DoubleOrders", self.DoubleOrders);
    fields.AssetRef("OrdersDeck", self.OrdersDeck, false);
    fields.Optional("FirstCallMinMax", self.FirstCallMinMax);
    fields.Optional("OrderDelayMinMax", self.OrderDelayMinMax);
    fields.Optional("RecycleDelayMinMax", self.RecycleDelayMinMax);
    fields.Optional("RewievDelayMinMax", self.RewievDelayMinMax);
    fields.Optional("RecycleCount", self.RecycleCount);
}

void LevelConfigData::ReadFields(const Json::FieldReader& reader) { Json::ReadDescribed(*this, reader); }

void LevelConfigData::WriteFields(nlohmann::json& out) const { Json::WriteDescribed(*this, out); }

} // namespace Quarvel::Configs
