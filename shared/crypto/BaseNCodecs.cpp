/*
 * Converts between bytes and text in base 16, 32, 64 and 85, for narrow and for UTF-16 characters.
 * The first three share one set of templates driven by constant codec descriptions, whose tables
 * are filled at compile time; base 85 has its own functions, because its digits do not fall on bit
 * boundaries. Text and bytes go through a group at a time, and the whole-buffer functions add up
 * what the group functions produce. Callers own the buffers and size them with the DecodedSize and
 * EncodedSize functions, as the conversions are given no output capacity. No state is kept between
 * calls.
 */
#include "BaseNCodecs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace BaseNCodecsInternal {

// Lies above every digit value and above the padding value (at most 64), so a single "less than
// alphabetSize" test rejects unknown characters and padding together.
constexpr unsigned char invalid = 255;

// One RFC 4648 encoding: groups of bytes become groups of digits of bitsPerDigit bits, most significant first.
struct Rfc4648
{
    // groupBytes * 8 must equal groupChars * bitsPerDigit, for instance 5 * 8 = 8 * 5 in base 32,
    // and the product must fit the 64-bit accumulator that holds one group.
    int groupBytes;
    int groupChars;
    int bitsPerDigit;
    // The longest run of padding characters that validate() accepts at the end of the text.
    int maxPadding;
    const char *alphabet;
    int alphabetSize;
    // Affects decoding alone: encoding takes its digits straight from the alphabet, so it writes
    // upper case.
    bool caseInsensitive;
    char padding; // 0: none; decodes to alphabetSize
    // Data bytes of a last group by the number of digits before its first padding character.
    std::array<int, 8> bytesBeforePadding;
    // Maps an ASCII code to its digit value, to alphabetSize for the padding character, or to
    // invalid. It is derived from the fields above by makeCodec() and must agree with them.
    std::array<unsigned char, 128> table;
};

// Builds the decoding table from the alphabet, so the two directions cannot drift apart. The
// alphabet has to be ASCII, since its characters index a table of 128 entries.
constexpr Rfc4648 makeCodec(int groupBytes, int groupChars, int bits, int maxPadding, const char *alphabet, int size,
    bool caseInsensitive, char padding, std::array<int, 8> bytesBeforePadding)
{
    Rfc4648 codec { groupBytes, groupChars, bits, maxPadding, alphabet, size, caseInsensitive, padding,
        bytesBeforePadding, {} };
    // Comes before the alphabet is entered: a zero left in the table would read as the first
    // digit.
    for (auto &entry : codec.table)
        entry = invalid;
    for (int i = 0; i < size; ++i) {
        const char c = alphabet[i];
        codec.table[size_t(c)] = static_cast<unsigned char>(i);
        // Gives the lower-case letter the same value, so that in base 16 both "A" and "a" decode
        // to 10.
        if (caseInsensitive && c >= 'A' && c <= 'Z')
            codec.table[size_t(c - 'A' + 'a')] = static_cast<unsigned char>(i);
    }
    // One past the last digit, for example 64 in base 64, which keeps padding distinct from digits
    // and from invalid. Without a padding character no entry gets this value.
    if (padding)
        codec.table[size_t(padding)] = static_cast<unsigned char>(size);
    return codec;
}

// With no padding character, no group is ever short, so the byte counts at the end are not read.
constexpr Rfc4648 base16 = makeCodec(1, 2, 4, 0, "0123456789ABCDEF", 16, true, 0, { 0, 0, 0, 0, 0, 0, 0, 0 });
constexpr Rfc4648 base32
    = makeCodec(5, 8, 5, 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", 32, true, '=', { 0, 0, 1, 2, 2, 3, 4, 4 });
// Two digits before the padding carry 12 bits and so one whole byte; three carry 18 bits and so
// two.
constexpr Rfc4648 base64 = makeCodec(3, 4, 6, 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", 64,
    false, '=', { 0, 0, 1, 2, 0, 0, 0, 0 });

// Looks up one character of either width. The conversion to the unsigned type of the same width
// comes first, because a plain char may be signed and a negative value must not become an index.
// The range check precedes the lookup without narrowing: U+0141 cut to eight bits would pass for
// "A".
template<typename Char> unsigned char digitOf(const Rfc4648 &codec, Char c)
{
    const auto unit = static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c));
    return unit < 128 ? codec.table[unit] : invalid;
}

