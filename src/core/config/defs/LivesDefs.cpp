#include "core/config/defs/LivesDefs.h"

#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::State {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

LivesDefs& LivesDefs::Load(pugi::xml_node node) {
    MaxLives = XmlUtils::GetAttrValue(node, "max_lives", MaxLives);
    LiveRestoreTime = XmlUtils::LoadFromXPath(node, "live_restore", LiveRestoreTime);
    // A present price element reads each missing currency as 0, not as the default price.
    LivePrice = XmlUtils::LoadFromXPath(node, "live_price", LivePrice);
    return *this;
}

} // namespace Quarvel::Core::State
