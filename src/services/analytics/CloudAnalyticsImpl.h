#pragma once

#include "engine/Delegate.h"
#include "services/analytics/CloudEventNameConverter.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/crash/CloudInitializer.h"

#include <deque>
#include <functional>
#include <memory>

namespace Quarvel::Services::AnalyticsImpl {

// The hosted analytics service: it waits until the library has started (calls made before wait
// in memory, in order, with a copy of their parameters) and keeps to the service's limits.
class CloudAnalyticsImpl final : public IAnalyticsService {
public:
    static constexpr std::size_t MaxEventNameLength = 40;
    static constexpr std::size_t MaxParamNameLength = 40;
    static constexpr std::size_t MaxStringValueLength = 100;
    static constexpr std::size_t MaxParams = 25;
    // Calls kept while the library is not ready; later ones are dropped.
    static constexpr std::size_t MaxWaiting = 1000;

    explicit CloudAnalyticsImpl(std::shared_ptr<CloudInitializer> initializer);
    ~CloudAnalyticsImpl() override;
    CloudAnalyticsImpl(const CloudAnalyticsImpl&) = delete;
    CloudAnalyticsImpl& operator=(const CloudAnalyticsImpl&) = delete;

    void SendEvent(std::string_view eventName, const AnalyticsParams& parameters) override;
    void SetUserId(std::string_view id) override;

    std::size_t Waiting() const { return _waiting.size(); }

private:
    void OnInitialized();
    void SetUp();
    void Wait(std::function<void()> call);
    void SendDirect(const std::string& eventName, const AnalyticsParams& parameters);

    std::shared_ptr<CloudInitializer> _initializer;
    std::unique_ptr<CloudEventNameConverter> _converter;
    std::deque<std::function<void()>> _waiting;
    bool _droppedLogged = false;
    Engine::Delegate<void()> _onInitialized;
};

} // namespace Quarvel::Services::AnalyticsImpl
