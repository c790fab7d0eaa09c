/*
 * Holds the fixed texts of analytics events, grouped by the role they play in a call: event name,
 * parameter key, parameter value or source. The services receive them letter for letter, so
 * changing a text starts a different event or parameter on their side. The back-ends compare some
 * of these texts with literals of their own, and the compiler cannot notice when the two drift
 * apart. The same text may occur in several groups, so the group matters as much as the text.
 */
#pragma once

#include "meta/BoosterName.h"

#include <string>

// The texts that reach the analytics services: event names, parameter names, values and the
// sources of currency and booster changes. Every event is sent with these constants.
namespace Quarvel::Utils {

// The members are static constexpr and therefore implicitly inline, so they need no definition in
// a .cpp file. They are plain pointers: compare them through std::string or std::string_view,
// because == between two of them compares addresses.
struct AnalyticsUtils {
    // Names passed as eventName. The hosted service's back-end cuts names above 40 characters; the
    // longest here, "upgrade_ad_speedup", has 18.
    struct Event {
        // Also a literal in CloudEventNameConverter, which swaps it for the library's own name,
        // and in EngineAnalyticsImpl::SendEvent, which turns it into a LevelStart call. Changed
        // only here, it would go out unconverted and as a custom event.
        static constexpr const char* LevelStart = "level_start";
        // EngineAnalyticsImpl matches "level_win" and "level_lose" to choose LevelComplete and
        // LevelFail, and again to leave out booster stocks.
        static constexpr const char* LevelWin = "level_win";
        static constexpr const char* LevelLose = "level_lose";
        // "level_quit" and "level_ragequit" lose the same booster stocks as a win or a loss in
        // EngineAnalyticsImpl, but go out as custom events.
        static constexpr const char* LevelQuit = "level_quit";
        static constexpr const char* LevelRageQuit = "level_ragequit";
        static constexpr const char* LevelScores = "level_scores";
        static constexpr const char* LevelBoosters = "level_boosters";
        // EngineAnalyticsImpl::IgnoredEvents lists "tutorial" and "user_flow", so these two reach
        // the hosted service but not the engine's.
        static constexpr const char* Tutorial = "tutorial";
        static constexpr const char* UserFlow = "user_flow";
        static constexpr const char* ResorcesGoldFlow = "gold_flow";
        static constexpr const char* ResorcesCrystalFlow = "crystals_flow";
        static constexpr const char* ResorcesBoostersFlow = "boosters_flow";
        static constexpr const char* UpgradeBought = "upgrade_bought";
        static constexpr const char* UpgradeReceived = "upgrade_received";
        static constexpr const char* UpgradeSpeedup = "upgrade_speedup";
        static constexpr const char* UpgradeAdSpeedup = "upgrade_ad_speedup";
        static constexpr const char* PolicySigned = "policy_signed";
        // Key of a row in EngineAnalyticsImpl::IgnoredParameters: for this event the engine's
        // service does not get "first_purchase", "first_payment_date" or "product_type".
        static constexpr const char* Purchase = "real_purchase";
        // Same text as Parameter::PurchaseIsFirstPurchase. The engine's filter drops it as a key
        // of "real_purchase"; as an event name it passes.
        static constexpr const char* FirstPurchase = "first_purchase";
        static constexpr const char* RateUsShown = "rate_us_shown";
        static constexpr const char* RateUsConfirmed = "rate_us_confirmed";
        static constexpr const char* RateUsRejected = "rate_us_rejected";
        static constexpr const char* AdTryShow = "ad_try_show";
        static constexpr const char* AdOpen = "ad_opened";
        static constexpr const char* AdClose = "ad_closed";
        static constexpr const char* AdStarted = "ad_started";
        static constexpr const char* AdEnded = "ad_ended";
        static constexpr const char* AdReward = "ad_reward";
        static constexpr const char* AdFailed = "ad_failed";
        static constexpr const char* AdImpression = "ad_impression";
        static constexpr const char* AdGainReward = "ad_gain_reward";
        static constexpr const char* NotificationRecieved = "push_recieved";
        static constexpr const char* NotificationAppLuanched = "push_appluanched";
        static constexpr const char* NotificationDisabled = "push_disabled";
        static constexpr const char* OfferShowed = "offer_showed";
    };

