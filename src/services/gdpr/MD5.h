#pragma once

#include <string>
#include <string_view>

namespace com::brasmo::utils {

class MD5 {
public:
    // The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
};

} // namespace com::brasmo::utils
