/*
 * Lets a client show that it knows a secret to a side that stores only the secret's SHA-256 hash.
 * Answer XORs the secret with a mask, an HMAC of the nonce keyed by that hash, and sends it as
 * hex. Proves builds the same mask from the stored hash, recovers the secret and hashes it again
 * to compare.
 */
#include "services/net/SignInProof.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <optional>

namespace stel::SignInProof {
namespace {

constexpr size_t kDigestBytes = 32;
using Digest = std::array<unsigned char, kDigestBytes>;
static_assert(kSecretLength == kDigestBytes, "the mask covers the secret exactly");

Digest Mask(std::string_view secretHash, std::string_view nonce) {
    Digest mask{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), secretHash.data(), static_cast<int>(secretHash.size()),
         reinterpret_cast<const unsigned char*>(nonce.data()), nonce.size(), mask.data(), &size);
    return mask;
}

// Two lower-case digits per byte, high half first.
std::string Hex(const Digest& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes)
        hex += {kHex[b >> 4], kHex[b & 15]};
    return hex;
}

std::optional<Digest> FromHex(std::string_view hex) {
    // Exactly 64 digits are accepted, so the loop below cannot read past the end.
    if (hex.size() != 2 * kDigestBytes) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Digest bytes{};
    for (size_t i = 0; i < kDigestBytes; ++i) {
        int high = nibble(hex[2 * i]), low = nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return bytes;
}

}  // namespace

std::string HashOf(std::string_view secret) {
    Digest digest{};
    unsigned int size = 0;
    EVP_Digest(secret.data(), secret.size(), digest.data(), &size, EVP_sha256(), nullptr);
    // The raw 32 bytes, not hex; Mask and Proves take the hash in this form.
    return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::string Answer(std::string_view secret, std::string_view nonce) {
    // The empty result can never pass Proves, which needs 64 digits.
    if (secret.size() != kSecretLength) return {};
    Digest answer = Mask(HashOf(secret), nonce);
    for (size_t i = 0; i < kSecretLength; ++i)
        answer[i] ^= static_cast<unsigned char>(secret[i]);
    return Hex(answer);
}

bool Proves(std::string_view answer, std::string_view nonce, std::string_view secretHash) {
    std::optional<Digest> masked = FromHex(answer);
    // The length check also keeps the comparison below within secretHash.
    if (!masked || secretHash.size() != kDigestBytes || nonce.empty()) return false;
    const Digest mask = Mask(secretHash, nonce);
    std::string secret(kSecretLength, '\0');
    // XOR undoes itself: secret byte 0x41 under mask byte 0x0f travels as 0x4e, and 0x4e ^ 0x0f is
    // 0x41 again.
    for (size_t i = 0; i < kSecretLength; ++i)
        secret[i] = static_cast<char>((*masked)[i] ^ mask[i]);
    const std::string hash = HashOf(secret);
    // Takes the same time wherever the first difference lies.
    return CRYPTO_memcmp(hash.data(), secretHash.data(), kDigestBytes) == 0;
}

}  // namespace stel::SignInProof
