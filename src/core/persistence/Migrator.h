#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Quarvel::Core {

// One migration step of a record type: changes a record of FromVersion into one of ToVersion.
template <typename T>
class IConcreteVersionMigrator {
public:
    virtual ~IConcreteVersionMigrator() = default;
    virtual int FromVersion() const = 0;
    virtual int ToVersion() const = 0;
    virtual void Migrate(T& data) = 0;
};

template <typename T>
using VersionMigrators = std::vector<std::shared_ptr<IConcreteVersionMigrator<T>>>;

template <typename T>
class IMigrator {
public:
    virtual ~IMigrator() = default;
    // True when the record must be written again.
    virtual bool MigrateIfNeeded(T& data) = 0;
};

// The probe of the search for a step: only its FromVersion means anything.
template <typename T>
class VersionMigratorSearchTemplate final : public IConcreteVersionMigrator<T> {
public:
    int FromVersion() const override { return _fromVersion; }
    void SetFromVersion(int fromVersion) { _fromVersion = fromVersion; }
    int ToVersion() const override { return 0; }
    void Migrate(T&) override { throw std::logic_error("The method or operation is not implemented."); }

private:
    int _fromVersion = 0;
};

// Brings a record from its stored version towards the current one through the chain of steps
// that starts at the stored version. The stored version itself changes only when the record is
// next written.
template <typename T>
class Migrator final : public IMigrator<T> {
public:
    // Orders steps by FromVersion; a missing step sorts before a present one.
    struct ConcreteMigratorComparer {
        int Compare(const IConcreteVersionMigrator<T>* x, const IConcreteVersionMigrator<T>* y) const {
            if (x == y) return 0;
            if (!x) return -1;
            if (!y) return 1;
            return x->FromVersion() < y->FromVersion() ? -1 : (x->FromVersion() > y->FromVersion() ? 1 : 0);
        }
        bool operator()(const std::shared_ptr<IConcreteVersionMigrator<T>>& x, const std::shared_ptr<IConcreteVersionMigrator<T>>& y) const {
            return Compare(x.get(), y.get()) < 0;
        }
    };

    explicit Migrator(VersionMigrators<T> versionMigrators) : _versionMigrators(std::move(versionMigrators)) {
        std::sort(_versionMigrators.begin(), _versionMigrators.end(), MigratorsComparer);
    }

    bool MigrateIfNeeded(T& data) override {
        const int stored = data.PersistVersion;
        const int current = data.Version();
        _searchTemplate.SetFromVersion(stored);
        const auto found = std::lower_bound(_versionMigrators.begin(), _versionMigrators.end(), &_searchTemplate,
                                            [](const std::shared_ptr<IConcreteVersionMigrator<T>>& step, const IConcreteVersionMigrator<T>* probe) {
                                                return MigratorsComparer.Compare(step.get(), probe) < 0;
                                            });
        if (found == _versionMigrators.end() || !*found || (*found)->FromVersion() != stored) return stored != current;

        int version = stored;
        bool changed = false;
        for (auto it = found; it != _versionMigrators.end(); ++it) {
            if (!*it || (*it)->FromVersion() != version) continue;
            (*it)->Migrate(data);
            version = (*it)->ToVersion();
            changed = true;
        }
        return changed || stored != current;
    }

private:
    static constexpr ConcreteMigratorComparer MigratorsComparer{};

    VersionMigrators<T> _versionMigrators;
    VersionMigratorSearchTemplate<T> _searchTemplate;
};

// Builds the migrator of a record type. Creation is a template, so the factory cannot be a
// virtual interface; IMigratorFactory names the contract that providers take.
class IMigratorFactory {
public:
    virtual ~IMigratorFactory() = default;
    template <typename T>
    std::unique_ptr<IMigrator<T>> Create(VersionMigrators<T> concreteVersionMigrators) const {
        return std::make_unique<Migrator<T>>(std::move(concreteVersionMigrators));
    }
};

class MigratorFactory final : public IMigratorFactory {};

} // namespace Quarvel::Core
