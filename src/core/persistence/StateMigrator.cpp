/*
 * Upgrades a save document in place, one version at a time. The index of a step in the table
 * doubles as the version it starts from, so the saved version decides where the run begins. Steps
 * share a compensation record, which collects owed resources until the common step writes them
 * into the document and stamps the new version. Any standard exception on the way ends in null, so
 * a half-migrated document is not handed out.
 */
#include "core/persistence/StateMigrator.h"

#include "core/Configs.h"
#include "core/persistence/ClientVersion.h"
#include "core/persistence/ProgressState.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Quarvel::Utils {

namespace X = Ostrel::Utils::XmlUtils;
using Quarvel::Core::State::Progress::LevelProgressState;
using Quarvel::Core::State::Progress::Location;
using Quarvel::Core::State::Progress::Region;
using Quarvel::State::Common::LevelId;

namespace {

// Without a root this is a null node, which pugixml lets callers query like an empty one.
pugi::xml_node Root(pugi::xml_document& xmldoc) { return X::SelectSingleNode(xmldoc, "root"); }

// The first child `name` whose "id" is exactly `id`.
pugi::xml_node FirstChildWithId(pugi::xml_node parent, const char* name, const char* id) {
    pugi::xml_node found;
    // The callback cannot end the walk, so `!found` is what keeps a later duplicate from replacing
    // the first match.
    X::ForEachChild(parent, name, [&](pugi::xml_node child) {
        if (!found && std::string_view(child.attribute("id").value()) == id) found = child;
    });
    return found;
}

// Later duplicates of the same id stay in the document.
void RemoveFirstChildWithId(pugi::xml_node parent, const char* name, const char* id) {
    if (pugi::xml_node child = FirstChildWithId(parent, name, id)) parent.remove_child(child);
}

void RenameFirstChildId(pugi::xml_node parent, const char* name, const char* from, const char* to) {
    if (pugi::xml_node child = FirstChildWithId(parent, name, from)) child.attribute("id").set_value(to);
}

// Digits with an optional sign and surrounding white space, within 32 bits.
std::optional<std::int32_t> ParsePlainInt(std::string_view text) {
    // isspace is undefined for negative char values, hence the cast to unsigned char.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Refuses blank text and a sign with no digits after it.
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps a long run of digits from overflowing the 64-bit value.
        // The extra 1 lets 2147483648 through because it is valid with a minus sign; the range
        // test after the loop refuses it without one.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Changes an existing attribute only: on a missing one pugixml's set_value does nothing.
void SetIntAttr(pugi::xml_node node, const char* name, std::int32_t value) { node.attribute(name).set_value(X::ToAttrText(value).c_str()); }

} // namespace

// Uses find instead of operator[], so that asking for a name does not create an entry and make
// Empty() false.
std::int32_t StateMigrator::Compensation::Get(const std::string& name) const {
    const auto found = _amounts.find(name);
    return found == _amounts.end() ? 0 : found->second;
}

const std::vector<StateMigrator::Migration>& StateMigrator::Migrators() {
    // Built on the first call. New steps go at the end: inserting one earlier would shift the
    // version that each later step stands for.
    static const std::vector<Migration> table = {
        {&Migrator_0_To_1, std::nullopt, false},
        {&Migrator_1_To_2, std::nullopt, false},
        {&Migrator_2_To_3, std::nullopt, false},
        {&Migrator_3_To_4, std::nullopt, false},
    };
    return table;
}

StateMigrator::Context StateMigrator::DefaultContext() {
    Context context;
    context.ApplicationVersion = Core::ClientVersion();
    // Wrapped in a lambda so that the asset is loaded only if a step asks for it. Catalog stays
    // null here, which makes RestorePurchases return at once.
    context.UpgradeShop = [] { return std::shared_ptr<const IUpgradeShopTiers>(UpgradeShopAssetTiers::Load()); };
    return context;
}

X::XmlDocumentPtr StateMigrator::Migrate(X::XmlDocumentPtr xmldoc) { return Migrate(std::move(xmldoc), DefaultContext()); }

X::XmlDocumentPtr StateMigrator::Migrate(X::XmlDocumentPtr xmldoc, const Context& context) {
    const auto& migrators = Migrators();
    // A mismatch is only logged; the migration still runs with the table as it is.
    if (migrators.size() != static_cast<std::size_t>(Core::Configs::StateVersion))
        Engine::Log::Warning("StateMigrator. The number of migrators does not match current StateVersion.");
    if (!xmldoc) return nullptr;
    try {
        // Without a root the version is the largest int, so the loop skips every step and the
        // document comes back unchanged.
        const std::int32_t version = GetStateVersion(*xmldoc);
        Compensation compensation;
        pugi::xml_document* document = xmldoc.get();
        for (std::size_t i = 0; i < migrators.size(); ++i) {
            // A save of version 2 skips indexes 0 and 1, then runs Migrator_2_To_3 and
            // Migrator_3_To_4. The cast gives a signed comparison, so a negative version runs all
            // steps instead of turning into a huge unsigned number.
            if (static_cast<std::int64_t>(i) < version) continue;
            const Migration& step = migrators[i];
            document = &step.migrator(*document, compensation, context);
            if (step.restorePurchases) RestorePurchases(*document, compensation, context);
            // A step's fixed amounts are added to what its purchases gave, not put in their place.
            if (step.compensation) {
                for (const auto& [name, amount] : *step.compensation) compensation.Add(name, amount);
            }
        }
        // Runs for a save that is already current too, as the version test covers only the
        // numbered steps.
        CommonMigration(*document, compensation, context);
        // xmldoc owns the document that is returned, so changes made in another one would be lost;
        // the exception turns that into a failed migration.
        if (document != xmldoc.get()) throw std::logic_error("a migration step returned another document");
        return xmldoc;
    } catch (const std::exception& e) {
        Engine::Log::Error("StateMigrator.SafeMigrate() mirgation error: {0}", e.what());
        Engine::Log::Error(e.what());
        // The caller gave up ownership, so the partly changed document is destroyed with the
        // parameter.
        return nullptr;
    }
}

std::int32_t StateMigrator::GetStateVersion(const pugi::xml_document& xmldoc) {
    const pugi::xml_node root = X::SelectSingleNode(xmldoc, "root");
    if (!root) return std::numeric_limits<std::int32_t>::max();
    return X::GetAttrValue<std::int32_t>(root, "version", 0);
}

std::string StateMigrator::GetClientVersion(const pugi::xml_document& xmldoc) {
    const pugi::xml_node root = X::SelectSingleNode(xmldoc, "root");
    return root ? std::string(root.attribute("client").value()) : std::string();
}

pugi::xml_document& StateMigrator::Migrator_0_To_1(pugi::xml_document& xmldoc, Compensation&, const Context&) {
    RemoveFirstChildWithId(X::SelectSingleNode(Root(xmldoc), "upgrades"), "upgrade", "FoodPackaging");
    return xmldoc;
}

pugi::xml_document& StateMigrator::Migrator_1_To_2(pugi::xml_document& xmldoc, Compensation&, const Context& context) {
    const pugi::xml_node root = Root(xmldoc);

    if (const pugi::xml_node upgrades = X::SelectSingleNode(root, "upgrades")) {
        // Asked only once the save is known to hold upgrades. Both a missing function and a failed
        // load end as null, and then the rest of the step still runs.
        const auto shop = context.UpgradeShop ? context.UpgradeShop() : nullptr;
        if (!shop) {
            Engine::Log::Warning("StateMigrator.Migrator_1_To_2() no upgrade shop: the saved upgrade tiers are kept as they are");
        } else {
            X::ForEachChild(upgrades, "upgrade", [&](pugi::xml_node upgrade) {
                const pugi::xml_attribute id = upgrade.attribute("id");
                if (!id) return;
                const auto tiers = shop->TiersCount(id.value());
                // An upgrade the shop does not know is left as saved.
                if (!tiers) return;
                // Tiers count from zero. With 3 tiers the top is 2: a saved tier of 5 becomes 2, a
                // shownTier of 4 becomes 2, and a delta_time present becomes "0" because no
                // further tier is left.
                const std::int32_t top = *tiers - 1;
                std::int32_t tier = 0;
                const bool tierRead = X::TryGetAttrValue(upgrade, "tier", tier);
                if (tierRead && tier > top) SetIntAttr(upgrade, "tier", top);
                std::int32_t shownTier = 0;
                if (X::TryGetAttrValue(upgrade, "shownTier", shownTier) && shownTier > top) SetIntAttr(upgrade, "shownTier", top);
                // `tier` still holds the value from before the clamp, which passes this test just
                // as an exact top tier does.
                if (tier >= top && upgrade.attribute("delta_time")) upgrade.attribute("delta_time").set_value("0");
            });
        }
    }

    if (const pugi::xml_node boosters = X::SelectSingleNode(root, "boosters")) RenameFirstChildId(boosters, "booster", "Dessert", "Sale");

    if (const pugi::xml_node tutorials = X::SelectSingleNode(root, "tutorials")) {
        // Same rename as for the booster above, so that both lists go on using one id.
        RenameFirstChildId(tutorials, "tutorial", "Dessert", "Sale");
        for (const char* id : {"FoodPackingUpgrade", "RefuelLevel", "HotdogAfterLevel"}) RemoveFirstChildWithId(tutorials, "tutorial", id);
    }
    return xmldoc;
}

// Turns flat progress, a single level index with attempt counts, into a level record with one
// region and one location, both named "0". An active_level_index of "7" becomes LevelId(0, 0, 7)
// in the record, the region and the location alike.
pugi::xml_document& StateMigrator::Migrator_2_To_3(pugi::xml_document& xmldoc, Compensation&, const Context&) {
    const pugi::xml_node progress = X::SelectSingleNode(Root(xmldoc), "progress");
    if (!progress) return xmldoc;
    const auto index = ParsePlainInt(progress.attribute("active_level_index").value());
    // Without a readable index there is no level to build from, so the progress stays in its old
    // form.
    if (!progress.attribute("active_level_index") || !index) return xmldoc;

    const LevelId level(0, 0, *index);
    Location location;
    location.Name = "0";
    location.LevelId = level;
    X::ForEachChild(progress, "attempts_count", [&](pugi::xml_node child) {
        const auto number = ParsePlainInt(child.attribute("id").value());
        if (!child.attribute("id") || !number) return;
        // The id is written back from the parsed number, so " +5" and "5" lead to the same key.
        location.AttemptsCount.Set(X::ToAttrText(*number), X::GetAttrValue<std::int32_t>(child, "value", 0));
    });
    Region region;
    region.Name = "0";
    region.CurrentLevel = level;
    region.Locations.push_back(std::move(location));
    LevelProgressState record;
    record.SetLevelId(level);
    record.Regions.push_back(std::move(region));
    record.Save(progress);
    return xmldoc;
}

// Merges several regions into the first one while keeping the highest level reached. Regions at
// levels 4, 9 and 2 leave one region, and the record's level becomes LevelId(0, 0, 9).
pugi::xml_document& StateMigrator::Migrator_3_To_4(pugi::xml_document& xmldoc, Compensation&, const Context&) {
    pugi::xml_node progress = X::SelectSingleNode(Root(xmldoc), "progress");
    if (!progress) return xmldoc;
    LevelProgressState record;
    record.Load(progress);
    // With one region or none there is nothing to merge, and the node is not rewritten.
    if (record.Regions.size() < 2) return xmldoc;

    std::int32_t top = std::numeric_limits<std::int32_t>::min();
    // Must come before the resize, which discards the other regions and their levels.
    for (const Region& region : record.Regions) top = std::max(top, region.CurrentLevel.Level);
    record.Regions.resize(1);
    record.SetLevelId(LevelId(0, 0, top));
    // A first region without locations has nothing to carry the level.
    if (!record.Regions.front().Locations.empty()) record.Regions.front().Locations.front().LevelId = record.GetLevelId();

    // The node is emptied only after Load has read it; otherwise entries of the dropped regions
    // could remain beside the new record.
    progress.remove_attributes();
    progress.remove_children();
    record.Save(progress);
    return xmldoc;
}

void StateMigrator::CommonMigration(pugi::xml_document& xmldoc, const Compensation& compensation, const Context& context) {
    pugi::xml_node root = Root(xmldoc);

    const auto running = ParseVersion(context.ApplicationVersion);
    const pugi::xml_attribute client = root.attribute("client");
    const auto saved = client ? ParseVersion(client.value()) : std::nullopt;
    // Both versions must parse and the running one must be strictly newer: 1.10.0 over a saved
    // 1.9.3 sets the flag, an equal version does not.
    if (running && saved && CompareVersions(*running, *saved) > 0) {
        if (pugi::xml_node analytics = X::SelectSingleNode(root, "analytics")) X::SetAttrText(analytics, "disabled_user_flow_analytics", "True");
    }

    // The root test matters because the missing "compensations" node is appended to it.
    if (!compensation.Empty() && root) {
        pugi::xml_node compensations = X::SelectSingleNode(root, "compensations");
        if (!compensations) compensations = root.append_child("compensations");
        X::SetAttrText(compensations, "active", "True");
        for (const auto& owed : compensation.Amounts()) {
            const std::string& name = owed.first;
            const std::int32_t amount = owed.second;
            pugi::xml_node entry;
            X::ForEachChild(compensations, "compensation", [&](pugi::xml_node child) {
                // An entry already saved under this name is reused, so that an amount still
                // waiting there is counted in: 40 saved and 25 owed make a total of 65.
                if (!entry && name == child.attribute("name").value()) entry = child;
            });
            if (!entry) entry = compensations.append_child("compensation");
            X::SetAttrText(entry, "name", name);
            // Added in 64 bits so that the sum cannot wrap before it is clamped: 2147483600 plus
            // 100 gives 2147483647.
            const std::int64_t total = std::int64_t{X::GetAttrValue<std::int32_t>(entry, "value", 0)} + amount;
            X::AddAttrValue(entry, "value",
                            static_cast<std::int32_t>(
                                std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
        }
    }

    // The table's size is the version reached, 4 with the present four steps. An absent attribute
    // is not created.
    if (pugi::xml_attribute version = root.attribute("version"))
        version.set_value(X::ToAttrText(static_cast<std::int32_t>(Migrators().size())).c_str());
}

// Adds to the compensation what purchases were not yet compensated for. With a count of 5, 2
// compensated and a payout of 1.5, 3 units are owed at 2 each, which makes 6. Without a catalogue
// or a "purchases" node nothing changes.
void StateMigrator::RestorePurchases(pugi::xml_document& xmldoc, Compensation& compensation, const Context& context) {
    const pugi::xml_node purchases = X::SelectSingleNode(Root(xmldoc), "purchases");
    if (!purchases || !context.Catalog) return;
    X::ForEachChild(purchases, "purchase", [&](pugi::xml_node purchase) {
        const std::string name = X::GetAttrValue(purchase, "name", "");
        // Held in 64 bits so that subtracting a negative `compensated` cannot overflow.
        const std::int64_t count = X::GetAttrValue<std::int32_t>(purchase, "count", 0);
        std::int32_t compensated = 0;
        const bool compensatedRead = X::TryGetAttrValue(purchase, "compensated", compensated);
        const auto* payouts = context.Catalog->FindPayouts(name);
        const std::int64_t owed = count - compensated;
        if (!payouts || owed <= 0) return;
        for (const auto& payout : *payouts) {
            // Each unit is rounded up before multiplying, so 3 units of 1.5 give 6, not 5. Working
            // in double leaves room for large products until the clamp brings them back to 32
            // bits.
            const double amount = static_cast<double>(owed) * std::ceil(payout.Quantity);
            const double total = static_cast<double>(compensation.Get(payout.Data)) + amount;
            compensation.Set(payout.Data, static_cast<std::int32_t>(std::clamp(total, double(std::numeric_limits<std::int32_t>::min()),
                                                                               double(std::numeric_limits<std::int32_t>::max()))));
        }
        // Marks these units as settled, so that a second pass finds nothing owed for them.
        if (compensatedRead) SetIntAttr(purchase, "compensated", static_cast<std::int32_t>(count));
    });
}

std::optional<std::vector<std::int64_t>> StateMigrator::ParseVersion(const std::string& text) {
    std::vector<std::int64_t> parts;
    std::string_view rest = text;
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        // Nine digits at most keep stoll from throwing. The test for an empty part refuses "",
        // "1..2" and a trailing dot as in "1.2.".
        if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        parts.push_back(std::stoll(std::string(part)));
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    // "7" is refused for having a single part, "1.2.3.4.5" for having five.
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

// Compares numbers, not text, so 1.9 ranks below 1.10; 2.0 ranks below 2.0.0 because the shorter
// one runs out first.
int StateMigrator::CompareVersions(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size()) return -1;
        if (i >= b.size()) return 1;
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

} // namespace Quarvel::Utils
