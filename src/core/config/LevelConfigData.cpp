#include "core/config/LevelConfigData.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

using Json::Write;

void GoalConfigData::ReadFields(const Json::FieldReader& reader) {
    reader.Required("Id", Id);
    reader.Optional("GoldScore", GoldScore);
    reader.Optional("LikesCount", LikesCount);
    reader.Optional("SmilesCount", SmilesCount);
    reader.Optional("CallsCount", CallsCount);
    reader.Optional("NoTrash", NoTrash);
    reader.Optional("DontLoseCalls", DontLoseCalls);
    reader.Optional("FullOrderOnly", FullOrderOnly);
}

void GoalConfigData::WriteFields(nlohmann::json& out) const {
    out["Id"] = Id;
    out["GoldScore"] = GoldScore;
    out["LikesCount"] = LikesCount;
    out["SmilesCount"] = SmilesCount;
    out["CallsCount"] = CallsCount;
    out["NoTrash"] = NoTrash;
    out["DontLoseCalls"] = DontLoseCalls;
    out["FullOrderOnly"] = FullOrderOnly;
}

void OrderConfigData::ReadFields(const Json::FieldReader& reader) {
    reader.Optional("ClientId", ClientId);
    reader.Optional("PlaceId", PlaceId);
    reader.Optional("AutoAnswering", AutoAnswering);
    reader.Optional("TimeBeforeCallSec", TimeBeforeCallSec);
    reader.Optional("DirtyDishesTimeSec", DirtyDishesTimeSec);
    reader.Optional("WritingReviewTimeSec", WritingReviewTimeSec);
    reader.Required("OrderItems", OrderItems);
}

void OrderConfigData::WriteFields(nlohmann::json& out) const {
    out["ClientId"] = ClientId;
    out["PlaceId"] = PlaceId;
    out["AutoAnswering"] = AutoAnswering;
    out["TimeBeforeCallSec"] = TimeBeforeCallSec;
    out["DirtyDishesTimeSec"] = DirtyDishesTimeSec;
    out["WritingReviewTimeSec"] = WritingReviewTimeSec;
    out["OrderItems"] = Write(OrderItems);
}

void LevelConfigData::Validate() {
    if (LevelId == State::Common::LevelId::Unknown) LevelId = State::Common::LevelId(0, 0, Id - 1);
}

void LevelConfigData::ReadFields(const Json::FieldReader& reader) {
    reader.Optional("LevelId", LevelId);
    reader.Required("Id", Id);
    reader.Optional("LoseTimerSec", LoseTimerSec);
    reader.Optional("ConcurentClients", ConcurentClients);
    reader.Optional("IsHard", IsHard);
    reader.Optional("IsRepeatable", IsRepeatable);
    reader.Optional("TutorialOrders", TutorialOrders);
    reader.Optional("Goals", Goals);
    reader.Optional("SingleOrders", SingleOrders);
    reader.Optional("DoubleOrders", DoubleOrders);
    reader.AssetRef("OrdersDeck", OrdersDeck, false);
    reader.Optional("FirstCallMinMax", FirstCallMinMax);
    reader.Optional("OrderDelayMinMax", OrderDelayMinMax);
    reader.Optional("RecycleDelayMinMax", RecycleDelayMinMax);
    reader.Optional("RewievDelayMinMax", RewievDelayMinMax);
    reader.Optional("RecycleCount", RecycleCount);
}

void LevelConfigData::WriteFields(nlohmann::json& out) const {
    out["LevelId"] = Write(LevelId);
    out["Id"] = Id;
    out["LoseTimerSec"] = LoseTimerSec;
    out["ConcurentClients"] = ConcurentClients;
    out["IsHard"] = IsHard;
    out["IsRepeatable"] = IsRepeatable;
    out["TutorialOrders"] = Write(TutorialOrders);
    out["Goals"] = Goals ? Write(*Goals) : nlohmann::json();
    out["SingleOrders"] = SingleOrders;
    out["DoubleOrders"] = DoubleOrders;
    out["OrdersDeck"] = OrdersDeck ? nlohmann::json(OrdersDeck->ResourcePath()) : nlohmann::json();
    out["FirstCallMinMax"] = Write(FirstCallMinMax);
    out["OrderDelayMinMax"] = Write(OrderDelayMinMax);
    out["RecycleDelayMinMax"] = Write(RecycleDelayMinMax);
    out["RewievDelayMinMax"] = Write(RewievDelayMinMax);
    out["RecycleCount"] = RecycleCount;
}

} // namespace Quarvel::Configs
