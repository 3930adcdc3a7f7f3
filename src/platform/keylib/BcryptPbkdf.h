#pragma once

#include <cstddef>
#include <cstdint>

namespace sarvix {

// The bcrypt-based key derivation of openssh-key-v1 files: SHA-512 of the
// password and salt fed into a Blowfish key schedule, with the output
// interleaved across blocks. False for a zero-length password, salt or key,
// a key over 1024 bytes, or zero rounds.
bool bcryptPbkdf(const uint8_t* pass, size_t passLen, const uint8_t* salt, size_t saltLen, uint8_t* key,
                 size_t keyLen, unsigned rounds);

} // namespace sarvix
