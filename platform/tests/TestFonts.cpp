/*
 * Helpers shared by the font tests: copying test fonts into a temporary folder, turning paths into
 * FSSpecs, converting between byte strings and length-prefixed Str255 buffers, and collecting what
 * fontconfig lists. FontconfigFaces and FontconfigFamilies both walk the same listing through
 * VisitFontconfigFaces, and each keeps a different part of every entry in a set, so repeated
 * entries collapse into one.
 */
#include "TestFonts.h"

#include <platform/FileSpecs.h>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace platform::test {

namespace {

// Every face that fontconfig lists, with the file, index and first family
// name of each. The configuration is named so that fontconfig does not reload
// itself in the middle of a test.
template <typename Visit>
void VisitFontconfigFaces(Visit visit)
{
    // An empty pattern matches every font, so the listing covers the whole current configuration;
    // only the file, index and family objects are asked for.
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(FcConfigGetCurrent(), all, objects);
    // A null font set is treated as an empty listing.
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        // A lookup that fails leaves its initial value, so an entry with no file or family is
        // skipped, and one with no index is reported at index 0.
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        if (file != nullptr && family != nullptr)
            visit(reinterpret_cast<const char*>(file), index, reinterpret_cast<const char*>(family));
    }
    // The set is destroyed only when the listing returned one; the object set and pattern always
    // are.
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
}

} // namespace

std::string TemporaryFolder::CopyOfTestFile(std::string_view dataName, std::string_view newName) const
{
    // An empty newName keeps the data file's own name.
    return Copy(rbtest::TestFont(dataName), newName.empty() ? dataName : newName);
}

FSSpec FileSpecOf(const std::string& path)
{
    FSSpec fileSpec{};
    // A failed conversion records a test failure that names the path, but the zero-initialized
    // spec is still returned and the test goes on.
    EXPECT_TRUE(FSSpecFromPath(path, &fileSpec)) << path;
    return fileSpec;
}

std::vector<unsigned char> Str255Of(std::string_view bytes)
{
    // Always 256 bytes: the length byte, then the text, then zeros; "ab" gives 2, 'a', 'b' and 253
    // zeros.
    std::vector<unsigned char> str255(256, 0);
    str255[0] = static_cast<unsigned char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), str255.begin() + 1);
    return str255;
}

std::string StringOf(const unsigned char* str255)
{
    // Exactly as many bytes as the first byte counts are read, so embedded zeros are kept and no
    // terminator is needed.
    return std::string(reinterpret_cast<const char*>(str255 + 1), str255[0]);
}

std::set<std::pair<std::string, int>> FontconfigFaces()
{
    std::set<std::pair<std::string, int>> faces;
    // Keyed by file and index, so faces of one collection file stay apart while repeated entries
    // merge.
    VisitFontconfigFaces([&](const char* file, int index, const char*) { faces.emplace(file, index); });
    return faces;
}

std::set<std::string> FontconfigFamilies()
{
    std::set<std::string> families;
    VisitFontconfigFaces([&](const char*, int, const char* family) { families.emplace(family); });
    return families;
}

} // namespace platform::test
