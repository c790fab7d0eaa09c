/*
 * Reads sprite descriptions from JSON manifests into a map by name and answers lookups from it.
 * The first Get loads the manifests through LoadAll, which passes each text to AddManifest; names
 * not found get a generated placeholder kept in a second map. Contains looks only at what has been
 * added so far and starts no loading. The shared library is dropped by the application's reset
 * hook, and references from Get end with it.
 */
#include "engine/resources/SpriteLibrary.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/blueprints/FieldText.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace Engine {

namespace {

std::unique_ptr<SpriteLibrary>& Current() {
    static std::unique_ptr<SpriteLibrary> current;
    return current;
}

// A value that is not a string throws a JSON exception, an unknown colour text a runtime_error;
// AddManifest turns both into a ResourceError.
Color ParseColor(const nlohmann::json& value, const std::string& where) {
    const auto text = value.get<std::string>();
    const auto color = FieldText::ParseColor(text);
    if (!color) throw std::runtime_error(where + ": bad colour '" + text + "'");
    return *color;
}

SpriteShape ParseShape(const std::string& text, const std::string& where) {
    static const std::map<std::string, SpriteShape> shapes = {{"rect", SpriteShape::Rect},       {"rounded", SpriteShape::RoundedRect},
                                                              {"circle", SpriteShape::Circle},   {"diamond", SpriteShape::Diamond},
                                                              {"polygon", SpriteShape::Polygon}, {"image", SpriteShape::Image}};
    const auto it = shapes.find(text);
    if (it == shapes.end()) throw std::runtime_error(where + ": unknown shape '" + text + "'");
    return it->second;
}

// Placeholders differ by name, so two missing sprites side by side can be told apart.
Color PlaceholderColor(std::string_view name) {
    const auto hash = std::hash<std::string_view>{}(name);
    // Red and blue fall in 128..255 and green in 64..127, each from its own bits of the hash. A
    // hash of 0x030201 gives red 129, green 66 and blue 131.
    return Color::FromRgba8(static_cast<std::uint8_t>(128 + (hash & 0x7f)), static_cast<std::uint8_t>(64 + (hash >> 8 & 0x3f)),
                            static_cast<std::uint8_t>(128 + (hash >> 16 & 0x7f)));
}

} // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    auto& current = Current();
    if (!current) {
        current = std::make_unique<SpriteLibrary>();
        // Outlives the library, so an instance made after a reset does not register a second hook.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Application::AddResetHook([] { Current().reset(); });
        }
    }
    return *current;
}

// Sprites are stored one by one: when an entry throws, those before it stay in the library.
void SpriteLibrary::AddManifest(std::string_view json, std::string_view origin) {
    const std::string where(origin);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) { // also a number too large to read
        throw ResourceError(where, std::string("malformed JSON: ") + e.what());
    }
    // contains() is false for a root that is not an object, so operator[] runs only on an existing
    // key and inserts nothing.
    if (!root.contains("sprites") || !root["sprites"].is_array()) throw ResourceError(where, "no \"sprites\" list");
    for (const auto& entry : root["sprites"]) {
        Sprite sprite;
        try {
            // Read first because the later messages quote it; if the name itself is missing, the
            // message shows an empty one.
            sprite.Name = entry.at("name").get<std::string>();
            const std::string at = "sprite '" + sprite.Name + "'";
            if (entry.contains("shape")) sprite.Shape = ParseShape(entry["shape"].get<std::string>(), at);
            if (entry.contains("fill")) sprite.Fill = ParseColor(entry["fill"], at);
            if (entry.contains("outline")) sprite.Outline = ParseColor(entry["outline"], at);
            // A missing key keeps the default of the Sprite struct; a value of the wrong type
            // throws.
            sprite.OutlineWidth = entry.value("outlineWidth", sprite.OutlineWidth);
            sprite.CornerRadius = entry.value("cornerRadius", sprite.CornerRadius);
            if (entry.contains("size")) sprite.Size = {entry["size"].at(0).get<float>(), entry["size"].at(1).get<float>()};
            if (entry.contains("border")) {
                // at() throws when fewer than four numbers are given; further ones are ignored.
                for (int i = 0; i < 4; ++i) sprite.Border[i] = entry["border"].at(static_cast<std::size_t>(i)).get<float>();
            }
            if (entry.contains("points")) {
                for (const auto& p : entry["points"]) sprite.Points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
                if (sprite.Shape == SpriteShape::Polygon && sprite.Points.size() < 3) throw std::runtime_error(at + ": a polygon needs three points");
            }
            sprite.ImageFile = entry.value("image", std::string{});
            if (sprite.Shape == SpriteShape::Image && sprite.ImageFile.empty()) throw std::runtime_error(at + ": an image sprite needs \"image\"");
        } catch (const nlohmann::json::exception& e) {
            // JSON exceptions do not derive from runtime_error and do not know the sprite, so they
            // need their own handler that adds its name.
            throw ResourceError(where, "sprite '" + sprite.Name + "': " + e.what());
        } catch (const std::runtime_error& e) {
            throw ResourceError(where, e.what());
        }
        // Kept outside the try block: ResourceError is a runtime_error, so the handler above would
        // wrap it again and name the manifest twice. The map is shared, so a name must be unique
        // across all manifests.
        if (_sprites.contains(sprite.Name)) throw ResourceError(where, "sprite '" + sprite.Name + "' is defined twice");
        _sprites.emplace(sprite.Name, std::move(sprite));
    }
}

void SpriteLibrary::LoadAll() {
    if (_loaded) return;
    // Set before reading, so the folder is walked at most once per library, even when a manifest
    // throws.
    _loaded = true;
    for (const auto& file : Resources::ReadFolder("Sprites", ".json", true)) AddManifest(file.Text, file.ResourcePath);
}

bool SpriteLibrary::Contains(std::string_view name) const { return _sprites.find(name) != _sprites.end(); }

// The reference stays valid while more sprites are added, since map nodes do not move and neither
// map erases entries.
const Sprite& SpriteLibrary::Get(std::string_view name) {
    LoadAll();
    // Real sprites are searched first, so one added later through AddManifest takes over from a
    // placeholder of the same name.
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    if (auto it = _placeholders.find(name); it != _placeholders.end()) return it->second;
    Log::Warning("SpriteLibrary.Get() no sprite '{}', drawing a placeholder", name);
    Sprite placeholder;
    placeholder.Name = std::string(name);
    placeholder.Fill = PlaceholderColor(name);
    placeholder.Outline = Color::Black();
    placeholder.Placeholder = true;
    // Storing it is what limits the warning to once per name: the next Get finds it in the second
    // map.
    return _placeholders.emplace(placeholder.Name, std::move(placeholder)).first->second;
}

} // namespace Engine
