#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace QuarvelTest {

// Loads the content of an assets folder through the game's own loaders and lists every broken
// invariant the code relies on, each as "<asset>: <problem>". Empty when the content is sound.
// Points the engine's assets path at `assetsRoot` and clears the resource cache.
std::vector<std::string> CheckContent(const std::filesystem::path& assetsRoot);

} // namespace QuarvelTest
