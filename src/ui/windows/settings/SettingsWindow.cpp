/*
 * Fills the user id and version labels once on wake: the values become localization parameters on
 * the window's own object, and the labels then get their terms with that object passed along.
 */
#include "ui/windows/settings/SettingsWindow.h"

#include "core/components/LocaleUtils.h"
#include "core/persistence/ClientVersion.h"
#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "services/gdpr/GDPR.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

void SettingsWindow::Awake() {
    AWindow::Awake();
    auto* self = GetGameObject();
    auto params = self->GetComponent<Engine::LocalizationParamsManager>();
    if (!params) params = self->AddComponent<Engine::LocalizationParamsManager>();
    // Both parameters are set before the labels are localized below.
    params->SetParameterValue("USER ID", std::to_string(com::brasmo::gdpr::GDPR::Instance().UserId()), false);
    params->SetParameterValue("VERSION", Core::ClientVersion(), false);
    Utils::LocaleUtils::SetLocale(userIdLabel, "Windows/Settings/UserId", self);
    Utils::LocaleUtils::SetLocale(versionLabel, "Windows/Settings/Version", self);
}

void SettingsWindow::Show() {
    // Without a controller the call does nothing.
    if (auto window = controller()) window->Show();
}

} // namespace Quarvel::UI
