#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Quarvel::Core {

// Where GameState reads and writes its save document. Failures are logged here and reach the
// caller only as a null document or false.
class ISaveStorage {
public:
    virtual ~ISaveStorage() = default;
    // The saved document, or null when there is none or it cannot be read.
    virtual std::unique_ptr<pugi::xml_document> Read() = 0;
    virtual bool Write(const pugi::xml_document& document) = 0;
    // Deletes the save and its companion files.
    virtual void Delete() = 0;
    virtual std::filesystem::path Path() const = 0;
    // The save exists but what it holds could not be used: keeps a copy of it (and of its
    // backup) under a name no later write uses, before the next write replaces it.
    virtual void KeepUnusable(const std::string& /*reason*/) {}
    // Not empty when a save exists that could neither be used nor kept aside: writing would
    // destroy it, so nothing is written for the rest of the run. Says why.
    virtual std::string BlockedReason() const { return {}; }
};

} // namespace Quarvel::Core
