#pragma once

// Base16, base32 and base64 of RFC 4648 (standard alphabets) and an Ascii85 base85 with the "z" shortcut, over
// buffers the caller owns and sizes with the size functions. Text comes narrow (8-bit) or wide (16-bit units, the
// storage of QString). No line breaks, no whitespace, nothing logged: failures are return values (validation -1 or
// -2, 0 from decoders, group operations and the strict decoded sizes). Encoders end their output with a NUL that
// their count leaves out.

#define VRAX_DECLARE_BASEN_CODEC(N)                                                                                    \
    int base##N##Validate(const char *text, int length);                                                               \
    int base##N##Validate(const char16_t *text, int length);                                                           \
    int base##N##DecodedSize(int length);                                                                              \
    int base##N##Decode(unsigned char *out, const char *text, int length);                                             \
    int base##N##Decode(unsigned char *out, const char16_t *text, int length);                                         \
    int base##N##DecodeGroup(unsigned char *out, const char *group);                                                   \
    int base##N##DecodeGroup(unsigned char *out, const char16_t *group);                                               \
    int base##N##EncodedSize(int byteCount);                                                                           \
    int base##N##Encode(char *out, const unsigned char *bytes, int byteCount);                                         \
    int base##N##Encode(char16_t *out, const unsigned char *bytes, int byteCount);                                     \
    int base##N##EncodeGroup(char *out, const unsigned char *bytes);                                                   \
    int base##N##EncodeGroup(char16_t *out, const unsigned char *bytes);

VRAX_DECLARE_BASEN_CODEC(16)
VRAX_DECLARE_BASEN_CODEC(32)
VRAX_DECLARE_BASEN_CODEC(64)
VRAX_DECLARE_BASEN_CODEC(85)

#undef VRAX_DECLARE_BASEN_CODEC
