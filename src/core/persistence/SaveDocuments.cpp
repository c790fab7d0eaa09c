/*
 * Stores XML documents by name, optionally with a ".bac" copy, and loads them from the save, that
 * copy, the assets or a URL. Loading a save tries the main file and then the copy, and a copy that
 * parses can be written back over the main file. Failures to read or write a save are logged and
 * come back as false or a null document, whereas the URL loaders throw.
 */
#include "core/persistence/SaveDocuments.h"

#include "core/utils/LangUtils.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/net/BlockingGet.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Ostrel::Utils::XmlUtils {

namespace {

// The suffix joins the name before the path is made: "progress" with ".bac" asks for the path of
// "progress.bac".
std::filesystem::path WithSuffix(const std::string& name, const char* suffix) { return XmlDocumentPathFromName(name + suffix); }

} // namespace

bool SaveXmlDocument(const pugi::xml_document* xmldoc, const std::string& name, bool withBackup, Engine::IFileWriteSteps* steps) {
    try {
        if (!xmldoc) throw std::invalid_argument("Value cannot be null. (Parameter 'xmldoc')");
        const auto target = XmlDocumentPathFromName(name);
        // A bare file name has an empty parent path, which names no directory to create.
        if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path());
        Engine::ReplaceOptions options;
        // The backup loader looks for this same suffix, so the two must change together.
        options.BackupSuffix = withBackup ? ".bac" : "";
        options.Steps = steps;
        const auto result = Engine::FileSystem::ReplaceAtomically(target, XmlDocumentToString(*xmldoc), options);
        // Thrown so that a failed replace takes the same log and false result as the other errors.
        if (!result) throw std::runtime_error(result.Error);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("SaveXmlDocument exception: Name (" + name + "), Exception (" + e.what() + ")");
        return false;
    }
}

XmlDocumentPtr LoadXmlDocumentFromSave(const std::string& name, Engine::IFileWriteSteps* steps, const BeforeRestore& beforeRestore) {
    const auto read = Engine::FileSystem::ReadAll(XmlDocumentPathFromName(name), steps);
    if (!read) {
        Engine::Log::Warning("LoadXmlDocumentFromSave backup file used: Name (" + name + "), Exception (" + read.Error + ")");
        return LoadXmlDocumentFromBackupSave(name, steps, beforeRestore);
    }
    // A file that reads but does not parse gives null here and falls through to the copy, just
    // like one that cannot be read.
    if (auto document = LoadXmlDocumentFromText(read.Bytes)) return document;
    Engine::Log::Info("LoadXmlDocumentFromSave backup file used: Name (" + name + ")");
    return LoadXmlDocumentFromBackupSave(name, steps, beforeRestore);
}

XmlDocumentPtr LoadXmlDocumentFromBackupSave(const std::string& name, Engine::IFileWriteSteps* steps, const BeforeRestore& beforeRestore) {
    const auto read = Engine::FileSystem::ReadAll(WithSuffix(name, ".bac"), steps);
    if (!read) {
        Engine::Log::Warning("LoadXmlDocumentFromBackupSave exception: Name (" + name + "), Exception (" + read.Error + ")");
        return nullptr;
    }
    auto document = LoadXmlDocumentFromText(read.Bytes);
    // The callback is asked only once the copy has parsed. When it returns false the main file
    // stays as it is, but the document is still returned; with no callback the restore goes ahead.
    // A failed restore is only logged and does not lose the loaded document.
    if (document && (!beforeRestore || beforeRestore())) RestoreSaveFromBackup(name, steps);
    return document;
}

void RestoreSaveFromBackup(const std::string& name, Engine::IFileWriteSteps* steps) {
    try {
        // The copy's raw bytes are read again instead of writing out the parsed document, so the
        // restored save matches the copy byte for byte.
        const auto read = Engine::FileSystem::ReadAll(WithSuffix(name, ".bac"), steps);
        if (!read) throw std::runtime_error(read.Error);
        // Through the atomic replace: a crash while restoring leaves the broken save or the copy.
        Engine::ReplaceOptions options;
        options.Steps = steps;
        const auto result = Engine::FileSystem::ReplaceAtomically(XmlDocumentPathFromName(name), read.Bytes, options);
        if (!result) throw std::runtime_error(result.Error);
    } catch (const std::exception& e) {
        Engine::Log::Error("RestoreSaveFromBackup exception: Name (" + name + "), Exception (" + e.what() + ")");
    }
}

XmlDocumentPtr LoadXmlDocumentFromAssets(const std::string& filename) {
    const auto text = Engine::Resources::LoadText(filename);
    // A missing asset and an empty one both give null.
    if (!text || text->empty()) return nullptr;
    return LoadXmlDocumentFromText(*text);
}

namespace {

// Blocks until the answer arrives, and throws on a failed request or malformed XML, so a returned
// document is never null.
XmlDocumentPtr Download(const std::string& url, const Engine::Net::BlockingGetOptions& options) {
    const auto answer = Engine::Net::BlockingGet(url, options);
    if (!answer) throw std::runtime_error("LoadXmlDocumentFromUrl(" + url + ") failed: " + answer.Error);
    auto document = std::make_unique<pugi::xml_document>();
    // The default options drop comments, so they are asked for explicitly. load_buffer works on
    // its own copy of the data, which lets the document outlive the answer.
    const auto parsed = document->load_buffer(answer.Body.data(), answer.Body.size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed) throw std::runtime_error("LoadXmlDocumentFromUrl(" + url + ") is not well-formed XML: " + parsed.description());
    return document;
}

} // namespace

XmlDocumentPtr LoadXmlDocumentFromUrl(const std::string& url) { return Download(url, {}); }

XmlDocumentPtr LoadXmlDocumentFromUrl(const std::string& url, const std::string& username, const std::string& secret) {
    Engine::Net::BlockingGetOptions options;
    // Basic authentication joins name and password with a colon before encoding; the first colon
    // ends the name, so a username must not contain one.
    options.Headers.emplace_back("Authorization", "Basic " + Ostrel::Utils::LangUtils::StringToBase64(username + ":" + secret));
    return Download(url, options);
}

} // namespace Ostrel::Utils::XmlUtils
