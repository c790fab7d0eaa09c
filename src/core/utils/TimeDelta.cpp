#include "core/utils/TimeDelta.h"

#include "core/utils/Exceptions.h"
#include "core/utils/Format.h"
#include "core/utils/XmlFields.h"

#include <cmath>

namespace Ostrel::State::Common {
namespace {

using Quarvel::Core::Utils::ArgumentException;
using Quarvel::Core::Utils::OverflowException;

constexpr double MaxMilliseconds = 922'337'203'685'477.0;
const char* const TooLong = "TimeSpan overflowed because the duration is too long.";

// Rounds a number of the given unit to whole milliseconds, halves away from zero.
TimeDelta Interval(double value, double scale) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double ms = value * scale;
    ms += value >= 0 ? 0.5 : -0.5;
    if (ms > MaxMilliseconds || ms < -MaxMilliseconds) throw OverflowException(TooLong);
    return TimeDelta::FromSpan(static_cast<std::int64_t>(ms) * TimeDelta::TicksPerMillisecond);
}

} // namespace

TimeDelta TimeDelta::FromMsLong(std::int64_t ms) {
    // Whole milliseconds need no rounding; rounding the largest span would step past the limit
    // and make a span that was written unreadable.
    if (ms > static_cast<std::int64_t>(MaxMilliseconds) || ms < -static_cast<std::int64_t>(MaxMilliseconds)) throw OverflowException(TooLong);
    return FromSpan(ms * TicksPerMillisecond);
}
TimeDelta TimeDelta::FromSec(float sec) { return Interval(static_cast<double>(sec), 1000.0); }
TimeDelta TimeDelta::FromMin(float min) { return FromSec(min * 60.0f); }
TimeDelta TimeDelta::FromHours(float hours) { return FromSec(hours * 60.0f * 60.0f); }

std::int64_t TimeDelta::MsLong() const {
    double ms = static_cast<double>(Span) * 0.0001;
    if (ms > MaxMilliseconds) ms = MaxMilliseconds;
    if (ms < -MaxMilliseconds) ms = -MaxMilliseconds;
    return static_cast<std::int64_t>(ms);
}

TimeDelta TimeDelta::operator+(TimeDelta other) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(Span, other.Span, &ticks)) throw OverflowException(TooLong);
    return FromSpan(ticks);
}

TimeDelta TimeDelta::operator-(TimeDelta other) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(Span, other.Span, &ticks)) throw OverflowException(TooLong);
    return FromSpan(ticks);
}

TimeDelta TimeDelta::operator*(float factor) const {
    float product = static_cast<float>(MsLong()) * factor;
    if (std::isnan(product) || product > static_cast<float>(MaxMilliseconds) || product < -static_cast<float>(MaxMilliseconds))
        throw OverflowException(TooLong);
    return FromMsLong(static_cast<std::int64_t>(product));
}

std::string TimeDelta::ToString() const { return Quarvel::Core::Utils::Format("({0})", MsLong()); }

std::string TimeDelta::Pretty() const { return Quarvel::Core::Utils::Format("{0:D2}:{1:D2}:{2:D2}", Span / TicksPerHour, Minutes(), Seconds()); }

std::string TimeDelta::PrettyWithDays() const {
    return Quarvel::Core::Utils::Format("{0:D1}:{1:D2}:{2:D2}:{3:D2}", Days(), Hours(), Minutes(), Seconds());
}

std::string TimeDelta::MinutesSeconds() const { return Quarvel::Core::Utils::Format("{0:D2}:{1:D2}", Minutes(), Seconds()); }

std::string TimeDelta::PrettyLocalized(TimeDelta span, const TermTranslator& translate) {
    auto term = [&](std::string_view key) { return translate ? translate(key) : std::string(key); };
    const std::int64_t days = span.Days(), hours = span.Hours(), minutes = span.Minutes();
    if (days > 0) {
        std::string text = std::to_string(days) + term("Timer/D");
        if (hours > 0) {
            text += ' ';
            text += std::to_string(hours);
            text += term("Timer/H");
        }
        return text;
    }
    if (hours > 0) {
        std::string text = std::to_string(hours) + term("Timer/H");
        if (minutes > 0) {
            text += ' ';
            text += std::to_string(minutes);
            text += term("Timer/M");
        }
        return text;
    }
    return std::to_string(minutes) + term("Timer/M");
}

std::string TimeDelta::PrettyLocalizedFromSec(float sec, const TermTranslator& translate) { return PrettyLocalized(FromSec(sec), translate); }

std::string TimeDelta::PrettyLocalizedFromMin(float min, const TermTranslator& translate) { return PrettyLocalized(FromSec(min * 60.0f), translate); }

template <typename Self, typename Fields>
void TimeDelta::Describe(Self& self, Fields& fields) {
    fields.Attr("time", self, Zero());
}
TimeDelta TimeDelta::Load(pugi::xml_node node) { return Ostrel::Utils::XmlUtils::LoadFields(*this, node); }
void TimeDelta::Save(pugi::xml_node elem) const { Ostrel::Utils::XmlUtils::SaveFields(*this, elem); }

} // namespace Ostrel::State::Common
