#pragma once

// The start of the lobby and of a level: the first events of the lobby/level flow.

namespace Quarvel::Events {

// The lobby is about to start.
struct Lobby_WillStart {};

// A level is about to start. LevelInfo is the definition of that level, owned by the
// definitions; it stays untyped until the level definitions join.
struct Level_WillStart {
    const void* LevelInfo = nullptr;

    Level_WillStart() = default;
    explicit Level_WillStart(const void* levelInfo) : LevelInfo(levelInfo) {}
};

} // namespace Quarvel::Events
