/*
 * Forwards each setter and getter to the ResettableSlot of its interface type, so the struct holds
 * no state of its own; the getters return raw pointers that callers must test for null and must
 * not delete.
 */
#include "meta/upgrades/UpgradesSeams.h"

#include "meta/ResettableSlot.h"

namespace Quarvel::Meta {

using Core::State::ResettableSlot;

void UpgradesSeams::SetAnalytics(std::shared_ptr<IUpgradesAnalytics> analytics) { ResettableSlot<IUpgradesAnalytics>::Set(std::move(analytics)); }
IUpgradesAnalytics* UpgradesSeams::Analytics() { return ResettableSlot<IUpgradesAnalytics>::Get(); }
void UpgradesSeams::SetAds(std::shared_ptr<IDeliveryBoostAds> ads) { ResettableSlot<IDeliveryBoostAds>::Set(std::move(ads)); }
IDeliveryBoostAds* UpgradesSeams::Ads() { return ResettableSlot<IDeliveryBoostAds>::Get(); }

} // namespace Quarvel::Meta
