#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The named float properties of a drawing effect that scripts animate (a shader clock, a
// dissolve amount …). A renderer reads them; nothing else is modelled.
class Material {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetFloat(std::string_view property, float value) { _floats.insert_or_assign(std::string(property), value); }
    // 0 for a property never set.
    float GetFloat(std::string_view property) const {
        const auto it = _floats.find(property);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool HasProperty(std::string_view property) const { return _floats.find(property) != _floats.end(); }

private:
    std::string _name;
    std::map<std::string, float, std::less<>> _floats;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