// Returns 0 for acceptable text, -1 for null text or a length that is negative or not a whole
// number of groups, and -2 for a wrong character or misplaced padding. Empty text that is not null
// gives 0.
template<typename Char> int validate(const Rfc4648 &codec, const Char *text, int length)
{
    if (!text || length < 0 || length % codec.groupChars != 0)
        return -1;
    int i = 0;
    while (i < length && digitOf(codec, text[i]) < codec.alphabetSize)
        ++i;
    // Everything from the first non-digit on has to be padding. In base 64, "A===" leaves a tail
    // of 3, more than the 2 allowed, and is refused here.
    if (length - i > codec.maxPadding)
        return -2;
    for (; i < length; ++i) {
        if (!codec.padding || text[i] != Char(codec.padding))
            return -2;
    }
    return 0;
}

// Room for whole groups, without subtracting padding: 8 base 64 characters give 6 even if the last
// group holds one byte. The decoder needs this much, because it writes full groups.
int decodedSize(const Rfc4648 &codec, int length)
{
    if (length < 0 || length % codec.groupChars != 0)
        return 0;
    return length / codec.groupChars * codec.groupBytes;
}

// Stores the low bytes of value, most significant first, and drops whatever lies above them.
void writeBigEndian(unsigned char *out, std::uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(value & 0xff);
        value >>= 8;
    }
}

// Decodes one group; *dataBytes receives the data bytes it holds, or -1 when padding is not allowed where it stands.
template<typename Char>
bool decodeGroup(const Rfc4648 &codec, unsigned char *out, const Char *group, bool paddingAllowed, int *dataBytes)
{
    std::uint64_t value = 0;
    int firstPadding = -1;
    for (int i = 0; i < codec.groupChars; ++i) {
        const unsigned char digit = digitOf(codec, group[i]);
        if (digit == invalid)
            return false;
        if (digit == codec.alphabetSize) {
            // A single digit holds fewer than eight bits in the codecs that pad, so padding cannot
            // start before the third character.
            if (i < 2 || !paddingAllowed)
                return false;
            if (firstPadding < 0)
                firstPadding = i;
        } else if (firstPadding >= 0) {
            return false; // data after padding
        }
        // Padding counts as the value after the last digit, as the format of the group defines.
        value = (value << codec.bitsPerDigit) | digit;
    }
    // Writes the full group even when padded, so the bytes past *dataBytes are leftovers, not
    // zeros. Padding is one bit wider than a digit and sets the lowest bit of the digit before it.
    // In base 64, "QQ==" becomes 0x411040: one data byte, 0x41, followed by 0x10 and 0x40, which
    // do not count.
    writeBigEndian(out, value, codec.groupBytes);
    *dataBytes = firstPadding < 0 ? codec.groupBytes : codec.bytesBeforePadding[size_t(firstPadding)];
    return true;
}

// Returns the number of data bytes, or 0 on failure, which looks the same as empty input. Groups
// decoded before the failing one have already been written to out.
template<typename Char> int decode(const Rfc4648 &codec, unsigned char *out, const Char *text, int length)
{
    if (!out || !text || length <= 0 || length % codec.groupChars != 0)
        return 0;
    const int groups = length / codec.groupChars;
    int count = 0;
    for (int g = 0; g < groups; ++g) {
        int dataBytes = 0;
        // Padding may stand in the last group alone, so "QQ==QQ==" fails at its first group.
        if (!decodeGroup(codec, out + g * codec.groupBytes, text + g * codec.groupChars, g == groups - 1, &dataBytes))
            return 0;
        count += dataBytes;
    }
    return count;
}

// Decodes one group on its own and accepts padding in it. The result is the full group size
// whatever the padding, so the number of data bytes cannot be read from it.
template<typename Char> int decodeSingleGroup(const Rfc4648 &codec, unsigned char *out, const Char *group)
{
    int dataBytes = 0;
    if (!out || !group || !decodeGroup(codec, out, group, true, &dataBytes))
        return 0;
    return codec.groupBytes;
}

// Rounds up to whole groups and adds one for the terminating zero. In base 64, 4 bytes need (4 +
// 2) / 3 = 2 groups, so 2 * 4 + 1 = 9 characters; 0 bytes still need 1.
int encodedSize(const Rfc4648 &codec, int byteCount)
{
    if (byteCount < 0)
        return 0;
    return (byteCount + codec.groupBytes - 1) / codec.groupBytes * codec.groupChars + 1;
}

