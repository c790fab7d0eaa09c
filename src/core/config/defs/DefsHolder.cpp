/*
 * Turns the definitions text into one holder with a member per section. CreateFromAssets fetches
 * the text, CreateFromText parses it and finds the "root" element, and Load hands each child
 * element to the class of its section. A failure on the way throws before a holder is returned, so
 * callers do not get a half-filled one.
 */
#include "core/config/defs/DefsHolder.h"

#include "core/config/defs/DefsException.h"
#include "core/config/defs/DefsXml.h"
#include "core/utils/XmlUtils.h"
#include "engine/resources/Resources.h"

namespace Quarvel::Core {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

std::shared_ptr<DefsHolder> DefsHolder::CreateFromAssets() {
    const auto text = Engine::Resources::LoadText(ResourcePath);
    // A missing resource becomes an empty view, so it ends in the same exception as an empty text.
    return CreateFromText(text ? std::string_view(*text) : std::string_view());
}

std::shared_ptr<DefsHolder> DefsHolder::CreateFromText(std::string_view text) {
    XmlUtils::XmlDocumentPtr document = text.empty() ? nullptr : XmlUtils::LoadXmlDocumentFromText(text);
    if (!document) throw Defs::DefsException("DefsHolder. Can't load assets defs!");
    // The node refers into the document, which is released when this function returns, so the
    // sections must copy what they need during Load.
    pugi::xml_node root = Defs::DefsXml::RequireChild(*document, "root", "DefsHolder");
    auto holder = std::make_shared<DefsHolder>();
    holder->Load(root);
    return holder;
}

DefsHolder& DefsHolder::Load(pugi::xml_node node) {
    XmlUtils::RequireNode(node);
    CustomerOrderDefs = XmlUtils::LoadFromXPath(node, "customer_order_defs", Defs::CustomerOrderDefs{});
    BoostersDefs = XmlUtils::LoadFromXPath(node, "boosters", State::BoostersDefs{});
    StationsDefs = XmlUtils::LoadFromXPath(node, "stations", Defs::StationsDefs{});
    CourierDefs = XmlUtils::LoadFromXPath(node, "couriers", Defs::CourierDefs{});
    LivesDefs = XmlUtils::LoadFromXPath(node, "lives", State::LivesDefs{});
    // This section and "daily_bonus" are built by a function instead of starting from a default
    // object, as both are required.
    PlayerReturn = XmlUtils::LoadFromXPath(node, "player_return", [](pugi::xml_node child) { return State::PlayerReturnDefs::FromNode(child); });
    StartBalance = XmlUtils::LoadFromXPath(node, "start_balance", State::PriceInfo{});
    ProgressRewardInfo = XmlUtils::LoadFromXPath(node, "progress_rewards", State::ProgressRewardInfo{});
    AdsDefs = XmlUtils::LoadFromXPath(node, "ads", State::AdDefs{});
    DailyBonusDefs = XmlUtils::LoadFromXPath(node, "daily_bonus", [](pugi::xml_node child) { return State::DailyBonusDefs::FromNode(child); });
    return *this;
}

} // namespace Quarvel::Core
