/*
 * Implements the C font manager calls on top of FontDatabase, FontActivator and IteratorTable. The
 * iterator state lives in IteratorTable, keyed through the reserved slots of the caller's record.
 * Each next call first checks that the record is live and that the database generation still
 * equals the one stored at create or reset, and only then steps through the database's current
 * ordered list. Other lookups resolve numbers through the database and report unknown fonts and
 * families with kFMInvalidFontErr or kFMInvalidFontFamilyErr. Calls that take a family and a style
 * pick the font through BestInstance.
 */
#include <platform/FontManager.h>

#include <platform/FileSpecs.h>
#include <platform/TextEncodings.h>

#include "FileBytes.h"
#include "FontActivator.h"
#include "FontDatabase.h"
#include "IteratorTable.h"
#include "PascalString.h"
#include "StoredName.h"

#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

using platform::FontDatabase;
using platform::FontEntry;
using platform::IteratorKind;
using platform::IteratorState;
using platform::IteratorTable;

namespace {

FontDatabase& Database()
{
    return FontDatabase::Instance();
}

IteratorTable& Iterators()
{
    return IteratorTable::Instance();
}

bool IsContext(uint32_t options)
{
    return options == kFMLocalActivationContext || options == kFMGlobalActivationContext;
}

bool IsScope(uint32_t options)
{
    return options == kFMDefaultIterationScope || options == kFMGlobalIterationScope;
}

// Needs a container, no filter, and an options value that is one of the two contexts; that options
// value is then passed on as the context.
std::optional<std::string> ContainerPath(const FSSpec* container, const void* filter, uint32_t options)
{
    if (container == nullptr || filter != nullptr || !IsContext(options))
        return std::nullopt;
    return platform::PathFromFSSpec(*container);
}

template <typename Record>
IteratorTable::Record SlotsOf(Record* iterator)
{
    // The record's reserved slots are seen as the 16 words in which IteratorTable keeps its mark,
    // kind and ID.
    return IteratorTable::Record(iterator->reserved);
}

template <typename Record>
OSStatus CreateWalk(IteratorKind kind, const void* filter, uint32_t options, Record* iterator, FMFontFamily family = 0)
{
    if (iterator == nullptr)
        return paramErr;
    *iterator = Record{};
    if (filter != nullptr || !IsScope(options))
        return paramErr;
    Iterators().Open(kind, SlotsOf(iterator), IteratorState{Database().Generation(), 0, family});
    return noErr;
}

template <typename Record>
OSStatus ResetWalk(IteratorKind kind, const void* filter, uint32_t options, Record* iterator, FMFontFamily family = 0)
{
    // Only a live iterator of the same kind can be reset. It keeps its table entry and starts
    // again at position 0 with the current generation, so a walk stopped by
    // kFMIterationScopeModifiedErr can go on after a reset.
    IteratorState* state = iterator == nullptr ? nullptr : Iterators().Find(kind, SlotsOf(iterator));
    if (state == nullptr || filter != nullptr || !IsScope(options))
        return paramErr;
    *state = IteratorState{Database().Generation(), 0, family};
    return noErr;
}

// The state of a walk that may go on; its status otherwise.
template <typename Record>
OSStatus WalkStatus(IteratorKind kind, Record* iterator, const void* output, IteratorState** state)
{
    *state = iterator == nullptr ? nullptr : Iterators().Find(kind, SlotsOf(iterator));
    // A null output is refused before any step, so the position never advances without a value
    // being written.
    if (*state == nullptr || output == nullptr)
        return paramErr;
    // Database().Generation() also notices a replaced fontconfig configuration. After any change,
    // every next call fails without moving the position until the walk is reset.
    return (*state)->generation == Database().Generation() ? noErr : kFMIterationScopeModifiedErr;
}

template <typename Item>
OSStatus Step(IteratorState& state, const std::vector<Item>& items, Item* item)
{
    // Past the end, each further call returns kFMIterationCompleted and the position stays where
    // it is.
    if (state.position >= items.size())
        return kFMIterationCompleted;
    *item = items[state.position++];
    return noErr;
}

template <typename Record>
OSStatus DisposeWalk(IteratorKind kind, Record* iterator)
{
    // Close fails for a record of another kind or one already disposed, which gives paramErr
    // instead of a second release.
    return iterator != nullptr && Iterators().Close(kind, SlotsOf(iterator)) ? noErr : paramErr;
}

OSStatus ContainerOf(const FontEntry* font, FSSpec* container)
{
    if (container == nullptr)
        return paramErr;
    if (font == nullptr)
        return kFMInvalidFontErr;
    // The container is the face's file, so faces with different indexes in one file share a
    // container.
    return platform::FSSpecFromPath(font->listed.face.file, container) ? noErr : kFMFontContainerAccessErr;
}

OSStatus ResourceSize(const std::string& file, ByteCount* actualSize)
{
    std::error_code error;
    const auto length = std::filesystem::file_size(file, error);
    // The size comes from the file system without reading the file; a length that ByteCount cannot
    // hold is refused.
    if (error || length > std::numeric_limits<ByteCount>::max())
        return kFMFontTableAccessErr;
    *actualSize = static_cast<ByteCount>(length);
    return noErr;
}

OSStatus ReadResource(const std::string& file, ByteCount bufferSize, void* buffer, ByteCount* actualSize)
{
    const auto bytes = platform::ReadFileBytes(file);
    if (!bytes || bytes->size() > std::numeric_limits<ByteCount>::max())
        return kFMFontTableAccessErr;
    *actualSize = static_cast<ByteCount>(bytes->size());
    // actualSize is set before this check, so a buffer that is too small still reports the needed
    // size. For example, a 40000-byte file with a 4096-byte buffer gives actualSize 40000,
    // kFMFontTableAccessErr and no copy.
    if (bytes->size() > bufferSize)
        return kFMFontTableAccessErr;
    std::memcpy(buffer, bytes->data(), bytes->size());
    return noErr;
}

template <typename Value>
void Give(Value* out, Value value)
{
    // A null out-pointer means the caller does not want that value.
    if (out != nullptr)
        *out = value;
}

} // namespace

