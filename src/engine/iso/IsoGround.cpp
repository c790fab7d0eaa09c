/*
 * Forms an area's sprite name by putting "Ground/" before the text of its kind.
 */
#include "engine/iso/IsoGround.h"

namespace Engine::Iso {

std::string IsoGround::SpriteOf(Nav::AreaKind kind) { return "Ground/" + std::string(Nav::ToString(kind)); }

} // namespace Engine::Iso
