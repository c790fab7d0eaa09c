#pragma once

#include "core/persistence/UpgradeShopTiers.h"
#include "core/utils/XmlUtils.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Utils {

// What the purchase restoration needs of the store: each product's payouts.
class IProductCatalog {
public:
    struct Payout {
        std::string Data; // the resource name
        double Quantity = 0;
    };
    virtual ~IProductCatalog() = default;
    // Null when the store has no such product.
    virtual const std::vector<Payout>* FindPayouts(const std::string& productId) const = 0;
};

// Brings a save document of an older version to the current one, in memory, before any
// controller reads it. Step i turns version i into version i + 1; a common step runs last.
class StateMigrator {
public:
    // Resource amounts owed to the player for content a step removed; 0 for unknown names.
    class Compensation {
    public:
        std::int32_t Get(const std::string& name) const;
        void Set(const std::string& name, std::int32_t amount) { _amounts[name] = amount; }
        void Add(const std::string& name, std::int32_t amount) { Set(name, Get(name) + amount); }
        const std::map<std::string, std::int32_t>& Amounts() const { return _amounts; }
        bool Empty() const { return _amounts.empty(); }

    private:
        std::map<std::string, std::int32_t> _amounts;
    };

    // What the steps read besides the document.
    struct Context {
        std::string ApplicationVersion;
        // Asked only when an old enough save needs it; none: upgrade tiers stay as saved.
        std::function<std::shared_ptr<const IUpgradeShopTiers>()> UpgradeShop;
        std::shared_ptr<const IProductCatalog> Catalog; // none: nothing is restored
    };

    using StepFunction = std::function<pugi::xml_document&(pugi::xml_document&, Compensation&, const Context&)>;

    struct Migration {
        StepFunction migrator;
        std::optional<std::map<std::string, std::int32_t>> compensation;
        bool restorePurchases = false;
    };

    static const std::vector<Migration>& Migrators();

    // The migrated document, or null when there was none or a step failed (logged). Uses the
    // running build's version and the upgrade shop's configuration asset.
    static Ostrel::Utils::XmlUtils::XmlDocumentPtr Migrate(Ostrel::Utils::XmlUtils::XmlDocumentPtr xmldoc);
    static Ostrel::Utils::XmlUtils::XmlDocumentPtr Migrate(Ostrel::Utils::XmlUtils::XmlDocumentPtr xmldoc, const Context& context);
    static Context DefaultContext();

    // The root's "version" (0 when absent or unreadable); the largest int without a root.
    static std::int32_t GetStateVersion(const pugi::xml_document& xmldoc);
    // The root's "client"; empty without one.
    static std::string GetClientVersion(const pugi::xml_document& xmldoc);

    static pugi::xml_document& Migrator_0_To_1(pugi::xml_document& xmldoc, Compensation& compensation, const Context& context);
    static pugi::xml_document& Migrator_1_To_2(pugi::xml_document& xmldoc, Compensation& compensation, const Context& context);
    static pugi::xml_document& Migrator_2_To_3(pugi::xml_document& xmldoc, Compensation& compensation, const Context& context);
    static pugi::xml_document& Migrator_3_To_4(pugi::xml_document& xmldoc, Compensation& compensation, const Context& context);
    static void CommonMigration(pugi::xml_document& xmldoc, const Compensation& compensation, const Context& context);
    static void RestorePurchases(pugi::xml_document& xmldoc, Compensation& compensation, const Context& context);

    // Two to four dot-separated non-negative integers; nothing otherwise.
    static std::optional<std::vector<std::int64_t>> ParseVersion(const std::string& text);
    // Component by component from the left; an absent component ranks below a present one.
    static int CompareVersions(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b);
};

} // namespace Quarvel::Utils
