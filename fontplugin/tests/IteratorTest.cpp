// The iterators over all fonts, all families and one family's instances.

#include "KwxFontsTest.h"

#include <platform/FontManager.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace kwxtest {

namespace {

// Each walk reads objects from the next method of one of these declarations until it returns nil.
constexpr std::string_view kNextFont = "NextFont as FontKWX";
constexpr std::string_view kNextFamily = "NextFontFamily as FontFamilyKWX";
// The declaration that also writes style and size through by-reference integers; only the
// family-instance iterator has it.
constexpr std::string_view kNextWithStyle = "NextFont(byref style as integer, byref size as integer) as FontKWX";
// A cap on every walk, so an iterator that never returns nil ends the test instead of looping
// forever.
constexpr std::size_t kLongestWalk = 100000;

// The objects that the next method gives until it gives nil.
std::vector<Ref<Object>> Walk(const Ref<Object>& iterator, std::string_view next)
{
    std::vector<Ref<Object>> items;
    while (items.size() < kLongestWalk) {
        // A nil item ends the walk; the nil itself is not kept.
        Ref<Object> item = CallForObject(iterator, next);
        if (!item)
            break;
        items.push_back(item);
    }
    return items;
}

// Reduces plug-in objects to their Handle numbers so that walks compare directly with the Font
// Manager's raw font and family numbers.
std::vector<std::int32_t> HandlesOf(const std::vector<Ref<Object>>& objects)
{
    std::vector<std::int32_t> handles;
    for (const Ref<Object>& object : objects)
        handles.push_back(Handle(object));
    return handles;
}

// The Font Manager's own walk, to hold the plug-in's against.
template <typename Record, typename Item, auto Create, auto Next, auto Dispose>
std::vector<std::int32_t> FontManagerWalk()
{
    // Creates the iterator with no filter over the global scope. If creation fails, the result is
    // an empty vector, which then fails against any non-empty plug-in walk.
    Record record{};
    std::vector<std::int32_t> items;
    if (Create(nullptr, nullptr, kFMGlobalIterationScope, &record) != noErr)
        return items;
    Item item = 0;
    // Stops at the first non-noErr result from Next, so the end of the walk and any error both end
    // it.
    while (items.size() < kLongestWalk && Next(&record, &item) == noErr)
        items.push_back(static_cast<std::int32_t>(item));
    // Disposed only after a successful create, since the early return skips it.
    Dispose(&record);
    return items;
}

// One step of a family's font walk: the font's handle with the style and size written back by
// reference. The defaulted <=> supplies the comparisons.
struct Instance {
    std::int32_t font;
    std::int32_t style;
    std::int32_t size;
    auto operator<=>(const Instance&) const = default;
};

std::vector<Instance> InstancesOf(const Ref<Object>& iterator)
{
    std::vector<Instance> instances;
    while (instances.size() < kLongestWalk) {
        // Both start at 5 so that the check at the end proves the iterator zeroed them.
        std::int32_t style = 5;
        std::int32_t size = 5;
        const Ref<Object> font = CallForObject(iterator, kNextWithStyle, &style, &size);
        if (!font) {
            // When the walk ends, the iterator must write 0 to both style and size as well as
            // return nil.
            EXPECT_EQ(style, 0);
            EXPECT_EQ(size, 0);
            break;
        }
        instances.push_back({Handle(font), style, size});
    }
    return instances;
}

class IteratorTest : public KwxFontsTest {};

TEST_F(IteratorTest, WalkingAllFontsEndsWithNilAndResetStartsAgain)
{
    const Ref<Object> iterator = NewInstance("FontIteratorKWX");
    const std::vector<std::int32_t> fonts = HandlesOf(Walk(iterator, kNextFont));
    // The plug-in walk must match the Font Manager's global walk item for item, in the same order.
    EXPECT_EQ(fonts,
              (FontManagerWalk<FMFontIterator, FMFont, FMCreateFontIterator, FMGetNextFont, FMDisposeFontIterator>()));
    const Ref<Object> kidprint = CallForObject(FamilyNamed(kKidprintFamily), kFontOfStyle, 0);
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), Handle(kidprint)), fonts.end());
    // Once the walk has ended, a further call still gives nil instead of restarting.
    EXPECT_FALSE(CallForObject(iterator, kNextFont));
    rb::CallPluginMethod(iterator, "Reset");
    // Asserted before front(), which is undefined on an empty vector.
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(Handle(CallForObject(iterator, kNextFont)), fonts.front());
}

TEST_F(IteratorTest, WalkingAllFamiliesEndsWithNilAndResetStartsAgain)
{
    const Ref<Object> iterator = NewInstance("FontFamilyIteratorKWX");
    const std::vector<std::int32_t> families = HandlesOf(Walk(iterator, kNextFamily));
    EXPECT_EQ(families, (FontManagerWalk<FMFontFamilyIterator, FMFontFamily, FMCreateFontFamilyIterator,
                                         FMGetNextFontFamily, FMDisposeFontFamilyIterator>()));
    for (const std::string_view name : {kKidprintFamily, kTestFamilyMacRoman})
        EXPECT_NE(std::find(families.begin(), families.end(), Handle(FamilyNamed(name))), families.end()) << name;
    EXPECT_FALSE(CallForObject(iterator, kNextFamily));
    rb::CallPluginMethod(iterator, "Reset");
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(Handle(CallForObject(iterator, kNextFamily)), families.front());
}

