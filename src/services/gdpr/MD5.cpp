/*
 * Hashes text through OpenSSL's one-shot digest call and spells the result in hexadecimal; if the
 * call fails, the result is an empty string.
 */
#include "services/gdpr/MD5.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace com::brasmo::utils {

std::string MD5::Md5Sum(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: byte 0xAF becomes "af".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

} // namespace com::brasmo::utils
