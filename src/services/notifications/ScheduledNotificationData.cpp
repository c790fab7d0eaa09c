/*
 * Produces the visible title and body of a notification by translating the row's term and then
 * filling in its arguments. Both texts go through Localize, which logs its failures and falls back
 * to a plainer text, so a bad translation does not stop the notification.
 */
#include "services/notifications/ScheduledNotificationData.h"

#include "core/utils/Format.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"

#include <exception>

namespace Quarvel::State::Notifications {

std::string ScheduledNotificationData::Localize(const std::string& term, const std::vector<std::string>& arguments) {
    std::string text = term;
    if (auto translation = Engine::LocalizationManager::Instance().GetTranslation(term)) {
        text = std::move(*translation);
    } else {
        Engine::Log::Error("Missing translation for {0}", term);
    }
    // Without arguments the formatter is skipped, so braces in such a translation stay as written.
    if (arguments.empty()) return text;
    // Translated first: the placeholders live in the translation, not in the term.
    std::vector<Core::Utils::FormatArg> args;
    args.reserve(arguments.size());
    for (const auto& argument : arguments) args.push_back(Core::Utils::MakeFormatArg(argument));
    try {
        return Core::Utils::FormatArgs(text, args);
    } catch (const std::exception& e) {
        // The log names the term and not the translated text, so the faulty entry can be found in
        // the localization data.
        Engine::Log::Error("ScheduledNotificationData.Localize() '{0}': {1}", term, e.what());
        return text;
    }
}

std::string ScheduledNotificationData::LocalizedTitle() const {
    // With no row attached the result is an empty string and nothing is logged.
    return pushNotificationData ? Localize(pushNotificationData->Title, titleArguments) : std::string();
}

std::string ScheduledNotificationData::LocalizedBody() const {
    return pushNotificationData ? Localize(pushNotificationData->Text, bodyArguments) : std::string();
}

} // namespace Quarvel::State::Notifications
