#pragma once
// How a connection proves an account's secret without sending it: the server gives a random nonce,
// and the client answers with the secret masked by HMAC-SHA256 keyed with the secret's SHA-256 (all the
// server keeps) over the nonce. The server unmasks the answer with the same HMAC and accepts it when
// the SHA-256 of what comes out is the one it keeps. A recorded answer is worth nothing for another
// nonce, and the kept hashes alone answer no challenge.
#include <cstddef>
#include <string>
#include <string_view>

namespace stel::SignInProof {

// Issued secrets are this many bytes (hex digits).
inline constexpr size_t kSecretLength = 32;

// What the server keeps of a secret: its SHA-256, 32 raw bytes.
std::string HashOf(std::string_view secret);
// The answer to nonce for secret, in hex; empty when the secret is not kSecretLength bytes long.
std::string Answer(std::string_view secret, std::string_view nonce);
// Whether answer proves the secret whose kept hash is secretHash, for nonce; in constant time.
bool Proves(std::string_view answer, std::string_view nonce, std::string_view secretHash);

}  // namespace stel::SignInProof
