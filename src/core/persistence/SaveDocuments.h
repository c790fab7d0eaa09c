#pragma once

#include "core/utils/XmlUtils.h"

#include <functional>
#include <string>

namespace Engine {
class IFileWriteSteps;
}

// Whole save documents in the persistent data folder: written by way of a temporary file that
// replaces the save (the previous one kept as the backup), read with the fall-back to the backup.
// None of these throws: failures are logged and reach the caller as false or null.
namespace Ostrel::Utils::XmlUtils {

// Writes the document to name + ".tmp", flushed to disk, which then replaces name; with
// withBackup the replaced file stays as name + ".bac". A null document fails. `steps` replaces
// the disk operations (tests inject faults there).
bool SaveXmlDocument(const pugi::xml_document* xmldoc, const std::string& name, bool withBackup, Engine::IFileWriteSteps* steps = nullptr);

// Asked before the backup is copied over the save; false leaves the save as it is.
using BeforeRestore = std::function<bool()>;

// The parsed save; when it is missing or not well-formed, the backup's document (copied over
// the save unless beforeRestore says no); null when neither can be used.
XmlDocumentPtr LoadXmlDocumentFromSave(const std::string& name, Engine::IFileWriteSteps* steps = nullptr, const BeforeRestore& beforeRestore = {});
// The parsed name + ".bac", copied over name on success; null otherwise.
XmlDocumentPtr LoadXmlDocumentFromBackupSave(const std::string& name, Engine::IFileWriteSteps* steps = nullptr,
                                             const BeforeRestore& beforeRestore = {});
// Copies name + ".bac" over name; a failure is logged.
void RestoreSaveFromBackup(const std::string& name, Engine::IFileWriteSteps* steps = nullptr);

// A built-in text resource ("Configs/Defs") parsed; null when it is missing, empty or not
// well-formed.
XmlDocumentPtr LoadXmlDocumentFromAssets(const std::string& filename);

// The document at an address, downloaded with a blocking GET (certificates verified, https only
// except to this machine, a time-out) and parsed with its comments kept. A download or parse
// failure throws, naming the address (never the secret). The second form sends basic
// authorization.
XmlDocumentPtr LoadXmlDocumentFromUrl(const std::string& url);
XmlDocumentPtr LoadXmlDocumentFromUrl(const std::string& url, const std::string& username, const std::string& secret);

} // namespace Ostrel::Utils::XmlUtils
