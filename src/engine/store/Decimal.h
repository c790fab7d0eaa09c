#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Store {

// A price as the store states it: whole digits and a fixed number of fraction digits, so that
// "4.99" stays 4.99 (no binary rounding) until a caller asks for a float.
class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t units, int scale) : _units(units), _scale(scale) {}

    // "12", "0.99", "-3.5"; at most 9 fraction digits. None for anything else.
    static std::optional<Decimal> Parse(std::string_view text);

    std::int64_t Units() const { return _units; }
    int Scale() const { return _scale; }
    bool IsZero() const { return _units == 0; }
    float ToFloat() const;
    double ToDouble() const;
    // The digits as stated: "0.99", "12".
    std::string ToString() const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Compare(b) == 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return a.Compare(b) < 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return a.Compare(b) > 0; }

private:
    int Compare(const Decimal& other) const;

    std::int64_t _units = 0;
    int _scale = 0;
};

} // namespace Engine::Store
