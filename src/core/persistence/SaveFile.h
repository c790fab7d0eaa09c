#pragma once

#include "core/ISaveStorage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class IFileWriteSteps;
}

namespace Quarvel::Core {

// The save file in the persistent data folder: "save.xml", written through "save.xml.tmp" with
// the previous save kept as "save.xml.bac", read with the fall-back to the backup. A save that
// cannot be used is copied aside as "save.xml.unusable-<time>" (and its backup as
// "save.xml.bac.unusable-<time>") before anything replaces it, also when the backup replaces
// it. When such a copy cannot be made, nothing is written for the rest of the run.
class SaveFile final : public ISaveStorage {
public:
    static constexpr const char* FileName = "save.xml";

    explicit SaveFile(std::string name = FileName);

    std::unique_ptr<pugi::xml_document> Read() override;
    bool Write(const pugi::xml_document& document) override;
    // The save, then the temporary file, then the backup; throws on a failure.
    void Delete() override;
    std::filesystem::path Path() const override;
    void KeepUnusable(const std::string& reason) override;
    std::string BlockedReason() const override { return _blocked; }

    // The copies made aside so far (oldest first).
    const std::vector<std::filesystem::path>& KeptAside() const { return _keptAside; }
    // Replaces the disk steps of reads and writes (fault injection); null for the real ones.
    void SetWriteSteps(Engine::IFileWriteSteps* steps) { _steps = steps; }

private:
    bool HasDataFolder() const;
    // Copies a file that holds something aside; false (and the writes blocked) when it cannot.
    bool Keep(const std::filesystem::path& file, const std::string& reason);
    // The broken save, before the good backup is copied over it.
    bool KeepBeforeRestore();
    void Block(const std::string& reason);

    std::string _name;
    Engine::IFileWriteSteps* _steps = nullptr;
    std::vector<std::filesystem::path> _keptAside;
    std::string _blocked;
};

} // namespace Quarvel::Core
