/*
 * Writes the same clock reading, multiplied by each record's timeScale, to its material; records
 * without a material are skipped.
 */
#include "core/MaterialTimeSetter.h"

#include "engine/Time.h"

namespace Quarvel {

void MaterialTimeSetter::Update() {
    const auto now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    for (const auto& record : materials) {
        if (record.material) record.material->SetFloat(record.timeFieldName, record.timeScale * now);
    }
}

} // namespace Quarvel
