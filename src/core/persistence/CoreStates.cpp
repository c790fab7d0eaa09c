/*
 * Maps the records to the attributes and children of their XML elements. Each Describe lists a
 * record's fields once; Load and Save hand the record to the shared field helpers, which apply
 * that list in either direction, with Self const when saving. Attr with two arguments leaves the
 * field alone when the attribute is missing, while a third argument is the value assigned instead.
 * The quoted names are the save format: after a rename, a value stored under the old name is no
 * longer found.
 */
#include "core/persistence/CoreStates.h"

#include "core/utils/XmlFields.h"

namespace Quarvel::Core::State {

namespace X = Ostrel::Utils::XmlUtils;
using Quarvel::State::Common::LevelId;

template <typename Self, typename Fields>
void Time::State::Describe(Self& self, Fields& fields) {
    fields.Attr("time_cheat_offset", self.TimeCheatOffset);
    fields.Attr("local_offset", self.LocalOffset);
    fields.Attr("inited_local_offset", self.InitedLocalOffset);
}
Time::State& Time::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Time::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Settings::State::Describe(Self& self, Fields& fields) {
    fields.Attr("music", self.MusicOn);
    fields.Attr("sounds", self.SoundsOn);
}
Settings::State& Settings::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Settings::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void RateUs::State::Describe(Self& self, Fields& fields) {
    // Loading into a record where IsRater is already true gives false if the attribute is missing,
    // unlike the switches above.
    fields.Attr("is_rater", self.IsRater, false);
}
RateUs::State& RateUs::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void RateUs::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void TutorState::Describe(Self& self, Fields& fields) {
    // Id is left out because the dictionary that owns the tutorial stores it as the key.
    fields.Attr("completed", self.Completed, false);
}
TutorState& TutorState::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void TutorState::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Tutorials::State::Describe(Self& self, Fields& fields) {
    // The lambda builds an entry from its key, so Id is set even though TutorState does not load
    // it.
    fields.Dict("tutorial", self.Tutorials, [](const std::string& id) { return TutorState(id); });
}
Tutorials::State& Tutorials::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Tutorials::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Analytics::State::Describe(Self& self, Fields& fields) {
    fields.Attr("consent_sent", self.ConsentSent);
    // A step's value starts from LevelId::Default, whatever its id.
    fields.Dict("last_user_flow_steps", self.LastUserFlowStepsDict, [](const std::string&) { return LevelId::Default; });
    fields.Attr("user_flow_step_number", self.UserFlowStepNumber, 0);
    fields.Attr("disabled_user_flow_analytics", self.IsDisabledUserFlowAnalytics, false);
}
Analytics::State& Analytics::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Analytics::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Notifications::State::Describe(Self& self, Fields& fields) {
    // No defaults are passed, so an empty element loaded into a new record leaves EnablePush true
    // and Version 0.
    fields.Attr("enable_push", self.EnablePush);
    fields.Attr("push_requested", self.PushRequested);
    fields.Attr("channels_language", self.ChannelsLanguage);
    fields.Attr("version", self.Version);
    fields.Attr("schedule_logs", self.EnableScheduleLogs);
    fields.Attr("send_logs", self.EnableSendLogs);
}
Notifications::State& Notifications::State::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Notifications::State::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

} // namespace Quarvel::Core::State
