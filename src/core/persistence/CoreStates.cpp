#include "core/persistence/CoreStates.h"

#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace X = Ostrel::Utils::XmlUtils;
using Quarvel::State::Common::LevelId;

Time::State& Time::State::Load(pugi::xml_node node) {
    TimeCheatOffset = X::GetAttrValue(node, "time_cheat_offset", TimeCheatOffset);
    LocalOffset = X::GetAttrValue(node, "local_offset", LocalOffset);
    InitedLocalOffset = X::GetAttrValue(node, "inited_local_offset", InitedLocalOffset);
    return *this;
}

void Time::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "time_cheat_offset", TimeCheatOffset);
    X::AddAttrValue(elem, "local_offset", LocalOffset);
    X::AddAttrValue(elem, "inited_local_offset", InitedLocalOffset);
}

Settings::State& Settings::State::Load(pugi::xml_node node) {
    MusicOn = X::GetAttrValue(node, "music", MusicOn);
    SoundsOn = X::GetAttrValue(node, "sounds", SoundsOn);
    return *this;
}

void Settings::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "music", MusicOn);
    X::AddAttrValue(elem, "sounds", SoundsOn);
}

RateUs::State& RateUs::State::Load(pugi::xml_node node) {
    IsRater = X::GetAttrValue(node, "is_rater", false);
    return *this;
}

void RateUs::State::Save(pugi::xml_node elem) const { X::AddAttrValue(elem, "is_rater", IsRater); }

TutorState& TutorState::Load(pugi::xml_node node) {
    Completed = X::GetAttrValue(node, "completed", false);
    return *this;
}

void TutorState::Save(pugi::xml_node elem) const { X::AddAttrValue(elem, "completed", Completed); }

Tutorials::State& Tutorials::State::Load(pugi::xml_node node) {
    Tutorials = X::LoadNodeDict(node, "tutorial", [](const std::string& id) { return TutorState(id); });
    return *this;
}

void Tutorials::State::Save(pugi::xml_node elem) const { X::SaveNodeDict(elem, "tutorial", Tutorials); }

Analytics::State& Analytics::State::Load(pugi::xml_node node) {
    ConsentSent = X::GetAttrValue(node, "consent_sent", ConsentSent);
    LastUserFlowStepsDict = X::LoadNodeDict(node, "last_user_flow_steps", [](const std::string&) { return LevelId::Default; });
    UserFlowStepNumber = X::GetAttrValue<std::int32_t>(node, "user_flow_step_number", 0);
    IsDisabledUserFlowAnalytics = X::GetAttrValue(node, "disabled_user_flow_analytics", false);
    return *this;
}

void Analytics::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "consent_sent", ConsentSent);
    X::SaveNodeDict(elem, "last_user_flow_steps", LastUserFlowStepsDict);
    X::AddAttrValue(elem, "user_flow_step_number", UserFlowStepNumber);
    X::AddAttrValue(elem, "disabled_user_flow_analytics", IsDisabledUserFlowAnalytics);
}

Notifications::State& Notifications::State::Load(pugi::xml_node node) {
    EnablePush = X::GetAttrValue(node, "enable_push", EnablePush);
    PushRequested = X::GetAttrValue(node, "push_requested", PushRequested);
    ChannelsLanguage = X::GetAttrValue(node, "channels_language", ChannelsLanguage);
    Version = X::GetAttrValue(node, "version", Version);
    EnableScheduleLogs = X::GetAttrValue(node, "schedule_logs", EnableScheduleLogs);
    EnableSendLogs = X::GetAttrValue(node, "send_logs", EnableSendLogs);
    return *this;
}

void Notifications::State::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "enable_push", EnablePush);
    X::AddAttrValue(elem, "push_requested", PushRequested);
    X::AddAttrValue(elem, "channels_language", ChannelsLanguage);
    X::AddAttrValue(elem, "version", Version);
    X::AddAttrValue(elem, "schedule_logs", EnableScheduleLogs);
    X::AddAttrValue(elem, "send_logs", EnableSendLogs);
}

} // namespace Quarvel::Core::State
