#pragma once

namespace Engine {

// Declares Localize ("term") and LocalizationParamsManager (<Param name=".." value=".."/>
// children, in order) to the blueprint registry. Calling it again changes nothing.
void RegisterLocalizationBlueprintComponents();

} // namespace Engine
