#pragma once

#include "core/persistence/ExceptionLog.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataBase.h"
#include "core/persistence/PersistentDataFileName.h"
#include "core/persistence/PersistentDataSaver.h"
#include "events/EventManager.h"
#include "events/StateEvents.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Quarvel::Core {

// The owner of one record kept in a data file: read from the file at the first use of Data,
// migrated by version, written back when asked. Used on the main thread only; a save
// serialises the record at the call, so workers never touch it.
template <typename T>
class PersistentDataProvider {
    static_assert(std::is_base_of_v<PersistentDataBase, T> && std::is_default_constructible_v<T>,
                  "a data-file record derives from PersistentDataBase and is default-constructible");

public:
    PersistentDataProvider(const DataSaverFactory& saverFactory, VersionMigrators<T> migrators, const IMigratorFactory& migratorFactory,
                           PersistentDataFileName fileName)
        : _migrator(migratorFactory.Create<T>(std::move(migrators))), _saver(saverFactory.Create(fileName)), _data(std::make_shared<T>()) {
        Ostrel::Events::EventManager::Subscribe<Events::ResetProgress>(this, &PersistentDataProvider::OnResetProgressEvent);
    }
    // The bus holds a plain pointer to this provider, so the subscription ends with it.
    virtual ~PersistentDataProvider() { Unsubscribe(); }
    PersistentDataProvider(const PersistentDataProvider&) = delete;
    PersistentDataProvider& operator=(const PersistentDataProvider&) = delete;

    // The record, loaded on the first read; callers change it in place and then ask for a save.
    T& Data() {
        if (!_dataLoaded) LoadPersistedData();
        return *_data;
    }
    bool DataLoaded() const { return _dataLoaded; }

    // Applies the file's content to the record, migrates it and writes it again when its version
    // changed. A migration step that throws leaves this call with DataLoaded false.
    void LoadPersistedData() {
        auto data = _data;
        auto call = std::make_shared<LoadCall>();
        std::weak_ptr<void> alive = _alive;
        _saver->OverwriteByPersisted(data, [this, call, alive, data](std::exception_ptr) {
            if (!call->Returned) {
                call->Applied = true;
                return;
            }
            // The file was busy: its content arrived later, so the rest of the load runs now.
            if (alive.expired() || data != _data) return;
            try {
                FinishLoad();
            } catch (...) {
                _dataLoaded = false;
                LogException("PersistentDataProvider.LoadPersistedData()", std::current_exception());
            }
        });
        call->Returned = true;
        if (call->Applied) {
            FinishLoad();
        } else {
            _dataLoaded = true; // the file stayed busy beyond the wait: the content follows when it is free
        }
    }

    // Writes the record as it is now; never fails (a failure is logged).
    void SaveDataAsync() {
        try {
            _saver->SaveAsync(*_data, [](std::exception_ptr error) {
                if (error) LogException("PersistentDataProvider.SaveDataAsync()", error);
            });
        } catch (...) {
            LogException("PersistentDataProvider.SaveDataAsync()", std::current_exception());
        }
    }

    // The same write, done inside the call when the file is free.
    void SaveData() {
        try {
            _saver->Save(*_data);
        } catch (...) {
            LogException("PersistentDataProvider.SaveData()", std::current_exception());
        }
    }

    // The handler of the progress reset: a fresh record, written at once.
    void OnResetProgress() {
        _data = std::make_shared<T>();
        SaveData();
    }

    void OnResetProgressEvent(const Events::ResetProgress&) { OnResetProgress(); }

    virtual void Dispose() {
        _disposed = true;
        Unsubscribe();
    }
    bool IsDisposed() const { return _disposed; }

    const std::string& SavePath() const { return _saver->SavePath(); }

protected:
    // Replaces the record without loading or saving.
    void SetData(std::shared_ptr<T> data) { _data = std::move(data); }

private:
    struct LoadCall {
        bool Returned = false;
        bool Applied = false;
    };

    void Unsubscribe() { Ostrel::Events::EventManager::Unsubscribe<Events::ResetProgress>(this, &PersistentDataProvider::OnResetProgressEvent); }

    void FinishLoad() {
        if (_migrator->MigrateIfNeeded(*_data)) SaveDataAsync();
        _dataLoaded = true;
    }

    std::unique_ptr<IMigrator<T>> _migrator;
    std::unique_ptr<PersistentDataSaver> _saver;
    std::shared_ptr<T> _data;
    bool _dataLoaded = false;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Quarvel::Core
