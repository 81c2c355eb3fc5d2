/*
 * Keeps a numbered view of fontconfig's font list. Each face and each family name gets a number
 * the first time it is seen, and fontNumbers_ and familyNumbers_ keep that number for the life of
 * the process, while Reload rebuilds the entry maps and the ordered number lists from
 * FontconfigCatalog::ListFonts. The lookups call Refresh first, which asks Generation whether
 * fontconfig replaced its configuration and reloads only when the data is stale. Across reloads a
 * font keeps its generation if it was already listed, and a family keeps its generation if its set
 * of fonts is unchanged. FreeType facts are read lazily and cached by font number.
 */
#include "FontDatabase.h"

#include "FontsLog.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace platform {

namespace {

// Only these two low style bits take part in BestInstance; any other bits of a requested style are
// dropped.
constexpr FMFontStyle kBoldItalic = 3;
// nextFamily_ is an int, so it can pass this bound without wrapping round to a number already
// given.
constexpr int kLastFamilyNumber = std::numeric_limits<FMFontFamily>::max();

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Only ASCII letters fold, so bytes of multibyte UTF-8 characters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    // The pointer lives only as long as the map; Reload move-assigns new maps, so entries returned
    // before a reload do not survive it.
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

FontDatabase& FontDatabase::Instance()
{
    static FontDatabase database;
    return database;
}

void FontDatabase::Changed()
{
    // The reload itself waits for the next lookup that calls Refresh.
    ++generation_;
    stale_ = true;
}

const std::vector<FMFont>& FontDatabase::Fonts()
{
    Refresh();
    return fontOrder_;
}

const std::vector<FMFontFamily>& FontDatabase::Families()
{
    Refresh();
    return familyOrder_;
}

const FontEntry* FontDatabase::Font(FMFont number)
{
    Refresh();
    return Find(fontEntries_, number);
}

const FamilyEntry* FontDatabase::Family(FMFontFamily number)
{
    Refresh();
    return Find(familyEntries_, number);
}

FMFont FontDatabase::FontOf(const FaceKey& face)
{
    Refresh();
    const FMFont* number = Find(fontNumbers_, face);
    // A number with no entry belongs to a face seen in an earlier listing that fontconfig no
    // longer lists, so 0 is returned.
    return number != nullptr && fontEntries_.contains(*number) ? *number : 0;
}

FMFontFamily FontDatabase::FamilyNamed(const std::vector<std::string>& candidates)
{
    Refresh();
    // Families are tried in number order, so the lowest-numbered family matching any candidate
    // wins, even if a later family matches an earlier candidate.
    for (const auto& [number, family] : familyEntries_) {
        for (const auto& candidate : candidates) {
            if (EqualsIgnoringAsciiCase(family.name, candidate))
                return number;
        }
    }
    return 0;
}

const FontEntry* FontDatabase::BestInstance(FMFontFamily familyNumber, FMFontStyle style, FMFontSize size)
{
    const FamilyEntry* family = this->Family(familyNumber);
    if (family == nullptr)
        return nullptr;
    // Worked example with bold asked for (wanted 1): a regular font ranks (false, 1, ...) and a
    // bold-italic one ranks (true, 0, ...), so the regular font wins because extra bits count
    // before missing ones. A scalable font (size 0) is never penalised for size, and the font
    // number breaks the last tie.
    const FMFontStyle wanted = style & kBoldItalic;
    // Prefer a font without bits that were not asked for, then the fewest
    // missing bits, the size, a regular or bold weight and a normal width.
    const auto rank = [&](const FontEntry& font) {
        const FMFontStyle own = Facts(font).style;
        const int targetWeight = (own & 1) ? 200 : 80;
        return std::make_tuple((own & ~wanted) != 0, std::popcount(static_cast<unsigned>(wanted & ~own)),
                               font.listed.size != 0 && font.listed.size != size,
                               std::abs(font.listed.weight - targetWeight), std::abs(font.listed.width - 100),
                               font.number);
    };
    const FontEntry* best = nullptr;
    for (const FMFont number : family->fonts) {
        // at() cannot miss, because Reload fills fontEntries_ and every family's list from the
        // same listing.
        const FontEntry& candidate = fontEntries_.at(number);
        if (best == nullptr || rank(candidate) < rank(*best))
            best = &candidate;
    }
    return best;
}

FaceFacts FontDatabase::Facts(const FontEntry& font)
{
    if (const FaceFacts* known = Find(facts_, font.number))
        return *known;
    const auto read = FaceReader::Instance().Facts(font.listed.face.file, font.listed.face.index);
    // A face that cannot be read falls back to style 0 and kUnknownFormat, and that fallback is
    // cached as well, so it is not read again.
    const FaceFacts facts = read.value_or(FaceFacts{0, kUnknownFormat});
    facts_.emplace(font.number, facts);
    return facts;
}

uint32_t FontDatabase::Generation()
{
    // ConfigurationReplaced answers true only once per replacement, so each replacement moves the
    // generation on once.
    if (FontconfigCatalog::Instance().ConfigurationReplaced())
        Changed();
    return generation_;
}

void FontDatabase::Refresh()
{
    // Called for its side effect: a replaced configuration marks the data stale before the test
    // below.
    Generation();
    if (stale_)
        Reload();
}

void FontDatabase::Reload()
{
    std::map<FMFont, FontEntry> fonts;
    std::map<FMFontFamily, FamilyEntry> families;
    for (auto& listed : FontconfigCatalog::Instance().ListFonts()) {
        const FMFontFamily family = FamilyNumber(listed.family);
        // 0 means family numbers ran out, and the font is left out of both maps.
        if (family == 0)
            continue;
        const FMFont number = FontNumber(listed.face);
        const FontEntry* previous = Find(fontEntries_, number);
        FamilyEntry& familyEntry = families[family];
        familyEntry.number = family;
        familyEntry.name = listed.family;
        familyEntry.fonts.push_back(number);
        // A face already in the old map keeps its generation; a face that is new or returns after
        // being absent takes the current one.
        fonts.emplace(number, FontEntry{number, std::move(listed), family,
                                        previous != nullptr ? previous->generation : generation_});
    }
    for (auto& [number, family] : families) {
        // ListFonts orders by face key, not by number, so sorting is needed both for the
        // comparison below and for the number order that FamilyEntry promises.
        std::sort(family.fonts.begin(), family.fonts.end());
        const FamilyEntry* previous = Find(familyEntries_, number);
        // The generation is kept only when the sorted font list equals the previous one exactly.
        family.generation = previous != nullptr && previous->fonts == family.fonts ? previous->generation : generation_;
    }
    fontEntries_ = std::move(fonts);
    familyEntries_ = std::move(families);
    fontOrder_.clear();
    // Map iteration gives ascending numbers, so Fonts and Families list in number order.
    for (const auto& entry : fontEntries_)
        fontOrder_.push_back(entry.first);
    familyOrder_.clear();
    for (const auto& entry : familyEntries_)
        familyOrder_.push_back(entry.first);
    stale_ = false;
}

FMFontFamily FontDatabase::FamilyNumber(const std::string& name)
{
    if (const FMFontFamily* known = Find(familyNumbers_, name))
        return *known;
    if (nextFamily_ > kLastFamilyNumber) {
        qCWarning(platformFonts, "font family '%s': no family numbers left; family left out", name.c_str());
        return 0;
    }
    const auto number = static_cast<FMFontFamily>(nextFamily_++);
    familyNumbers_.emplace(name, number);
    return number;
}

FMFont FontDatabase::FontNumber(const FaceKey& face)
{
    if (const FMFont* known = Find(fontNumbers_, face))
        return *known;
    // Numbers start at 1, so 0 stays free to mean no font.
    const FMFont number = nextFont_++;
    fontNumbers_.emplace(face, number);
    return number;
}

} // namespace platform
