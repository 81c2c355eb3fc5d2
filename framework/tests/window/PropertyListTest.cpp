/*
 * Checks the byte lists that rb::PropertyList builds and that rb::SetProperties reads back into a
 * control or window. The builder test pins the encoding: each entry is its name, a space, then its
 * value, with an Integer as four big-endian bytes, a Boolean as one byte, a Color as three and a
 * String as a four-byte length followed by its bytes. The fixture tests apply such lists to a
 * StaticText in a window built afresh for each test, and check both the control's own accessors
 * and the Qt widget under it. A faulty or cut-off list must throw a UsageException that names the
 * control and the property, and must leave the control as it was.
 */
#include "WindowFixture.h"

#include "rb/PropertyList.h"
#include "rb/StaticText.h"
#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"

#include <QLabel>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using rb::testing::WidgetOf;

using namespace std::string_literals;

TEST(PropertyListBuilder, WritesEachTypeAsTheDesignedListsHoldIt)
{
    struct Case {
        const char* what;
        rb::PropertyList list;
        std::string bytes;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Integer, big-endian", rb::PropertyList().Integer("Left", 0x01020304), "Left \x01\x02\x03\x04"s},
        {"negative Integer", rb::PropertyList().Integer("Top", -2), "Top \xFF\xFF\xFF\xFE"s},
        {"no control array", rb::PropertyList().Integer("Index", rb::Control::kNoIndex), "Index \x80\0\0\0"s},
        {"Boolean True", rb::PropertyList().Boolean("Visible", true), "Visible \x01"s},
        {"Boolean False", rb::PropertyList().Boolean("Bold", false), "Bold \0"s},
        {"Color", rb::PropertyList().Color("TextColor", 0x12AB34), "TextColor \x12\xAB\x34"s},
        {"String with a line break", rb::PropertyList().String("Text", "a\rb"), "Text \0\0\0\x03" "a\rb"s},
        {"empty String", rb::PropertyList().String("HelpTag", ""), "HelpTag \0\0\0\0"s},
        {"UTF-8 String", rb::PropertyList().String("Title", "\xC3\xA9"), "Title \0\0\0\x02\xC3\xA9"s},
        {"entries in a run", rb::PropertyList().Boolean("Bold", true).Integer("Left", 7),
         "Bold \x01Left \0\0\0\x07"s},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Bytes returns a std::string, so embedded zero bytes count; the expected values use the s
        // suffix so that a "\0" inside them does not end the literal.
        EXPECT_EQ(c.list.Bytes(), c.bytes);
    }
}

class PropertyListTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The window's full class name supplies the first half of the name Window1.StaticText1
        // that error messages are expected to carry.
        window_ = TestWindow::Build([](TestWindow& w) { w.Add<rb::StaticText>("StaticText1"); }, "Window1.Window1");
        label_ = rb::RuntimeWindowControlByName(window_, "StaticText1").Cast<rb::StaticText>();
    }

    rb::Ref<TestWindow> window_;
    rb::Ref<rb::StaticText> label_;
};

