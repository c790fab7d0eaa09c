/*
 * Keeps the process's ad network in one static slot. Get fills an empty slot with a simulated
 * network, and a reset hook, registered once by whichever of Set or Get runs first, empties it.
 */
#include "engine/ads/RewardedAds.h"

#include "engine/Application.h"
#include "engine/ads/SimulatedAdNetwork.h"

#include <mutex>

namespace Engine::Ads {

namespace {
std::shared_ptr<IRewardedAdNetwork>& Slot() {
    static std::shared_ptr<IRewardedAdNetwork> network;
    return network;
}
void Hook() {
    static std::once_flag hooked;
    std::call_once(hooked, [] { Application::AddResetHook([] { Slot().reset(); }); });
}
} // namespace

void AdNetworkService::Set(std::shared_ptr<IRewardedAdNetwork> network) {
    Hook();
    Slot() = std::move(network);
}

std::shared_ptr<IRewardedAdNetwork> AdNetworkService::Get() {
    Hook();
    // After a reset the slot is empty again, so the next call makes a new network.
    if (!Slot()) Slot() = std::make_shared<SimulatedAdNetwork>();
    return Slot();
}

} // namespace Engine::Ads