TEST_F(IteratorTest, EachFamilysFontsWalkGivesItsFontsWithStyleAndSize)
{
    const std::vector<Ref<Object>> families = Walk(NewInstance("FontFamilyIteratorKWX"), kNextFamily);
    ASSERT_FALSE(families.empty());
    for (const Ref<Object>& family : families) {
        SCOPED_TRACE(Handle(family));
        // Each family hands out its own font iterator through the Fonts method.
        const Ref<Object> iterator = CallForObject(family, kFonts);
        ASSERT_TRUE(iterator);
        const std::vector<Instance> instances = InstancesOf(iterator);
        ASSERT_FALSE(instances.empty());
        for (const Instance& instance : instances) {
            // Round trip: the font of each reported style must name the same family and give back
            // the same style.
            const Ref<Object> font = CallForObject(family, kFontOfStyle, instance.style);
            std::int32_t style = -1;
            EXPECT_EQ(Handle(CallForObject(font, "FontFamily(byref style as integer) as FontFamilyKWX", &style)),
                      Handle(family));
            EXPECT_EQ(style, instance.style);
        }
        rb::CallPluginMethod(iterator, "Reset");
        // After Reset, the first step must give the same font as the first step before it.
        EXPECT_EQ(Handle(CallForObject(iterator, kNextFont)), instances.front().font);
    }
}

TEST_F(IteratorTest, TheTestFamilysFontsAreItsThreeStyles)
{
    const Ref<Object> iterator = CallForObject(FamilyNamed(kTestFamilyMacRoman), kFonts);
    std::vector<Instance> instances = InstancesOf(iterator);
    // Sorted by style because the walk order of a family's instances is not assumed.
    std::sort(instances.begin(), instances.end(), [](auto& a, auto& b) { return a.style < b.style; });
    ASSERT_EQ(instances.size(), 3u);
    for (std::int32_t style = 0; style < 3; ++style) {
        EXPECT_EQ(instances[style].style, style);
        EXPECT_EQ(instances[style].size, 0);
    }
    // One variable for both: the size is stored last.
    rb::CallPluginMethod(iterator, "Reset");
    for (std::size_t i = 0; i < 3; ++i) {
        std::int32_t both = 5;
        // The same address is passed for style and size. Each step writes a style of 0, 1 or 2 and
        // then a size of 0, so `both` ends at 0 on every step.
        EXPECT_TRUE(CallForObject(iterator, kNextWithStyle, &both, &both));
        EXPECT_EQ(both, 0);
    }
}

TEST_F(IteratorTest, FamilyFontsWalkStartsAgainOnceWhenTheFontsChange)
{
    const Ref<Object> iterator = CallForObject(FamilyNamed(kTestFamilyMacRoman), kFonts);
    // Two steps are taken first, so the walk is past its start when the fonts change.
    const std::int32_t first = Handle(CallForObject(iterator, kNextFont));
    EXPECT_NE(Handle(CallForObject(iterator, kNextFont)), first);
    const FontFolder folder;
    // Activating another font changes the Font Manager's fonts. The ActiveFont deactivates it when
    // the test scope ends.
    const ActiveFont change(folder.Copy(KidprintFile(), "Change.scr"));
    // Cleared after the activation, so the counts cover only the next call.
    FontManagerSpy::Clear();
    // The next step meets the change, resets once and succeeds, giving the first font again. That
    // takes two next calls and one reset.
    EXPECT_EQ(Handle(CallForObject(iterator, kNextFont)), first);
    EXPECT_EQ(FontManagerSpy::Calls().nextFamilyInstance, 2);
    EXPECT_EQ(FontManagerSpy::Calls().resetFamilyInstance, 1);
}

// The family leaves with its one font, so the reset fails and the walk meets
// the change a second time.
TEST_F(IteratorTest, FamilyFontsWalkGivesNilWhenTheChangeMeetsItTwiceInARow)
{
    const FontFolder folder;
    // The Cyrillic font is active only while the iterator is created. Resetting the pointer
    // deactivates it, so the family has gone before the first step.
    auto cyrillic =
        std::make_unique<ActiveFont>(folder.Copy(rbtest::TestFont("PlatformCyrillic-Regular.ttf"), "Gone.ttf"));
    const Ref<Object> iterator = CallForObject(FamilyNamed(kCyrillicFamilyUtf8), kFonts);
    ASSERT_TRUE(iterator);
    cyrillic.reset();
    // Both next methods must make two next calls and one reset and then return nil. Only the
    // styled form zeroes style and size; the plain form leaves them at 5.
    for (const bool withStyle : {false, true}) {
        SCOPED_TRACE(withStyle);
        FontManagerSpy::Clear();
        std::int32_t style = 5;
        std::int32_t size = 5;
        EXPECT_FALSE(withStyle ? CallForObject(iterator, kNextWithStyle, &style, &size)
                               : CallForObject(iterator, kNextFont));
        EXPECT_EQ(FontManagerSpy::Calls().nextFamilyInstance, 2);
        EXPECT_EQ(FontManagerSpy::Calls().resetFamilyInstance, 1);
        EXPECT_EQ(style, withStyle ? 0 : 5);
        EXPECT_EQ(size, withStyle ? 0 : 5);
    }
}

