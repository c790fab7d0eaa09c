/*
 * Gives the windows fixed integer ids and registers a printable name for each. WindowManager
 * compares open windows by these ids, and turns one into text when it reports a window that is
 * already in the stack.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::UI {

// Windows; the values are stored in window resources and tutorial data.
enum class WindowType : std::int32_t {
    None = 0,
    AdditionalWindow = 1,
    WinWindow = 2,
    // Numbers skip, here from 2 to 5, and must stay as they are: closing a gap would make stored
    // values stand for other windows.
    RetryLevelWindow = 5,
    PauseWindow = 6,
    StartLevelWindow = 7,
    SettingsWindow = 8,
    LastLevelWindow = 10,
    LevelFailedWindow = 11,
    JournalWindow = 17,
    DailyBonusWindow = 24,
    OfferWindow = 25,
    ObjectivesWindow = 29,
    RateUsWindow = 43,
    ChestWindow = 44,
    ReminderATTWindow = 45,
    DummyAd = 46,
    NoInternetWindow = 47,
    PlayerReturnStartWindow = 48,
    PlayerReturnProgressWindow = 49,
    PlayerReturnFinishWindow = 50,
    TelevisorWindow = 51,
    ExchangeWindow = 52,
    ShopWindow = 53,
    PurchaseSuccessWindow = 54,
    PurchaseFailedWindow = 55,
    OfferRejectWindow = 56,
    DeliveryWindow = 57,
};

// A new enumerator has to be added here as well; this list is separate from the enum and does not
// follow it.
QUARVEL_ENUM_NAMES(WindowType, "Quarvel.UI.WindowType", None, AdditionalWindow, WinWindow, RetryLevelWindow, PauseWindow, StartLevelWindow,
                   SettingsWindow, LastLevelWindow, LevelFailedWindow, JournalWindow, DailyBonusWindow, OfferWindow, ObjectivesWindow, RateUsWindow,
                   ChestWindow, ReminderATTWindow, DummyAd, NoInternetWindow, PlayerReturnStartWindow, PlayerReturnProgressWindow,
                   PlayerReturnFinishWindow, TelevisorWindow, ExchangeWindow, ShopWindow, PurchaseSuccessWindow, PurchaseFailedWindow,
                   OfferRejectWindow, DeliveryWindow)

} // namespace Quarvel::UI
