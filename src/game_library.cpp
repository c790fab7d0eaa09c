// The game library's own translation unit, so the target exists before its folders have code.
namespace Quarvel {
int GameLibraryVersion() { return 1; }
} // namespace Quarvel
