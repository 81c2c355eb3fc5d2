/*
 * Turns font data into host values. It builds strings from raw bytes, Pascal strings or a
 * four-character code. It also creates new FontKWX, FontFamilyKWX and FontFamilyFontIteratorKWX
 * objects whose instance data is filled from a Font Manager handle or iterator record. Each helper
 * returns null when the input is empty, when the family's low part is zero, or when the host call
 * gives nothing.
 */
#include "SharedRoutines.h"

#include "HostCallbacks.h"
#include "InstanceData.h"

namespace kwx {

namespace {

bool IsWideUnicode(uint32_t encoding)
{
    return encoding == RB_ENCODING_UTF16 || encoding == RB_ENCODING_UTF32;
}

} // namespace

RbHostString* HostStringFromBytes(const void* bytes, uint32_t count, uint32_t encoding)
{
    // Null bytes or a zero count give null instead of an empty host string, and the host is never
    // called.
    if (bytes == nullptr || count == 0)
        return nullptr;
    RbHostString* string = BuildString(bytes, count);
    if (string == nullptr)
        return nullptr;
    SetStringEncoding(string, encoding);
    // UTF-16 and UTF-32 text is converted to UTF-8. The original string is unlocked and the
    // converted one returned, which is null if conversion failed or the host lacks it.
    if (!IsWideUnicode(encoding))
        return string;
    RbHostString* converted = ConvertString(string, RB_ENCODING_UTF8);
    UnlockString(string);
    return converted;
}

RbHostString* HostStringFromPascal(const unsigned char* text, uint32_t encoding)
{
    // text[0] is the length byte. For bytes {2,'A','b'} this passes the 2 bytes from text+1, and a
    // zero length yields null.
    return HostStringFromBytes(text + 1, text[0], encoding);
}

RbHostString* FormatCodeString(FourCharCode code)
{
    // Bytes are taken high byte first, so code 0x41424344 gives 41 42 43 44. If any byte is 0x80
    // or above, the whole code is tagged Mac Roman instead of ASCII.
    const unsigned char bytes[4] = {static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
                                    static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
    bool ascii = true;
    for (const unsigned char byte : bytes)
        ascii = ascii && byte < 0x80;
    return HostStringFromBytes(bytes, sizeof bytes, ascii ? RB_ENCODING_ASCII : RB_ENCODING_MAC_ROMAN);
}

const unsigned char* PascalTextOf(const RbHostString* string)
{
    static const unsigned char empty[1] = {0};
    // A null string or a zero text word gives a one-byte, zero-length Pascal string, so callers
    // can always read text[0].
    if (string == nullptr || string->text == 0)
        return empty;
    return reinterpret_cast<const unsigned char*>(string->text);
}

RbHostObject* FontFromHandle(FMFont font)
{
    RbHostObject* object = NewInstance("FontKWX");
    if (object != nullptr)
        InstanceDataOf<FontData>(object).font = font;
    return object;
}

RbHostObject* FontFamilyFromHandle(int32_t family)
{
    // A family whose Low16 is 0 gives null before any host object is created.
    if (Low16(family) == 0)
        return nullptr;
    RbHostObject* object = NewInstance("FontFamilyKWX");
    if (object != nullptr)
        InstanceDataOf<FontFamilyData>(object).family = Low16(family);
    return object;
}

RbHostObject* FamilyFontIteratorFromRecord(const FMFontFamilyInstanceIterator& record, FMFontFamily family)
{
    RbHostObject* object = NewInstance("FontFamilyFontIteratorKWX");
    if (object != nullptr)
        InstanceDataOf<FamilyFontIteratorData>(object) = FamilyFontIteratorData{record, family, true};
    return object;
}

} // namespace kwx
