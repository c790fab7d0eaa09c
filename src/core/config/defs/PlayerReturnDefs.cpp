/*
 * Reads the section for returning players: each player element becomes a record with its two
 * thresholds and two reward packs, and one replacement reward is read for the whole section. Load
 * fills an existing object, while FromNode runs it on a fresh default one. A missing required
 * element throws and so ends the load of the section.
 */
#include "core/config/defs/PlayerReturnDefs.h"

#include "core/config/defs/DefsXml.h"
#include "core/utils/EnumUtils.h"
#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;
namespace DefsXml = Defs::DefsXml;

ReturnedPlayerInfo& ReturnedPlayerInfo::Load(pugi::xml_node node) {
    PlayerType = Ostrel::Utils::EnumUtils::FromStringIgnoreCase<ReturnedPlayerType>(XmlUtils::GetAttrValue(node, "type", ""));
    MinLevel = XmlUtils::GetAttrValue(node, "min_level", MinLevel);
    MissingDays = XmlUtils::GetAttrValue(node, "missing_days", MissingDays);
    BaseReward = RewardsPackInfo::FromNode(DefsXml::RequireChild(node, "base_reward", "ReturnedPlayerInfo"));
    MainReward = RewardsPackInfo::FromNode(DefsXml::RequireChild(node, "main_reward", "ReturnedPlayerInfo"));
    return *this;
}

ReturnedPlayerInfo ReturnedPlayerInfo::FromNode(pugi::xml_node node) {
    ReturnedPlayerInfo info;
    info.Load(node);
    return info;
}

PlayerReturnDefs& PlayerReturnDefs::Load(pugi::xml_node node) {
    // Checked before any field is written, so a null or wrongly named node leaves the object as it
    // was.
    DefsXml::RequireElement(node, "player_return", "PlayerReturnDefs");
    _players = XmlUtils::LoadNodeRawList(node, "player", [](pugi::xml_node child) { return ReturnedPlayerInfo::FromNode(child); });
    RewardReplacement = RewardInfo::FromNode(DefsXml::RequireChild(node, "reward_replacement", "PlayerReturnDefs"));
    return *this;
}

PlayerReturnDefs PlayerReturnDefs::FromNode(pugi::xml_node node) {
    PlayerReturnDefs defs;
    defs.Load(node);
    return defs;
}

} // namespace Quarvel::Core::State
