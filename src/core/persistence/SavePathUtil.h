#pragma once

#include "core/persistence/PersistentDataFileName.h"

#include <string>

namespace Quarvel::Core {

class SavePathUtil {
public:
    // "{0}/PersistentData/{1}.dat": the application's data folder and the file's name.
    static std::string CreateSavePath(PersistentDataFileName fileName);
};

} // namespace Quarvel::Core