extern "C" {

OSStatus FMActivateFonts(const FSSpec* fontContainer, const void* filter, void*, uint32_t options)
{
    const auto path = ContainerPath(fontContainer, filter, options);
    return path ? platform::FontActivator::Instance().Activate(*path, options) : paramErr;
}

OSStatus FMDeactivateFonts(const FSSpec* fontContainer, const void* filter, void*, uint32_t options)
{
    // Only kFMDefaultOptions passes here, and ContainerPath still requires that same value to be
    // one of the two contexts.
    if (options != kFMDefaultOptions)
        return paramErr;
    const auto path = ContainerPath(fontContainer, filter, options);
    return path ? platform::FontActivator::Instance().Deactivate(*path) : paramErr;
}

uint32_t FMGetGeneration(void)
{
    return Database().Generation();
}

OSStatus FMCreateFontIterator(const void* filter, void*, uint32_t options, FMFontIterator* iterator)
{
    return CreateWalk(IteratorKind::Font, filter, options, iterator);
}

OSStatus FMGetNextFont(FMFontIterator* iterator, FMFont* font)
{
    IteratorState* state = nullptr;
    const OSStatus status = WalkStatus(IteratorKind::Font, iterator, font, &state);
    // WalkStatus found the generation unchanged, so the list that Fonts returns is the set the
    // walk began on, and the position still indexes it.
    return status == noErr ? Step(*state, Database().Fonts(), font) : status;
}

OSStatus FMResetFontIterator(const void* filter, void*, uint32_t options, FMFontIterator* iterator)
{
    return ResetWalk(IteratorKind::Font, filter, options, iterator);
}

OSStatus FMDisposeFontIterator(FMFontIterator* iterator)
{
    return DisposeWalk(IteratorKind::Font, iterator);
}

OSStatus FMCreateFontFamilyIterator(const void* filter, void*, uint32_t options, FMFontFamilyIterator* iterator)
{
    return CreateWalk(IteratorKind::Family, filter, options, iterator);
}

OSStatus FMGetNextFontFamily(FMFontFamilyIterator* iterator, FMFontFamily* fontFamily)
{
    IteratorState* state = nullptr;
    const OSStatus status = WalkStatus(IteratorKind::Family, iterator, fontFamily, &state);
    return status == noErr ? Step(*state, Database().Families(), fontFamily) : status;
}

OSStatus FMResetFontFamilyIterator(const void* filter, void*, uint32_t options, FMFontFamilyIterator* iterator)
{
    return ResetWalk(IteratorKind::Family, filter, options, iterator);
}

OSStatus FMDisposeFontFamilyIterator(FMFontFamilyIterator* iterator)
{
    return DisposeWalk(IteratorKind::Family, iterator);
}

OSStatus FMCreateFontFamilyInstanceIterator(FMFontFamily fontFamily, FMFontFamilyInstanceIterator* iterator)
{
    // An unknown family clears the record and fails before CreateWalk, so the record holds no live
    // iterator. With a null iterator this check is skipped and CreateWalk returns paramErr.
    if (iterator != nullptr && Database().Family(fontFamily) == nullptr) {
        *iterator = FMFontFamilyInstanceIterator{};
        return kFMInvalidFontFamilyErr;
    }
    // The family number is kept in the state, so each next call reads that family's font list.
    return CreateWalk(IteratorKind::FamilyInstance, nullptr, kFMDefaultIterationScope, iterator, fontFamily);
}

OSStatus FMGetNextFontFamilyInstance(FMFontFamilyInstanceIterator* iterator, FMFont* font, FMFontStyle* style,
                                     FMFontSize* size)
{
    IteratorState* state = nullptr;
    FMFont next = 0;
    const OSStatus status = WalkStatus(IteratorKind::FamilyInstance, iterator, &next, &state);
    if (status != noErr)
        return status;
    const platform::FamilyEntry* family = Database().Family(state->family);
    if (family == nullptr)
        return kFMInvalidFontFamilyErr;
    // Steps through the family's fonts in number order.
    if (const OSStatus stepped = Step(*state, family->fonts, &next); stepped != noErr)
        return stepped;
    const FontEntry* entry = Database().Font(next);
    Give(font, next);
    // The style is the one FreeType read from the face, through the cached Facts, not fontconfig's
    // weight.
    Give(style, Database().Facts(*entry).style);
    Give(size, entry->listed.size);
    return noErr;
}

OSStatus FMResetFontFamilyInstanceIterator(FMFontFamily fontFamily, FMFontFamilyInstanceIterator* iterator)
{
    if (Database().Family(fontFamily) == nullptr)
        return kFMInvalidFontFamilyErr;
    return ResetWalk(IteratorKind::FamilyInstance, nullptr, kFMDefaultIterationScope, iterator, fontFamily);
}

OSStatus FMDisposeFontFamilyInstanceIterator(FMFontFamilyInstanceIterator* iterator)
{
    return DisposeWalk(IteratorKind::FamilyInstance, iterator);
}

FMFontFamily FMGetFontFamilyFromName(const unsigned char* name)
{
    if (name == nullptr)
        return 0;
    const std::string bytes = platform::ReadPascalString(name);
    std::vector<std::string> candidates;
    // The Pascal bytes are tried both as Mac Roman converted to UTF-8 and, if they are valid
    // UTF-8, as they are. An ASCII name gives two equal candidates, which is harmless.
    if (auto fromMacRoman = platform::Utf8FromMacRoman(bytes))
        candidates.push_back(std::move(*fromMacRoman));
    if (platform::IsUtf8(bytes))
        candidates.push_back(bytes);
    return Database().FamilyNamed(candidates);
}

OSStatus FMGetFontFamilyName(FMFontFamily fontFamily, unsigned char* name)
{
    const platform::FamilyEntry* family = Database().Family(fontFamily);
    // A null name is refused with paramErr even when the family is unknown as well.
    if (name == nullptr)
        return paramErr;
    if (family == nullptr)
        return kFMInvalidFontFamilyErr;
    // Written as a Pascal string of at most 255 bytes, in the encoding that
    // FMGetFontFamilyTextEncoding reports, because both calls go through StoredNameOf.
    platform::WritePascalString(platform::StoredNameOf(family->name).bytes, name, 255);
    return noErr;
}

OSStatus FMGetFontFamilyTextEncoding(FMFontFamily fontFamily, TextEncoding* textEncoding)
{
    const platform::FamilyEntry* family = Database().Family(fontFamily);
    if (textEncoding == nullptr)
        return paramErr;
    if (family == nullptr)
        return kFMInvalidFontFamilyErr;
    *textEncoding = platform::StoredNameOf(family->name).encoding;
    return noErr;
}

OSStatus FMGetFontFormat(FMFont font, FourCharCode* format)
{
    const FontEntry* entry = Database().Font(font);
    if (format == nullptr)
        return paramErr;
    if (entry == nullptr)
        return kFMInvalidFontErr;
    *format = Database().Facts(*entry).format;
    return noErr;
}

OSStatus FMGetFontContainer(FMFont font, FSSpec* fontContainer)
{
    return ContainerOf(Database().Font(font), fontContainer);
}

OSStatus FMGetFontContainerFromFontFamilyInstance(FMFontFamily fontFamily, FMFontStyle style, FMFontSize size,
                                                  FSSpec* fontContainer)
{
    // The container is the file of the family's font that best fits the style and size; an unknown
    // family gives kFMInvalidFontFamilyErr.
    const FontEntry* entry = Database().BestInstance(fontFamily, style, size);
    return entry == nullptr ? kFMInvalidFontFamilyErr : ContainerOf(entry, fontContainer);
}

OSStatus FMGetFontFamilyInstanceFromFont(FMFont font, FMFontFamily* fontFamily, FMFontStyle* style)
{
    const FontEntry* entry = Database().Font(font);
    if (entry == nullptr)
        return kFMInvalidFontErr;
    Give(fontFamily, entry->family);
    Give(style, Database().Facts(*entry).style);
    return noErr;
}

OSStatus FMGetFontFromFontFamilyInstance(FMFontFamily fontFamily, FMFontStyle style, FMFont* font,
                                         FMFontStyle* intrinsicStyle)
{
    // With size 0, every bitmap font ranks as a size mismatch, so scalable fonts are preferred.
    const FontEntry* entry = Database().BestInstance(fontFamily, style, 0);
    if (entry == nullptr)
        return kFMInvalidFontFamilyErr;
    Give(font, entry->number);
    Give(intrinsicStyle, Database().Facts(*entry).style);
    return noErr;
}

OSStatus FMGetFontGeneration(FMFont font, uint32_t* generation)
{
    const FontEntry* entry = Database().Font(font);
    if (generation == nullptr)
        return paramErr;
    if (entry == nullptr)
        return kFMInvalidFontErr;
    *generation = entry->generation;
    return noErr;
}

OSStatus FMGetFontFamilyGeneration(FMFontFamily fontFamily, uint32_t* generation)
{
    const platform::FamilyEntry* family = Database().Family(fontFamily);
    if (generation == nullptr)
        return paramErr;
    if (family == nullptr)
        return kFMInvalidFontFamilyErr;
    *generation = family->generation;
    return noErr;
}

OSStatus FMGetFontFamilyResource(FMFontFamily fontFamily, FMFontStyle style, FMFontSize size, ByteCount bufferSize,
                                 void* buffer, ByteCount* actualSize)
{
    // The resource is the whole font file of the best-fitting font. A null actualSize is refused
    // before the family is checked.
    const FontEntry* entry = Database().BestInstance(fontFamily, style, size);
    if (actualSize == nullptr)
        return paramErr;
    if (entry == nullptr)
        return kFMInvalidFontFamilyErr;
    const std::string& file = entry->listed.face.file;
    // A zero buffer size or a null buffer asks only for the size; otherwise the whole file is
    // copied.
    return bufferSize == 0 || buffer == nullptr ? ResourceSize(file, actualSize)
                                                : ReadResource(file, bufferSize, buffer, actualSize);
}

} // extern "C"
