/*
 * Pairs the parsers of the level list and the push table with the row type that order tabs are
 * read into. Each parser is given all tabs of a sheet and picks its own by the names held here as
 * constants. These must match the tabs of the spreadsheet and, for a CSV folder, the file names
 * without their extension.
 */
#pragma once

#include "core/config/LevelConfigData.h"
#include "core/config/PushNotificationsDataSet.h"
#include "core/config/sheets/ASheetParser.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs::GoogleSheets {

// One fixed order as a sheet row.
struct OrdersListTabItem {
    std::string ClientId;
    std::string PlaceId;
    bool AutoAnswering = false;
    float TimeBeforeCallSec = 0.0F;
    float DirtyDishesTimeSec = 0.0F;
    float WritingReviewTimeSec = 0.0F;
    // The sheet has a fixed number of food columns; another one needs a field here, an entry in
    // Describe and one in SelectOrderItems.
    std::string OrderItem_1;
    std::string OrderItem_2;
    std::string OrderItem_3;

    static OrderConfigData ToConfigData(const OrdersListTabItem& tabItem);
    // The non-blank foods in column order, by member name in any letter case.
    static std::vector<Game::FoodType> SelectOrderItems(const OrdersListTabItem& tabItem);

    void ReadFields(const Json::FieldReader& reader);
    void WriteFields(nlohmann::json& out) const;
    // The stored fields, listed once for reading and writing.
    template <typename Self, typename Fields>
    static void Describe(Self& self, const Fields& fields);
};

// Names for the two types that LevelsListParser passes to ConvertTabItems. They are plain
// literals, so renaming a type does not change them.
template <>
struct SheetTypeName<OrdersListTabItem> {
    static constexpr const char* Value = "OrdersListTabItem";
};
template <>
struct SheetTypeName<OrderConfigData> {
    static constexpr const char* Value = "OrderConfigData";
};

class LevelsListParser final : public ASheetParser<LevelsListConfigData> {
public:
    // ConfigImporter also uses this name to say where a bad level value stands.
    static constexpr const char* LEVELS_TAB = "LevelsList";
    static constexpr const char* GOALS_TAB = "GoalsList";

    LevelsListConfigData Parse(const std::vector<GoogleSheetTabData>& tabs) override;
};

class NotificationsListParser final : public ASheetParser<std::shared_ptr<PushNotificationsDataSet>> {
public:
    static constexpr const char* NOTIFICATIONS_TAB = "PushNotifications";
    static constexpr const char* TIME_SLOTS_TAB = "PushNotificationsTimeSlots";

    std::shared_ptr<PushNotificationsDataSet> Parse(const std::vector<GoogleSheetTabData>& tabs) override;
};

} // namespace Quarvel::Configs::GoogleSheets