// Encodes byteCount bytes (at most one group); a short group is zero-extended and completed with padding.
template<typename Char> int encodeGroup(const Rfc4648 &codec, Char *out, const unsigned char *bytes, int byteCount)
{
    std::uint64_t value = 0;
    for (int i = 0; i < codec.groupBytes; ++i)
        value = (value << 8) | (i < byteCount ? bytes[i] : 0);
    // Rounds up, so that a partly filled digit is written too: one byte in base 64 gives (8 + 5) /
    // 6 = 2 digits, and the other two places become padding.
    const int digits = (byteCount * 8 + codec.bitsPerDigit - 1) / codec.bitsPerDigit;
    for (int i = 0; i < codec.groupChars; ++i) {
        const int shift = (codec.groupChars - 1 - i) * codec.bitsPerDigit;
        const auto digit = static_cast<int>((value >> shift) & ((1u << codec.bitsPerDigit) - 1));
        out[i] = i < digits ? Char(codec.alphabet[digit]) : Char(codec.padding);
    }
    return codec.groupChars;
}

// The result leaves out the terminating zero, which is written even for zero bytes. When an
// argument is refused, out stays untouched.
template<typename Char> int encode(const Rfc4648 &codec, Char *out, const unsigned char *bytes, int byteCount)
{
    if (!out || !bytes || byteCount < 0)
        return 0;
    int written = 0;
    for (int offset = 0; offset < byteCount; offset += codec.groupBytes)
        written += encodeGroup(codec, out + written, bytes + offset, std::min(codec.groupBytes, byteCount - offset));
    out[written] = Char(0);
    return written;
}

// Base85: groups of four bytes as five base-85 digits "!" to "u", "z" for a group of four zero bytes.
constexpr char firstDigit = '!';
// The range from "!" (33) to "u" (117) holds exactly 85 characters. "z" lies outside it and so
// cannot be mistaken for a digit.
constexpr char lastDigit = 'u';

template<typename Char> bool isBase85Digit(Char c)
{
    return c >= Char(firstDigit) && c <= Char(lastDigit);
}

// Uses the same result codes as validate(), but any length from 0 up is accepted, as the last
// group may be short.
template<typename Char> int validate85(const Char *text, int length)
{
    if (!text || length < 0)
        return -1;
    for (int i = 0; i < length;) {
        // "z" is recognised only where a group starts; inside a group the digit test below refuses
        // it.
        if (text[i] == Char('z')) {
            ++i;
            continue;
        }
        const int end = i + 5 < length ? i + 5 : length;
        for (; i < end; ++i) {
            if (!isBase85Digit(text[i]))
                return -2;
        }
    }
    return 0;
}

// Decodes characters 1 to 5 of a group (a short group is completed with "u"); writes characters - 1 bytes
// (4 for a full group). False for an invalid digit.
template<typename Char> bool decodeGroup85(unsigned char *out, const Char *group, int characters)
{
    // Five digits can reach 85^5 - 1 = 4437053124, which is beyond 32 bits, hence the wider type.
    std::uint64_t value = 0;
    for (int i = 0; i < 5; ++i) {
        // Filling up with the highest digit makes up for the digits the encoder cut off. The byte
        // 0x41 is encoded as "5l"; completed with "u" it gives 1090685999, whose top byte is 0x41
        // again, whereas completing it with "!" would give 1090071875 and a top byte of 0x40.
        const Char c = i < characters ? group[i] : Char(lastDigit);
        if (!isBase85Digit(c))
            return false;
        value = value * 85 + std::uint64_t(c - Char(firstDigit));
    }
    unsigned char bytes[4];
    writeBigEndian(bytes, value & 0xffffffffu, 4);
    // Goes through a local array because a short group must not write past its own bytes in out.
    for (int i = 0; i < (characters == 5 ? 4 : characters - 1); ++i)
        out[i] = bytes[i];
    return true;
}

