/*
 * Wraps fontconfig: it lists faces, matches family names and adds and removes application fonts,
 * all through Config. Config notices when FcConfigGetCurrent returns a different configuration,
 * adds every recorded application font to the new one, and sets replaced_ for
 * ConfigurationReplaced to report once. applicationFonts_ records one path per successful
 * addition, so a path can appear more than once. Raw fontconfig objects are held in unique_ptrs
 * with deleters, so they are destroyed on every return path.
 */
#include "FontconfigCatalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace platform {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<std::string> StringOf(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value));
}

int IntegerOf(FcPattern* pattern, const char* object, int fallback)
{
    int value = fallback;
    // The fallback is returned when the object is missing from the pattern.
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

FMFontSize SizeOf(FcPattern* pattern)
{
    FcBool scalable = FcTrue;
    double pixels = 0;
    FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable);
    // FC_SCALABLE defaults to true, so a face without it counts as scalable. A bitmap face without
    // a pixel size also gives 0.
    if (scalable || FcPatternGetDouble(pattern, FC_PIXEL_SIZE, 0, &pixels) != FcResultMatch)
        return 0;
    // Rounds to the nearest pixel and clamps to 0..32767; for example, 12.6 pixels gives 13.
    return static_cast<FMFontSize>(std::clamp(std::lround(pixels), 0L, 32767L));
}

std::optional<FaceKey> FaceOf(FcPattern* pattern)
{
    const auto file = StringOf(pattern, FC_FILE);
    if (!file)
        return std::nullopt;
    // A missing FC_INDEX means the first face in the file.
    return FaceKey{*file, IntegerOf(pattern, FC_INDEX, 0)};
}

std::optional<ListedFont> ListedFontOf(FcPattern* pattern)
{
    const auto face = FaceOf(pattern);
    const auto family = StringOf(pattern, FC_FAMILY);
    if (!face || !family)
        return std::nullopt;
    return ListedFont{*face, *family, IntegerOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR),
                      IntegerOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL), SizeOf(pattern)};
}

bool AddFile(FcConfig* config, const std::string& path)
{
    return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

} // namespace

FontconfigCatalog& FontconfigCatalog::Instance()
{
    static FontconfigCatalog catalog;
    return catalog;
}

std::vector<ListedFont> FontconfigCatalog::ListFonts()
{
    const Pattern all(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_WIDTH, FC_SCALABLE, FC_PIXEL_SIZE, nullptr));
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(Config(), all.get(), objects.get()));
    std::vector<ListedFont> listed;
    // FcFontList may give no set, in which case the list stays empty.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (auto font = ListedFontOf(fonts->fonts[i]))
            listed.push_back(std::move(*font));
    }
    const auto byFace = [](const ListedFont& a, const ListedFont& b) { return a.face < b.face; };
    const auto sameFace = [](const ListedFont& a, const ListedFont& b) { return a.face == b.face; };
    std::stable_sort(listed.begin(), listed.end(), byFace);
    // stable_sort keeps fontconfig's order among entries for the same face, so unique keeps the
    // first listing of each face and its family name.
    listed.erase(std::unique(listed.begin(), listed.end(), sameFace), listed.end());
    return listed;
}

std::optional<FaceKey> FontconfigCatalog::BestMatch(const char* family)
{
    // FcNameParse reads fontconfig's pattern syntax, so a name may carry properties as well as a
    // family.
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
    if (!wanted)
        return std::nullopt;
    // Both substitution steps come before FcFontMatch, so aliases such as "serif" and default
    // properties apply.
    FcConfigSubstitute(Config(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(Config(), wanted.get(), &result));
    if (!match)
        return std::nullopt;
    return FaceOf(match.get());
}

bool FontconfigCatalog::AddApplicationFont(const std::string& path)
{
    if (!AddFile(Config(), path))
        return false;
    // Recorded only when fontconfig accepted the file, so only accepted files are added again to a
    // new configuration.
    applicationFonts_.push_back(path);
    return true;
}

// fontconfig removes application fonts only all at once.
void FontconfigCatalog::RemoveApplicationFont(const std::string& path)
{
    // Only the first recorded addition is dropped. The rest, including other additions of the same
    // path, are added again after the clear.
    const auto found = std::find(applicationFonts_.begin(), applicationFonts_.end(), path);
    if (found == applicationFonts_.end())
        return;
    applicationFonts_.erase(found);
    FcConfigAppFontClear(Config());
    for (const auto& file : applicationFonts_)
        AddFile(Config(), file);
}

bool FontconfigCatalog::ConfigurationReplaced()
{
    Config();
    // Config is called first, so a replacement that happened since the last call is noticed now;
    // exchange then clears the flag.
    return std::exchange(replaced_, false);
}

// The configuration is always named: with none, fontconfig may reload itself
// in the middle of a call.
FcConfig* FontconfigCatalog::Config()
{
    FcConfig* current = FcConfigGetCurrent();
    if (current != lastConfig_) {
        // The first configuration seen does not count as a replacement. The return values of the
        // re-additions are not checked.
        replaced_ = lastConfig_ != nullptr;
        lastConfig_ = current;
        for (const auto& file : applicationFonts_)
            AddFile(current, file);
    }
    return current;
}

} // namespace platform
