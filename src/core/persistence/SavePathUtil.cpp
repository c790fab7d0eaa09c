/*
 * Builds the path of a .dat file as text only; no folder is checked or created.
 */
#include "core/persistence/SavePathUtil.h"

#include "engine/Application.h"

#include <fmt/format.h>

namespace Quarvel::Core {

std::string SavePathUtil::CreateSavePath(PersistentDataFileName fileName) {
    return fmt::format("{0}/PersistentData/{1}.dat", Engine::Application::Instance().DataPath.string(), ToString(fileName));
}

} // namespace Quarvel::Core
