/*
 * Turns parsed JSON rows into Offer objects. ListFromJson hands each row to FromJson, which fills
 * a default-constructed Offer, using Read for plain values and ReadEnum for single enum names. A
 * key that is absent keeps the member's default, except OfferId, which has to be a non-empty
 * string. Bad values end in std::invalid_argument, and since ListFromJson adds the row's index and
 * throws again, one bad row fails the whole list.
 */
#include "meta/Offer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quarvel::Core::State {

namespace {

using Utils::EnumTraits;

// Absent and null both leave the field untouched, so the default set in the class survives. The
// library converts between number kinds instead of refusing them: 2.7 read into a 32-bit integer
// becomes 2.
template <typename T>
void Read(const nlohmann::json& row, const char* name, T& field) {
    const auto found = row.find(name);
    if (found == row.end() || found->is_null()) return;
    try {
        field = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string("field \"") + name + "\" has the wrong type");
    }
}

// Only an absent or null value yields the fallback. A value that is present has to be a known
// name, so a misspelled one or a bare number throws instead of quietly turning into the fallback.
template <typename E>
E ReadEnum(const nlohmann::json& row, const char* name, E fallback) {
    const auto found = row.find(name);
    if (found == row.end() || found->is_null()) return fallback;
    if (found->is_string()) {
        if (auto value = EnumTraits<E>::TryParse(found->get<std::string>(), false)) return *value;
    }
    throw std::invalid_argument(std::string("field \"") + name + "\" names no member: " + found->dump());
}

} // namespace

std::shared_ptr<Offer> Offer::FromJson(const nlohmann::json& row) {
    if (!row.is_object()) throw std::invalid_argument("an offer row is no object");
    auto offer = std::make_shared<Offer>();
    Read(row, "OfferId", offer->OfferId);
    // Read leaves the id empty when the key is absent or null, so this one test covers those cases
    // and an explicit empty string.
    if (offer->OfferId.empty()) throw std::invalid_argument("field \"OfferId\" is missing or empty");
    if (const auto reward = row.find("Reward"); reward != row.end()) offer->Reward = RewardData::FromJson(*reward);
    if (const auto stickers = row.find("Stickers"); stickers != row.end()) {
        if (!stickers->is_array()) throw std::invalid_argument("field \"Stickers\" is no list");
        for (const auto& name : *stickers) {
            // A non-string entry becomes nullopt here, so it ends in the same error as an unknown
            // name.
            const auto value = name.is_string() ? EnumTraits<StickerType>::TryParse(name.get<std::string>(), false) : std::nullopt;
            if (!value) throw std::invalid_argument("field \"Stickers\" names no member: " + name.dump());
            offer->Stickers.Set(*value, true);
        }
    }
    Read(row, "Discount", offer->Discount);
    Read(row, "Widget", offer->Widget);
    Read(row, "Window", offer->Window);
    Read(row, "Lifetime", offer->Lifetime);
    Read(row, "EndOnPurchase", offer->EndOnPurchase);
    offer->Image = ReadEnum(row, "Image", OffersIcons::NONE);
    // The enum is spelled with its namespace because, inside the class, plain OfferType names the
    // data member.
    offer->OfferType = ReadEnum(row, "OfferType", Core::State::OfferType::CyclicOffer);
    Read(row, "CanBeShownInBank", offer->CanBeShownInBank);
    Read(row, "timeToSwitch_onExpiration", offer->timeToSwitch_onExpiration);
    Read(row, "timeToSwitch_onBuy", offer->timeToSwitch_onBuy);
    Read(row, "nextOffer_onBuy", offer->nextOffer_onBuy);
    Read(row, "nextOffer_onExpiration", offer->nextOffer_onExpiration);
    Read(row, "disableConditionOfferId", offer->disableConditionOfferId);
    // A value that is not a string is passed over and leaves LevelId::Unknown; a string has to
    // pass validation before it is loaded.
    if (const auto level = row.find("forceShowOnLevel"); level != row.end() && level->is_string()) {
        if (!Quarvel::State::Common::LevelId::ValidateString(level->get<std::string>()))
            throw std::invalid_argument("field \"forceShowOnLevel\" is no level id: " + level->dump());
        offer->forceShowOnLevel.LoadFromString(level->get<std::string>());
    }
    return offer;
}

std::vector<std::shared_ptr<Offer>> Offer::ListFromJson(const nlohmann::json& rows) {
    std::vector<std::shared_ptr<Offer>> offers;
    if (!rows.is_array()) throw std::invalid_argument("the offers are no list");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            offers.push_back(FromJson(rows[i]));
        } catch (const std::exception& e) {
            // The index counts from 0: a third row whose "Discount" is "ten" reports: offer 2:
            // field "Discount" has the wrong type.
            throw std::invalid_argument("offer " + std::to_string(i) + ": " + e.what());
        }
    }
    return offers;
}

} // namespace Quarvel::Core::State