TEST_F(IteratorTest, FontAndFamilyWalksGiveNilWhenTheFontsChange)
{
    struct Case {
        const char* className;
        std::string_view next;
        // A pointer to member picks which reset counter the spy must leave at 0 for each class.
        int FontManagerCalls::*resets;
    };
    const Case cases[] = {
        {"FontIteratorKWX", kNextFont, &FontManagerCalls::resetFont},
        {"FontFamilyIteratorKWX", kNextFamily, &FontManagerCalls::resetFamily},
    };
    const FontFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const Ref<Object> iterator = NewInstance(c.className);
        const Ref<Object> first = CallForObject(iterator, c.next);
        ASSERT_TRUE(first);
        // A file name of its own per class, so each case activates a separate copy.
        const ActiveFont change(folder.Copy(KidprintFile(), std::string(c.className) + ".scr"));
        FontManagerSpy::Clear();
        // Unlike a family's font walk, these walks give nil on a change without resetting
        // themselves.
        EXPECT_FALSE(CallForObject(iterator, c.next));
        EXPECT_EQ(FontManagerSpy::Calls().*c.resets, 0);
        // An explicit Reset does restart the walk at its first item.
        rb::CallPluginMethod(iterator, "Reset");
        EXPECT_EQ(Handle(CallForObject(iterator, c.next)), Handle(first));
    }
}

TEST_F(IteratorTest, AnIteratorIsDisposedOfOnceWhetherClosedOrNot)
{
    struct Case {
        const char* className;
        std::string_view next;
        int FontManagerCalls::*disposes;
    };
    const Case cases[] = {
        {"FontIteratorKWX", kNextFont, &FontManagerCalls::disposeFont},
        {"FontFamilyIteratorKWX", kNextFamily, &FontManagerCalls::disposeFamily},
        {"FontFamilyFontIteratorKWX", kNextFont, &FontManagerCalls::disposeFamilyInstance},
    };
    const Ref<Object> family = FamilyNamed(kTestFamilyMacRoman);
    for (const Case& c : cases) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(std::string(c.className) + (closed ? " closed" : " not closed"));
            // The family-instance iterator is obtained through the family's Fonts method; the
            // other two are made directly.
            Ref<Object> iterator = c.disposes == &FontManagerCalls::disposeFamilyInstance
                                       ? CallForObject(family, kFonts)
                                       : NewInstance(c.className);
            // One step first, so the Font Manager iterator is set up before disposal is counted.
            ASSERT_TRUE(CallForObject(iterator, c.next));
            FontManagerSpy::Clear();
            if (closed) {
                rb::CallPluginMethod(iterator, "Close");
                // After Close, next gives nil, Reset does not reopen the iterator, and a second
                // Close must not dispose of it again.
                EXPECT_FALSE(CallForObject(iterator, c.next));
                rb::CallPluginMethod(iterator, "Reset");
                EXPECT_FALSE(CallForObject(iterator, c.next));
                rb::CallPluginMethod(iterator, "Close");
            }
            // Dropping the last reference runs the destructor. Whether or not the iterator was
            // closed, the dispose count must be exactly 1.
            iterator = nullptr;
            EXPECT_EQ(FontManagerSpy::Calls().*c.disposes, 1);
        }
    }
}

// The host can make one by itself, with no iterator behind it.
TEST_F(IteratorTest, AFamilyFontsIteratorNeverSetUpIsNeverDisposedOf)
{
    Ref<Object> iterator = NewInstance("FontFamilyFontIteratorKWX");
    ASSERT_TRUE(iterator);
    std::int32_t style = 5;
    std::int32_t size = 5;
    // Even with no iterator behind it, the styled next must zero style and size.
    EXPECT_FALSE(CallForObject(iterator, kNextWithStyle, &style, &size));
    EXPECT_EQ(style, 0);
    EXPECT_EQ(size, 0);
    rb::CallPluginMethod(iterator, "Reset");
    EXPECT_FALSE(CallForObject(iterator, kNextFont));
    rb::CallPluginMethod(iterator, "Close");
    iterator = nullptr;
    // The spy was cleared in SetUp and not since, so all three counts cover the whole test and
    // must stay at 0.
    EXPECT_EQ(FontManagerSpy::Calls().disposeFamilyInstance, 0);
    EXPECT_EQ(FontManagerSpy::Calls().resetFamilyInstance, 0);
    EXPECT_EQ(FontManagerSpy::Calls().nextFamilyInstance, 0);
}

} // namespace

} // namespace kwxtest
