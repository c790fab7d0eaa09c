#pragma once

#include <string>

namespace Engine {

// A JSON document as text. A stray byte of invalid UTF-8 in one of its texts (a store id, a
// name) is written as U+FFFD instead of failing the write, so one bad value never keeps a file
// from reaching the disk.
template <typename Json>
std::string JsonText(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
