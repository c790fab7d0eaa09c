/*
 * Builds the start-up parameter objects on the heap from the identifiers a caller passes in,
 * leaving the flags at the false defaults set in the class.
 */
#include "engine/sdk/VorskParams.h"

namespace Engine::Sdk {

std::shared_ptr<VorskServiceParams> VorskServiceParams::initWithAppId(std::string appId, std::string appSecret) {
    auto params = std::make_shared<VorskServiceParams>();
    params->AppId = std::move(appId);
    params->AppSecret = std::move(appSecret);
    return params;
}

std::shared_ptr<VorskTrunvelParams> VorskTrunvelParams::initWithAppId(std::string trackerId) {
    auto params = std::make_shared<VorskTrunvelParams>();
    // The tracker id lands in AppId, which VorskService later records under "trunvel" as appId.
    params->AppId = std::move(trackerId);
    return params;
}

std::shared_ptr<VorskAppsFlyerParams> VorskAppsFlyerParams::initWithKeyAndID(std::string devKey, std::string appId) {
    auto params = std::make_shared<VorskAppsFlyerParams>();
    params->DevKey = std::move(devKey);
    params->AppId = std::move(appId);
    return params;
}

} // namespace Engine::Sdk
