/*
 * Quits through ApplicationDisabler instead of opening a window; the accept callback is dropped
 * uncalled, so nothing that waits for it goes on.
 */
#include "scenes/HeadlessAgreementWindow.h"

#include "core/ApplicationDisabler.h"

namespace Quarvel::Scenes {

void HeadlessAgreementWindow::Show(std::function<void()> /*onAccepted*/) {
    Utils::ApplicationDisabler::Quit(ExitCode, "GdprSceneController: the privacy policy has not been accepted; "
                                               "run with --accept-consent to accept it for a headless run");
}

} // namespace Quarvel::Scenes
