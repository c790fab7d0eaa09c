/*
 * Holds the sprite keys that views use, as compile-time constants, with helpers that build a key
 * from a food type or a client id. The food table is filled through FoodIcon, so a path changed in
 * that switch reaches single lookups and the table alike.
 */
#pragma once

#include "game/FoodType.h"

#include <map>
#include <string>

// The sprites the level's views draw; each one is in the sprite manifests (the content test
// holds them to it).
namespace Quarvel::Game::ViewSprites {

inline constexpr const char* MoodHappy = "Clients/MoodHappy";
inline constexpr const char* MoodWaiting = "Clients/MoodWaiting";
inline constexpr const char* MoodAngry = "Clients/MoodAngry";
inline constexpr const char* BubbleCall = "Clients/BubbleCall";
inline constexpr const char* BubblePlate = "Clients/BubblePlate";
inline constexpr const char* BubbleDishes = "Clients/BubbleDishes";
inline constexpr const char* BubbleReview = "Clients/BubbleReview";
inline constexpr const char* TimerBack = "Clients/TimerBack";
inline constexpr const char* TimerFill = "Clients/TimerFill";
// Not the same sprite as TimerFill: the last part of the path matches, but the folder differs.
inline constexpr const char* StationTimer = "Stations/TimerFill";
inline constexpr const char* StationReady = "Stations/ReadyBadge";
inline constexpr const char* HintRing = "Stations/HintRing";
inline constexpr const char* Courier = "Couriers/Courier";
inline constexpr const char* Truck = "Couriers/Truck";
inline constexpr const char* ThinkBubble = "Couriers/ThinkBubble";
inline constexpr const char* TaskMarker = "Couriers/TaskMarker";
inline constexpr const char* BagSlot = "Couriers/BagSlot";
inline constexpr const char* Drone = "Boosters/Drone";
inline constexpr const char* Fader = "Boosters/Fader";
inline constexpr const char* DroneMask = "Boosters/DroneMask";
inline constexpr const char* HudPanel = "Hud/Panel";
inline constexpr const char* GoalScore = "Hud/GoalScore";
inline constexpr const char* GoalLikes = "Hud/GoalLikes";
inline constexpr const char* GoalEmoji = "Hud/GoalEmoji";
inline constexpr const char* GoalClients = "Hud/GoalClients";
inline constexpr const char* BarBack = "Hud/BarBack";
inline constexpr const char* BarFill = "Hud/BarFill";
inline constexpr const char* BarGlow = "Hud/BarGlow";
inline constexpr const char* Phone = "Hud/Phone";
inline constexpr const char* Finger = "Hud/Finger";

inline std::string FoodIcon(FoodType food) {
    switch (food) {
    case FoodType::SODA:
        return "Foods/Soda";
    case FoodType::HOTDOG:
        return "Foods/HotDog";
    case FoodType::FRIES:
        return "Foods/Fries";
    // The recycle type has no picture under its own name; it is drawn with the dishes icon.
    case FoodType::RECYCLE:
        return "Foods/Dishes";
    case FoodType::NONE:
        break;
    }
    // NONE and values outside the enumerators both end here, so a caller still gets a key.
    return "Foods/None";
}

// NONE has no entry, so a find for it comes back empty, while FoodIcon still answers with the
// fallback key. The map is built anew on each call.
inline std::map<FoodType, std::string> FoodIcons() {
    return {{FoodType::SODA, FoodIcon(FoodType::SODA)},
            {FoodType::HOTDOG, FoodIcon(FoodType::HOTDOG)},
            {FoodType::FRIES, FoodIcon(FoodType::FRIES)},
            {FoodType::RECYCLE, FoodIcon(FoodType::RECYCLE)}};
}

// The id is joned unchecked: "A1" gives "Clients/A1". Moods and bubbles share this folder, so an
// id must not equal one of their names.
inline std::string ClientCharacter(const std::string& clientId) { return "Clients/" + clientId; }

} // namespace Quarvel::Game::ViewSprites