    // Keys of AnalyticsParams. Some constants share one text, and such a pair cannot stand side by
    // side in one event: in the engine's JSON the later value would replace the earlier one.
    struct Parameter {
        // "level_start", "level_win" and "level_lose" need this key, because
        // EngineAnalyticsImpl::LevelName reads it. Without it an error is logged and the level
        // name is empty, though the event still goes.
        static constexpr const char* Level = "level";
        static constexpr const char* GoldCurrent = "gold_current";
        static constexpr const char* CrystalsCurrent = "crystals_current";
        static constexpr const char* LoseCondition = "lose_condition";
        static constexpr const char* LevelAttempt = "attempt";
        static constexpr const char* LevelResult = "result";
        static constexpr const char* LevelTimeleft = "timeleft";
        static constexpr const char* LevelGoalPercent = "goal_percent";
        static constexpr const char* LevelScoresGold = "scores_gold";
        static constexpr const char* LevelLikes = "scores_likes";
        static constexpr const char* LevelSmiles = "scores_smiles";
        static constexpr const char* TutorId = "tutor_id";
        static constexpr const char* TutorStep = "tutor_step";
        static constexpr const char* StepNumber = "step_number";
        static constexpr const char* StepId = "step_id";
        static constexpr const char* ResourcesAmount = "amount";
        // Shares "source" with OfferSource; AdSource has a key of its own, "ad_source".
        static constexpr const char* ResourcesSource = "source";
        static constexpr const char* ResourcesPurchaseSource = "purchase_source";
        // Shares "type" with OfferType and AdType, so the meaning of the value depends on the
        // event that carries it.
        static constexpr const char* ResourcesType = "type";
        static constexpr const char* UpgradeBuyout = "buyout";
        static constexpr const char* UpgradeCrystals = "crystals";
        static constexpr const char* UpgradeTier = "upgrade_tier";
        static constexpr const char* UpgradeId = "upgrade_id";
        static constexpr const char* PurchaseTransactionId = "transaction_id";
        static constexpr const char* PurchaseLocalizedPrice = "localized_price";
        static constexpr const char* PurchaseProductId = "product_id";
        static constexpr const char* PurchaseCurrencyCode = "currency_code";
        static constexpr const char* PurchaseProductType = "product_type";
        static constexpr const char* PurchaseIsFirstPurchase = "first_purchase";
        static constexpr const char* BalanceSoft = "balance_soft";
        static constexpr const char* BalanceHard = "balance_hard";
        static constexpr const char* OfferSource = "source";
        static constexpr const char* OfferId = "offer_id";
        static constexpr const char* OfferType = "type";
        static constexpr const char* PaymentNumber = "payment_number";
        static constexpr const char* FirstPurchaseDate = "first_payment_date";
        static constexpr const char* IsCheater = "is_cheater";
        static constexpr const char* Id = "id";
        static constexpr const char* AdType = "type";
        // This key and the next repeat the texts of UpgradeId and UpgradeTier, so a rename must
        // cover both pairs to keep them equal.
        static constexpr const char* AdUpgradeItem = "upgrade_id";
        static constexpr const char* AdUpgradeTier = "upgrade_tier";
        static constexpr const char* AdSource = "ad_source";

        // The stock parameter of a booster; any other booster throws
        // "cant find param name by booster type {0}".
        static std::string GetBoostersParamNameByType(Core::State::BoosterName booster);
    };

    // Texts for parameter values. The hosted service's back-end cuts values above 100 characters;
    // the longest here, "upgrade_delivery_buyout", has 23.
    struct Value {
        static constexpr const char* LevelResultWin = "win";
        static constexpr const char* LevelResultLose = "lose";
        static constexpr const char* LevelResultQuit = "quit";
        static constexpr const char* LevelResultRageQuit = "ragequit";
        static constexpr const char* LoseReasonNone = "none";
        static constexpr const char* OfferTypeInApp = "inapp";
        static constexpr const char* OfferSource_LobbyToBank = "lobby_to_bank";
        static constexpr const char* OfferSource_UpgradeBuying = "upgrade_buying";
        static constexpr const char* OfferSource_UpgradeBuyout = "upgrade_delivery_buyout";
        static constexpr const char* OfferSource_UpgradeCrystExchange = "upgrade_coins_exchange";
        static constexpr const char* OfferSource_Boosters = "boosters";
        static constexpr const char* OfferSource_OutOfLives = "out_of_lives";
        static constexpr const char* OfferSource_OfferWidget = "offer_widget";
        static constexpr const char* OfferSource_OfferAutoShow = "auto_show";
        static constexpr const char* OfferSource_PurchaseRestore = "purchase_restore";
        // The rewarded-video network in use, for "ad_source" and "ad_platform".
        static constexpr const char* AdNetwork = "quarvel_ads";
    };

    // Short source texts, not event names: LevelWin is "win" here but "level_win" in Event, and
    // passing this one as an event name would miss the engine's LevelComplete branch. Compensation
    // counts as 12 characters but takes 13 bytes, since its first letter needs two; its hex escape
    // ends at "o", which is not a hex digit.
    struct Source {
        static constexpr const char* StartBalance = "start_balance";
        static constexpr const char* CrystalExchange = "crystal_exchange";
        static constexpr const char* Present = "present";
        static constexpr const char* PlayerReturn = "player_return";
        static constexpr const char* Debug = "debug";
        static constexpr const char* Purchase = "purchase";
        static constexpr const char* TV = "televisor";
        // Begins with the Cyrillic letter U+0441 (bytes D1 81); stored and sent exactly so.
        static constexpr const char* Compensation = "\xD1\x81ompensation";
        static constexpr const char* DailyBonus = "daily_bonus";
        static constexpr const char* LevelWin = "win";
        static constexpr const char* LevelLose = "lose";
        static constexpr const char* Upgrade = "upgrade";
        // Same text as Event::UpgradeSpeedup, though this one is meant as a value.
        static constexpr const char* UpgradeSpeedup = "upgrade_speedup";
        static constexpr const char* Level = "level";
        static constexpr const char* Booster = "buy_booster";
        static constexpr const char* Live = "buy_life";
        static constexpr const char* WinDoubledAd = "win_doubled_ad";
    };
};

} // namespace Quarvel::Utils