// Returns the bytes written, or 0 on failure, with earlier groups already in out. For example,
// "z5l" gives four zero bytes and then 0x41, 5 in all.
template<typename Char> int decode85(unsigned char *out, const Char *text, int length)
{
    if (!out || !text || length <= 0)
        return 0;
    int written = 0;
    for (int i = 0; i < length;) {
        if (text[i] == Char('z')) {
            for (int j = 0; j < 4; ++j)
                out[written++] = 0;
            ++i;
            continue;
        }
        const int characters = length - i < 5 ? length - i : 5;
        // A lone last character is refused, because a group yields one byte fewer than it has
        // characters.
        if (characters == 1 || !decodeGroup85(out + written, text + i, characters))
            return 0;
        written += characters == 5 ? 4 : characters - 1;
        i += characters;
    }
    return written;
}

// Encodes byteCount bytes (1 to 4): a full group of zeros is "z", a short group gives byteCount + 1 digits.
template<typename Char> int encodeGroup85(Char *out, const unsigned char *bytes, int byteCount)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | (i < byteCount ? bytes[i] : 0);
    // The short form is for full groups. Two zero bytes become "!!!" instead, as "z" would decode
    // to four bytes.
    if (byteCount == 4 && value == 0) {
        out[0] = Char('z');
        return 1;
    }
    Char digits[5];
    // The remainders come out least significant first, so the array is filled from its end. All
    // five digits are worked out even for a short group, which then keeps the leading ones.
    for (int i = 4; i >= 0; --i) {
        digits[i] = Char(firstDigit + value % 85);
        value /= 85;
    }
    const int count = byteCount == 4 ? 5 : byteCount + 1;
    for (int i = 0; i < count; ++i)
        out[i] = digits[i];
    return count;
}

// Writes the terminating zero after the last group and leaves it out of the result, as encode()
// does.
template<typename Char> int encode85(Char *out, const unsigned char *bytes, int byteCount)
{
    if (!out || !bytes || byteCount < 0)
        return 0;
    int written = 0;
    for (int offset = 0; offset < byteCount; offset += 4)
        written += encodeGroup85(out + written, bytes + offset, byteCount - offset < 4 ? byteCount - offset : 4);
    out[written] = Char(0);
    return written;
}

// Takes a full group or "z", never a short group. For "z" one character is read, otherwise up to
// five, but the result is 4 in both cases, so a caller stepping through text has to look at the
// first character itself.
template<typename Char> int decodeSingleGroup85(unsigned char *out, const Char *group)
{
    if (!out || !group)
        return 0;
    if (group[0] == Char('z')) {
        for (int i = 0; i < 4; ++i)
            out[i] = 0;
        return 4;
    }
    return decodeGroup85(out, group, 5) ? 4 : 0;
}

} // namespace BaseNCodecsInternal

