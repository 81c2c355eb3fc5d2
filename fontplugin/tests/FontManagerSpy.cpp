/*
 * Stands in for some Font Manager functions in the test process. Each C function here carries the
 * platform's name, so a call bound to these definitions first records its arguments or bumps a
 * counter in the shared FontManagerCalls. It then forwards to the next definition, found with
 * dlsym(RTLD_NEXT). FMGetGeneration alone can skip the platform and return a value set with
 * SetGeneration. Clear resets both the record and the override; tests clear between checks so a
 * value left by an earlier call cannot satisfy a later one.
 */
#include "FontManagerSpy.h"

#include <platform/FontManager.h>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace kwxtest {

namespace {

std::optional<uint32_t>& generationOverride()
{
    // A function-local static, so the override exists on first use whatever order statics start
    // in; empty means no override.
    static std::optional<uint32_t> generation;
    return generation;
}

// Calls the platform's own function of that name: the next definition after ours.
template <auto Function, typename... Args>
auto Forward(const char* name, Args... args)
{
    // Looked up once per instantiation, that is once per forwarded function, and cached. RTLD_NEXT
    // skips this object and finds the next one that defines name.
    static void* const found = dlsym(RTLD_NEXT, name);
    if (found == nullptr)
        throw std::runtime_error(std::string("no platform function ") + name);
    // The pointer is cast to the type of the spy's own definition, which has the platform's
    // signature.
    return reinterpret_cast<decltype(Function)>(found)(args...);
}

} // namespace

FontManagerCalls& FontManagerSpy::Calls()
{
    static FontManagerCalls calls;
    return calls;
}

void FontManagerSpy::Clear()
{
    Calls() = FontManagerCalls{};
    generationOverride().reset();
}

void FontManagerSpy::SetGeneration(std::optional<uint32_t> generation)
{
    generationOverride() = generation;
}

std::optional<uint32_t> FontManagerSpy::Generation()
{
    return generationOverride();
}

} // namespace kwxtest

using kwxtest::FontManagerSpy;

extern "C" {

uint32_t FMGetGeneration(void)
{
    // An override of 0 is still returned, because the optional is tested for presence, not value.
    if (const auto generation = FontManagerSpy::Generation())
        return *generation;
    return kwxtest::Forward<&FMGetGeneration>("FMGetGeneration");
}

OSStatus FMDisposeFontIterator(FMFontIterator* iterator)
{
    // Counters only grow; Clear is the only place they return to zero.
    ++FontManagerSpy::Calls().disposeFont;
    return kwxtest::Forward<&FMDisposeFontIterator>("FMDisposeFontIterator", iterator);
}

OSStatus FMDisposeFontFamilyIterator(FMFontFamilyIterator* iterator)
{
    ++FontManagerSpy::Calls().disposeFamily;
    return kwxtest::Forward<&FMDisposeFontFamilyIterator>("FMDisposeFontFamilyIterator", iterator);
}

OSStatus FMDisposeFontFamilyInstanceIterator(FMFontFamilyInstanceIterator* iterator)
{
    ++FontManagerSpy::Calls().disposeFamilyInstance;
    return kwxtest::Forward<&FMDisposeFontFamilyInstanceIterator>("FMDisposeFontFamilyInstanceIterator", iterator);
}

OSStatus FMResetFontIterator(const void* filter, void* refCon, uint32_t options, FMFontIterator* iterator)
{
    ++FontManagerSpy::Calls().resetFont;
    return kwxtest::Forward<&FMResetFontIterator>("FMResetFontIterator", filter, refCon, options, iterator);
}

OSStatus FMResetFontFamilyIterator(const void* filter, void* refCon, uint32_t options, FMFontFamilyIterator* iterator)
{
    ++FontManagerSpy::Calls().resetFamily;
    return kwxtest::Forward<&FMResetFontFamilyIterator>("FMResetFontFamilyIterator", filter, refCon, options, iterator);
}

OSStatus FMResetFontFamilyInstanceIterator(FMFontFamily fontFamily, FMFontFamilyInstanceIterator* iterator)
{
    ++FontManagerSpy::Calls().resetFamilyInstance;
    return kwxtest::Forward<&FMResetFontFamilyInstanceIterator>("FMResetFontFamilyInstanceIterator", fontFamily,
                                                                iterator);
}

OSStatus FMGetNextFontFamilyInstance(FMFontFamilyInstanceIterator* iterator, FMFont* font, FMFontStyle* style,
                                     FMFontSize* size)
{
    ++FontManagerSpy::Calls().nextFamilyInstance;
    return kwxtest::Forward<&FMGetNextFontFamilyInstance>("FMGetNextFontFamilyInstance", iterator, font, style, size);
}

OSStatus FMGetFontFromFontFamilyInstance(FMFontFamily fontFamily, FMFontStyle style, FMFont* font,
                                         FMFontStyle* intrinsicStyle)
{
    // Only the latest values are kept. The style-taking lookups overwrite style, and the two that
    // take a size also overwrite size, so a test must read them right after the call it checks.
    FontManagerSpy::Calls().style = style;
    return kwxtest::Forward<&FMGetFontFromFontFamilyInstance>("FMGetFontFromFontFamilyInstance", fontFamily, style,
                                                              font, intrinsicStyle);
}

OSStatus FMGetFontFamilyResource(FMFontFamily fontFamily, FMFontStyle style, FMFontSize size, ByteCount bufferSize,
                                 void* buffer, ByteCount* actualSize)
{
    FontManagerSpy::Calls().style = style;
    FontManagerSpy::Calls().size = size;
    return kwxtest::Forward<&FMGetFontFamilyResource>("FMGetFontFamilyResource", fontFamily, style, size, bufferSize,
                                                      buffer, actualSize);
}

OSStatus FMGetFontContainerFromFontFamilyInstance(FMFontFamily fontFamily, FMFontStyle style, FMFontSize size,
                                                  FSSpec* fontContainer)
{
    FontManagerSpy::Calls().style = style;
    FontManagerSpy::Calls().size = size;
    return kwxtest::Forward<&FMGetFontContainerFromFontFamilyInstance>("FMGetFontContainerFromFontFamilyInstance",
                                                                       fontFamily, style, size, fontContainer);
}

} // extern "C"