TEST_F(PropertyListTest, EachEntrySetsItsProperty)
{
    struct Case {
        const char* what;
        rb::PropertyList list;
        std::function<void(const rb::StaticText&)> check;
    };
    // All cases run in turn on the same label and nothing is reset between them, so each check
    // looks only at what its own list sets.
    const std::vector<Case> cases = {
        {"place and size",
         rb::PropertyList().Integer("Left", 45).Integer("Top", -3).Integer("Width", 300).Integer("Height", 20),
         [](const rb::StaticText& t) {
             EXPECT_EQ(t.Left(), 45);
             EXPECT_EQ(t.Top(), -3);
             // The widget's geometry follows Left, Top, Width and Height, with a negative Top kept
             // as it is.
             EXPECT_EQ(WidgetOf(t)->geometry(), QRect(45, -3, 300, 20));
         }},
        {"index", rb::PropertyList().Integer("Index", 2), [](const rb::StaticText& t) { EXPECT_EQ(t.Index(), 2); }},
        {"no index", rb::PropertyList().Integer("Index", rb::Control::kNoIndex),
         [](const rb::StaticText& t) { EXPECT_EQ(t.Index(), rb::Control::kNoIndex); }},
        {"locks", rb::PropertyList().Boolean("LockBottom", true).Boolean("LockRight", true),
         [](const rb::StaticText& t) {
             EXPECT_TRUE(t.LockBottom());
             EXPECT_TRUE(t.LockRight());
             EXPECT_FALSE(t.LockLeft());
         }},
        {"text with carriage returns", rb::PropertyList().String("Text", "one\rtwo"),
         [](const rb::StaticText& t) {
             EXPECT_EQ(t.Text(), "one\rtwo");
             // The stored text keeps its carriage returns, while the label shows each one as a
             // newline.
             EXPECT_EQ(static_cast<QLabel*>(WidgetOf(t))->text(), "one\ntwo");
         }},
        {"style", rb::PropertyList().Boolean("Bold", true).Boolean("Italic", true).Integer("TextAlign", 1),
         [](const rb::StaticText& t) {
             EXPECT_TRUE(WidgetOf(t)->font().bold());
             EXPECT_TRUE(WidgetOf(t)->font().italic());
             // A TextAlign of 1 centres the text horizontally.
             EXPECT_TRUE(static_cast<QLabel*>(WidgetOf(t))->alignment() & Qt::AlignHCenter);
         }},
        {"colour", rb::PropertyList().Color("TextColor", 0x12AB34),
         [](const rb::StaticText& t) {
             EXPECT_EQ(t.TextColor(), 0x12AB34u);
             // The colour is read as 0xRRGGBB: 0x12AB34 gives red 0x12, green 0xAB and blue 0x34.
             EXPECT_EQ(WidgetOf(t)->palette().color(QPalette::WindowText), QColor(0x12, 0xAB, 0x34));
         }},
        {"hidden", rb::PropertyList().Boolean("Visible", false),
         [](const rb::StaticText& t) {
             EXPECT_FALSE(t.Visible());
             EXPECT_TRUE(WidgetOf(t)->isHidden());
         }},
        {"a property kept without effect", rb::PropertyList().Boolean("AutoDeactivate", true).String("DataField", "x"),
         [](const rb::StaticText& t) {
             // Properties that StaticText has no use for are still stored and can be read back as
             // Variants.
             EXPECT_EQ(t.StoredProperty("AutoDeactivate"), rb::Variant(true));
             EXPECT_EQ(t.StoredProperty("DataField"), rb::Variant("x"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rb::SetProperties(label_, c.list.Bytes());
        c.check(*label_);
    }
}

TEST_F(PropertyListTest, WindowListSetsTheWindowsProperties)
{
    rb::SetProperties(window_, rb::PropertyList()
                                   .String("Title", "Nubrello")
                                   .Integer("Width", 300)
                                   .Integer("Height", 200)
                                   .Integer("Placement", 2)
                                   .Bytes());
    EXPECT_EQ(window_->Title(), "Nubrello");
    EXPECT_EQ(rb::testing::FrameWidgetOf(*window_)->windowTitle(), "Nubrello");
    // Width and Height size the content widget, while the Title goes to the frame around it.
    EXPECT_EQ(rb::testing::WidgetOf(*window_)->size(), QSize(300, 200));
    // Placement has no visible effect here; it is only stored, as a 32-bit integer.
    EXPECT_EQ(window_->StoredProperty("Placement"), rb::Variant(std::int32_t{2}));
}

TEST_F(PropertyListTest, BadListThrowsNamingOwnerAndPropertyAndSetsNothing)
{
    // Each list starts with a sound entry, which must not be applied.
    const std::string sound = rb::PropertyList().Integer("Left", 45).Bytes();
    struct Case {
        const char* what;
        std::string rest;
        // The name the error message must quote in single quotes.
        std::string property;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Integer cut off", "Top \0\0"s, "Top"},
        {"Boolean cut off", "Visible "s, "Visible"},
        {"Color cut off", "TextColor \x01\x02"s, "TextColor"},
        {"length cut off", "Text \0\0"s, "Text"},
        {"length past the end", "Text \0\0\0\x09" "abc"s, "Text"},
        {"length far past the end", "Text \xFF\xFF\xFF\xFF" "abc"s, "Text"},
        {"name without its space at the end", "Visible"s, "Visible"},
        {"name without its space before a value", "Visible\x01"s, "Visible"},
        {"unknown property", "Colour \x01\x02\x03"s, "Colour"},
        {"property of another kind of control", "Caption \0\0\0\x01x"s, "Caption"},
        {"Boolean byte other than 0 or 1", "Visible \x02"s, "Visible"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The sound Left entry comes first, so if entries were applied as they were read, Left
            // would already be 45 when the bad entry throws.
            rb::SetProperties(label_, sound + c.rest);
            // Reached only if SetProperties returned without throwing.
            ADD_FAILURE() << "no exception";
        } catch (const rb::UsageException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Window1.StaticText1"), std::string::npos) << message;
            EXPECT_NE(message.find("'" + c.property + "'"), std::string::npos) << message;
        }
        // Left is still 0, so nothing from the list was applied before the error.
        EXPECT_EQ(label_->Left(), 0);
    }
}

TEST_F(PropertyListTest, EveryCutOfAListAppliesWholeEntriesOrThrows)
{
    const std::string list = rb::PropertyList()
                                 .String("Text", "Score")
                                 .Integer("Left", 45)
                                 .Boolean("Bold", true)
                                 .Color("TextColor", 0x102030)
                                 .Bytes();
    // The offsets where whole entries end: "Text " plus a four-byte length plus "Score" is 14,
    // "Left " plus four bytes gives 23, "Bold " plus one byte gives 29, and "TextColor " plus
    // three bytes gives 42, the full size.
    const std::vector<std::size_t> boundaries = {0, 14, 23, 29, list.size()};
    for (std::size_t length = 0; length <= list.size(); ++length) {
        SCOPED_TRACE(length);
        // A cut at an entry boundary must apply cleanly; a cut anywhere inside an entry must
        // throw.
        const bool whole = std::find(boundaries.begin(), boundaries.end(), length) != boundaries.end();
        if (whole)
            EXPECT_NO_THROW(rb::SetProperties(label_, list.substr(0, length)));
        else
            EXPECT_THROW(rb::SetProperties(label_, list.substr(0, length)), rb::UsageException);
    }
    // The last pass, at full length, applied every entry, so the label ends up with the text and
    // colour from the list.
    EXPECT_EQ(label_->Text(), "Score");
    EXPECT_EQ(label_->TextColor(), 0x102030u);
}

TEST_F(PropertyListTest, NilTargetThrowsNilObject)
{
    // A nil target throws NilObjectException, not UsageException, even though the list itself is
    // well-formed.
    EXPECT_THROW(rb::SetProperties(rb::Ref<rb::TextField>(), "Left \0\0\0\x01"s), rb::NilObjectException);
}

} // namespace