// Defines the public functions of one codec in both character widths. N is pasted into the
// function names and into the name of the codec constant, so a constant base##N must exist in the
// namespace above. The EncodeGroup functions read a full group of bytes and add no terminating
// zero.
#define VRAX_DEFINE_RFC4648_CODEC(N)                                                                                   \
    int base##N##Validate(const char *text, int length)                                                                \
    {                                                                                                                  \
        return BaseNCodecsInternal::validate(BaseNCodecsInternal::base##N, text, length);                              \
    }                                                                                                                  \
    int base##N##Validate(const char16_t *text, int length)                                                            \
    {                                                                                                                  \
        return BaseNCodecsInternal::validate(BaseNCodecsInternal::base##N, text, length);                              \
    }                                                                                                                  \
    int base##N##DecodedSize(int length)                                                                               \
    {                                                                                                                  \
        return BaseNCodecsInternal::decodedSize(BaseNCodecsInternal::base##N, length);                                 \
    }                                                                                                                  \
    int base##N##Decode(unsigned char *out, const char *text, int length)                                              \
    {                                                                                                                  \
        return BaseNCodecsInternal::decode(BaseNCodecsInternal::base##N, out, text, length);                           \
    }                                                                                                                  \
    int base##N##Decode(unsigned char *out, const char16_t *text, int length)                                          \
    {                                                                                                                  \
        return BaseNCodecsInternal::decode(BaseNCodecsInternal::base##N, out, text, length);                           \
    }                                                                                                                  \
    int base##N##DecodeGroup(unsigned char *out, const char *group)                                                    \
    {                                                                                                                  \
        return BaseNCodecsInternal::decodeSingleGroup(BaseNCodecsInternal::base##N, out, group);                       \
    }                                                                                                                  \
    int base##N##DecodeGroup(unsigned char *out, const char16_t *group)                                                \
    {                                                                                                                  \
        return BaseNCodecsInternal::decodeSingleGroup(BaseNCodecsInternal::base##N, out, group);                       \
    }                                                                                                                  \
    int base##N##EncodedSize(int byteCount)                                                                            \
    {                                                                                                                  \
        return BaseNCodecsInternal::encodedSize(BaseNCodecsInternal::base##N, byteCount);                              \
    }                                                                                                                  \
    int base##N##Encode(char *out, const unsigned char *bytes, int byteCount)                                          \
    {                                                                                                                  \
        return BaseNCodecsInternal::encode(BaseNCodecsInternal::base##N, out, bytes, byteCount);                       \
    }                                                                                                                  \
    int base##N##Encode(char16_t *out, const unsigned char *bytes, int byteCount)                                      \
    {                                                                                                                  \
        return BaseNCodecsInternal::encode(BaseNCodecsInternal::base##N, out, bytes, byteCount);                       \
    }                                                                                                                  \
    int base##N##EncodeGroup(char *out, const unsigned char *bytes)                                                    \
    {                                                                                                                  \
        return out && bytes ? BaseNCodecsInternal::encodeGroup(                                                        \
                   BaseNCodecsInternal::base##N, out, bytes, BaseNCodecsInternal::base##N.groupBytes)                  \
                            : 0;                                                                                       \
    }                                                                                                                  \
    int base##N##EncodeGroup(char16_t *out, const unsigned char *bytes)                                                \
    {                                                                                                                  \
        return out && bytes ? BaseNCodecsInternal::encodeGroup(                                                        \
                   BaseNCodecsInternal::base##N, out, bytes, BaseNCodecsInternal::base##N.groupBytes)                  \
                            : 0;                                                                                       \
    }

// No semicolon follows, since each line expands to complete function definitions.
VRAX_DEFINE_RFC4648_CODEC(16)
VRAX_DEFINE_RFC4648_CODEC(32)
VRAX_DEFINE_RFC4648_CODEC(64)

#undef VRAX_DEFINE_RFC4648_CODEC

int base85Validate(const char *text, int length)
{
    return BaseNCodecsInternal::validate85(text, length);
}

int base85Validate(const char16_t *text, int length)
{
    return BaseNCodecsInternal::validate85(text, length);
}

int base85DecodedSize(int length)
{
    // Every character may be a "z" that stands for four bytes.
    return length > 0 ? 4 * length : 0;
}

int base85Decode(unsigned char *out, const char *text, int length)
{
    return BaseNCodecsInternal::decode85(out, text, length);
}

int base85Decode(unsigned char *out, const char16_t *text, int length)
{
    return BaseNCodecsInternal::decode85(out, text, length);
}

int base85DecodeGroup(unsigned char *out, const char *group)
{
    return BaseNCodecsInternal::decodeSingleGroup85(out, group);
}

int base85DecodeGroup(unsigned char *out, const char16_t *group)
{
    return BaseNCodecsInternal::decodeSingleGroup85(out, group);
}

// An upper bound that treats each started group as five digits, plus the terminating zero: 5 bytes
// give 2 * 5 + 1 = 11, though at most 5 + 2 + 1 = 8 are used.
int base85EncodedSize(int byteCount)
{
    return byteCount >= 0 ? (byteCount + 3) / 4 * 5 + 1 : 0;
}

int base85Encode(char *out, const unsigned char *bytes, int byteCount)
{
    return BaseNCodecsInternal::encode85(out, bytes, byteCount);
}

int base85Encode(char16_t *out, const unsigned char *bytes, int byteCount)
{
    return BaseNCodecsInternal::encode85(out, bytes, byteCount);
}

// Reads exactly four bytes and writes one character ("z") or five, without a terminating zero; the
// result tells which, and 0 means a null argument.
int base85EncodeGroup(char *out, const unsigned char *bytes)
{
    return out && bytes ? BaseNCodecsInternal::encodeGroup85(out, bytes, 4) : 0;
}

int base85EncodeGroup(char16_t *out, const unsigned char *bytes)
{
    return out && bytes ? BaseNCodecsInternal::encodeGroup85(out, bytes, 4) : 0;
}
