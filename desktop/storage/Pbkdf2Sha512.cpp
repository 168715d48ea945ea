#include "Pbkdf2Sha512.h"

#include <QtEndian>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/sha.h>

// The low-level digest calls are deprecated in OpenSSL 3 but kept there, with the compression of one block
// (SHA512_Transform) that runs the same assembly as every other SHA-512 of the library.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {
constexpr int stateWords = 8;
static_assert(sizeof(SHA512_CTX::h) == SHA512_DIGEST_LENGTH, "the state is the digest");

// The hash states after the HMAC key's inner and outer pads, which every hash of the derivation starts from.
struct PaddedKey
{
    explicit PaddedKey(const QByteArray &password)
    {
        unsigned char key[SHA512_CBLOCK] = {};
        if (password.size() > SHA512_CBLOCK)
            SHA512(reinterpret_cast<const unsigned char *>(password.constData()), size_t(password.size()), key);
        else
            std::memcpy(key, password.constData(), size_t(password.size()));
        startWithPad(inner, key, 0x36);
        startWithPad(outer, key, 0x5c);
        OPENSSL_cleanse(key, sizeof key);
    }
    ~PaddedKey()
    {
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
    }
    PaddedKey(const PaddedKey &) = delete;
    PaddedKey &operator=(const PaddedKey &) = delete;

    static void startWithPad(SHA512_CTX &state, const unsigned char *key, unsigned char byte)
    {
        unsigned char pad[SHA512_CBLOCK];
        for (int i = 0; i < SHA512_CBLOCK; ++i)
            pad[i] = key[i] ^ byte;
        SHA512_Init(&state);
        SHA512_Update(&state, pad, SHA512_CBLOCK);
        OPENSSL_cleanse(pad, sizeof pad);
    }

    SHA512_CTX inner;
    SHA512_CTX outer;
};

// The first round's HMAC, of the salt and the block number, of any length.
void firstRound(const PaddedKey &key, const QByteArray &salt, unsigned char digest[SHA512_DIGEST_LENGTH])
{
    static const unsigned char firstBlockNumber[4] = { 0, 0, 0, 1 };
    SHA512_CTX state = key.inner;
    SHA512_Update(&state, salt.constData(), size_t(salt.size()));
    SHA512_Update(&state, firstBlockNumber, sizeof firstBlockNumber);
    SHA512_Final(digest, &state);
    state = key.outer;
    SHA512_Update(&state, digest, SHA512_DIGEST_LENGTH);
    SHA512_Final(digest, &state);
    OPENSSL_cleanse(&state, sizeof state);
}

// The later rounds' message block: the digest of the round before, then SHA-512's padding of a message of one
// digest after the pad's block, which stays as it is from round to round.
void padDigestBlock(unsigned char block[SHA512_CBLOCK])
{
    std::memset(block + SHA512_DIGEST_LENGTH, 0, SHA512_CBLOCK - SHA512_DIGEST_LENGTH);
    block[SHA512_DIGEST_LENGTH] = 0x80;
    qToBigEndian<quint16>((SHA512_CBLOCK + SHA512_DIGEST_LENGTH) * 8, block + SHA512_CBLOCK - 2);
}

// The compression of the message block from the start state, whose digest replaces the block's message. The digest
// is written with the whole state's conversion at once, which the less optimised test build keeps a tight loop of
// byte swaps: word by word, the conversions cost a tenth of the derivation there.
void compressInto(SHA512_CTX &state, const SHA512_CTX &start, unsigned char block[SHA512_CBLOCK])
{
    std::memcpy(state.h, start.h, sizeof state.h);
    SHA512_Transform(&state, block);
    qToBigEndian<quint64>(state.h, stateWords, block);
}
} // namespace

QByteArray Pbkdf2Sha512::derive(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength)
{
    if (keyLength < 1 || keyLength > maxKeyLength || iterations < 1)
        return {};
    const PaddedKey key(password);
    unsigned char block[SHA512_CBLOCK];
    firstRound(key, salt, block);
    padDigestBlock(block);
    // The sum of the rounds' digests, kept as the state's words, which the compression leaves in the state.
    quint64 sum[stateWords];
    qFromBigEndian<quint64>(block, stateWords, sum);
    SHA512_CTX state;
    SHA512_Init(&state);
    for (int round = 1; round < iterations; ++round) {
        compressInto(state, key.inner, block);
        compressInto(state, key.outer, block);
        for (int i = 0; i < stateWords; ++i)
            sum[i] ^= state.h[i];
    }
    qToBigEndian<quint64>(sum, stateWords, block);
    const QByteArray derived(reinterpret_cast<const char *>(block), keyLength);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(sum, sizeof sum);
    OPENSSL_cleanse(&state, sizeof state);
    return derived;
}

#pragma GCC diagnostic pop
