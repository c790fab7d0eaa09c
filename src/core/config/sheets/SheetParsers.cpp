/*
 * Turns the tabs of a loaded spreadsheet into the config data of the level list and the push
 * table. LevelsListParser reads the level rows first and uses each level's Id to find its order
 * tab and its goal row. Order rows pass through OrdersListTabItem, the flat shape of a sheet row,
 * before they become OrderConfigData. DescribeWithCauses stands apart and flattens nested
 * exceptions into one text for error output.
 */
#include "core/config/sheets/SheetParsers.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/defs/FoodTypeUtils.h"

namespace Quarvel::Configs::GoogleSheets {

// Calls itself for each nested exception and ends at one that has none, where rethrow_if_nested
// does nothing. An error "A" wrapping "B" gives "A" and, on the next line, "caused by: B".
std::string DescribeWithCauses(const std::exception& error) {
    std::string text = error.what();
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        text += "\n  caused by: " + DescribeWithCauses(cause);
    } catch (...) {
        text += "\n  caused by: an unknown error";
    }
    return text;
}

std::vector<Game::FoodType> OrdersListTabItem::SelectOrderItems(const OrdersListTabItem& tabItem) {
    std::vector<Game::FoodType> foods;
    // Blank columns leave no gap: if only OrderItem_2 is filled, the result holds that one food at
    // index 0.
    for (const std::string* item : {&tabItem.OrderItem_1, &tabItem.OrderItem_2, &tabItem.OrderItem_3}) {
        if (item->find_first_not_of(" \t\r\n\v\f") == std::string::npos) continue;
        foods.push_back(Game::FoodTypeUtils::FromString(*item));
    }
    return foods;
}

OrderConfigData OrdersListTabItem::ToConfigData(const OrdersListTabItem& tabItem) {
    OrderConfigData order;
    order.ClientId = tabItem.ClientId;
    order.PlaceId = tabItem.PlaceId;
    order.AutoAnswering = tabItem.AutoAnswering;
    order.TimeBeforeCallSec = tabItem.TimeBeforeCallSec;
    order.DirtyDishesTimeSec = tabItem.DirtyDishesTimeSec;
    order.WritingReviewTimeSec = tabItem.WritingReviewTimeSec;
    order.OrderItems = SelectOrderItems(tabItem);
    return order;
}

// Self is const when called from WriteFields and non-const from ReadFields, which lets one list
// serve both directions. The names are the column names of the sheet.
template <typename Self, typename Fields>
void OrdersListTabItem::Describe(Self& self, const Fields& fields) {
    fields.Optional("ClientId", self.ClientId);
    fields.Optional("PlaceId", self.PlaceId);
    fields.Optional("AutoAnswering", self.AutoAnswering);
    fields.Optional("TimeBeforeCallSec", self.TimeBeforeCallSec);
    fields.Optional("DirtyDishesTimeSec", self.DirtyDishesTimeSec);
    fields.Optional("WritingReviewTimeSec", self.WritingReviewTimeSec);
    fields.Optional("OrderItem_1", self.OrderItem_1);
    fields.Optional("OrderItem_2", self.OrderItem_2);
    fields.Optional("OrderItem_3", self.OrderItem_3);
}

void OrdersListTabItem::ReadFields(const Json::FieldReader& reader) { Json::ReadDescribed(*this, reader); }

void OrdersListTabItem::WriteFields(nlohmann::json& out) const { Json::WriteDescribed(*this, out); }

LevelsListConfigData LevelsListParser::Parse(const std::vector<GoogleSheetTabData>& tabs) {
    auto levels = ParseTab<std::shared_ptr<LevelConfigData>>(tabs, LEVELS_TAB);
    const auto goals = ParseTab<GoalConfigData>(tabs, GOALS_TAB);
    for (auto& level : levels) {
        // Level 12 takes its orders from the tab named "12".
        const auto rows = ParseTab<OrdersListTabItem>(tabs, std::to_string(level->Id));
        level->TutorialOrders = ConvertTabItems<OrdersListTabItem, OrderConfigData>(rows, &OrdersListTabItem::ToConfigData);
        // Goals come from the goals tab alone: anything read with the level row is dropped, and a
        // level without a matching goal ends up with none.
        level->Goals.reset();
        for (const auto& goal : goals) {
            // The first goal with the level's Id wins; later duplicates are ignored.
            if (goal.Id == level->Id) {
                level->Goals = goal;
                break;
            }
        }
    }
    LevelsListConfigData data;
    data.Levels = std::move(levels);
    return data;
}

std::shared_ptr<PushNotificationsDataSet> NotificationsListParser::Parse(const std::vector<GoogleSheetTabData>& tabs) {
    auto data = std::make_shared<PushNotificationsDataSet>();
    data->NotificationsList = ParseTab<std::shared_ptr<PushNotificationData>>(tabs, NOTIFICATIONS_TAB);
    data->TimeSlotsList = ParseTab<PushNotificationTimeSlotData>(tabs, TIME_SLOTS_TAB);
    return data;
}

} // namespace Quarvel::Configs::GoogleSheets
