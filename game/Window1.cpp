/*
 * Runs the main game window: it lays out a board canvas, three wbox controls and a score label,
 * and binds the canvas and menu events to its methods. setitup deals three sample pictures into
 * the boxes from Module1's catalogue and takes their keys out of the deck. A release over the
 * basket calls makefood, which draws the next key from the shuffled deck into pix and marks the
 * item as in the basket and waiting. Painting draws whatever pix and inbasket hold, and New Game
 * resets the count c and rebuilds the deck.
 */
#include "Window1.h"

#include "Designs.h"
#include "MaskedCopy.h"
#include "MenuBar1.h"
#include "Module1.h"
#include "PictureItems.h"
#include "SoundItems.h"
#include "Window1_wbox.h"
#include "aboutbox.h"
#include "firstwindow.h"
#include "preferencewindow.h"
#include "quitwindow.h"
#include "showprefswindow.h"

#include "rb/DragItem.h"
#include "rb/Random.h"
#include "rb/System.h"
#include "rb/Text.h"

#include <array>
#include <string>

namespace {

// The basket area: a release in it serves, the mouse over it shows the finger.
bool InBasketArea(std::int32_t x, std::int32_t y)
{
    // Bounds are exclusive: x from 441 to 564 and y from 581 to 704.
    return 440 < x && x < 565 && 580 < y && y < 705;
}

// The left of a picture of that width centred across a board of that width.
std::int32_t CentredLeft(std::int32_t boardWidth, std::int32_t pictureWidth)
{
    // Example: a board 1000 wide and a picture 248 wide give 500 - 124 = 376.
    return rb::DoubleToInteger(static_cast<double>(boardWidth) / 2.0 - static_cast<double>(pictureWidth) / 2.0);
}

// The group letters of the left, middle and right box for each group order.
constexpr std::array<std::array<const char*, 3>, 6> kGroupOrders{{
    {"f", "v", "b"},
    {"b", "f", "v"},
    {"v", "b", "f"},
    {"f", "b", "v"},
    {"v", "f", "b"},
    {"b", "v", "f"},
}};

} // namespace

Window1::Window1() : rb::Window("Window1.Window1") {}

rb::Ref<Window1> Window1::Instance()
{
    return WindowInstance<Window1>("Window1.Window1");
}

rb::Ref<Window1> Window1::Self()
{
    return rb::Ref<Window1>(this);
}

rb::Ref<rb::Canvas> Window1::Canvas1()
{
    return ControlNamed<rb::Canvas>(*this, "Canvas1");
}

rb::Ref<rb::StaticText> Window1::StaticText1()
{
    return ControlNamed<rb::StaticText>(*this, "StaticText1");
}

void Window1::Layout()
{
    MenuBar(MenuBar1::Instance());
    DesignWindow(*this, {.placement = 2, .width = kDesignedWidth, .height = kDesignedHeight, .title = "Nubrello"});
}

void Window1::CreateControls()
{
    CreateControls0();
}

void Window1::CreateControls0()
{
    // The canvas fills the 1000 by 800 design and is locked to all four edges, with the rows
    // picture as its backdrop.
    auto board = MakeControl<rb::Canvas>(*this, "Canvas1",
                                         {.place = {.width = 1000,
                                                    .height = 800,
                                                    .tabIndex = 0,
                                                    .lockLeft = true,
                                                    .lockTop = true,
                                                    .lockRight = true,
                                                    .lockBottom = true},
                                          .useFocusRing = false,
                                          .eraseBackground = false,
                                          .backdrop = rows()});
    Bind(board, "Paint", this, &Window1::Canvas1_Paint, "( Graphics )");
    Bind(board, "MouseDown", this, &Window1::Canvas1_MouseDown, "( Int32, Int32 ) as Boolean");
    Bind(board, "Open", this, &Window1::Canvas1_Open, "(  )");
    Bind(board, "MouseUp", this, &Window1::Canvas1_MouseUp, "( Int32, Int32 )");
    Bind(board, "MouseMove", this, &Window1::Canvas1_MouseMove, "( Int32, Int32 )");
    // The three boxes share the name "wbox" and are told apart by index 0 to 2, which setitup uses
    // to find each one.
    for (std::int32_t index = 0; index < 3; ++index)
        MakeControl<wbox>(*this, "wbox", wbox::Design(index));
    // Placed on the canvas; New Game resets its text to 0.
    MakeControl<rb::StaticText>(
        *this, "StaticText1",
        {.place = {.left = 463, .top = 71, .width = 74, .height = 64, .tabIndex = 3, .parent = "Canvas1"},
         .text = "0",
         .font = "Kidprint Regular",
         .textSize = 72,
         .bold = true,
         .textAlign = 1});
}

void Window1::AddMenuHandlers(rb::Ref<rb::Window> w)
{
    auto window = w.Cast<Window1>();
    AddMenuHandler("FileNew", rb::RuntimeCreateDelegate(window.Get(), &Window1::FileNew_Action, "(  ) as Boolean"));
    AddMenuHandler("EditPreferences",
                   rb::RuntimeCreateDelegate(window.Get(), &Window1::EditPreferences_Action, "(  ) as Boolean"));
    AddMenuHandler("FileShowPrefs",
                   rb::RuntimeCreateDelegate(window.Get(), &Window1::FileShowPrefs_Action, "(  ) as Boolean"));
    AddMenuHandler("EditAboutNubrello",
                   rb::RuntimeCreateDelegate(window.Get(), &Window1::EditAboutNubrello_Action, "(  ) as Boolean"));
}

void Window1::Event_Open()
{
    // The first window is shown within this one before the first deal.
    firstwindow::Instance()->ShowWithin(Self(), -1);
    setitup();
}

// Every close is asked about, whether or not the application is quitting.
bool Window1::Event_CancelClose(bool)
{
    // While shutdown is unset, the quit window asks instead and the close is cancelled.
    if (!shutdown) {
        quitwindow::Instance()->Show();
        return true;
    }
    return false;
}

// Score sign, served item, basket, and the shadow over both while an item
// stands in the basket. The shadow is made anew at every paint.
void Window1::Canvas1_Paint(rb::Ref<rb::Graphics> g)
{
    if (g.IsNil())
        return;
    const std::int32_t boardWidth = Canvas1()->Width();
    // Score sign at y 55 and basket at y 525, each centred across the board's current width.
    g->DrawPicture(scoresign(), CentredLeft(boardWidth, scoresign()->Width()), 55);
    if (!pix.IsNil())
        pix->drawSelf(g);
    if (!inbasket) {
        g->DrawPicture(basket(), CentredLeft(boardWidth, basket()->Width()), 525);
        return;
    }
    // The shade is drawn at y 560, 35 below the basket's top, and last, so it covers what came
    // before.
    const auto shade = MaskedCopy(shadow(), shadowmask());
    g->DrawPicture(basket(), CentredLeft(boardWidth, basket()->Width()), 525);
    g->DrawPicture(shade, CentredLeft(boardWidth, basket()->Width()), 560);
}

bool Window1::Canvas1_MouseDown(std::int32_t x, std::int32_t y)
{
    if (pix.IsNil())
        return true;
    // Only a press on the served item starts a drag, of its picture at the item's place and size.
    if (!pix->within(x, y))
        return true;
    auto di = Instance()->NewDragItem(pix->left, pix->top, pix->width, pix->height);
    di->Picture(pix->p);
    di->Drag();
    return true;
}

void Window1::Canvas1_Open()
{
    Canvas1()->AcceptPictureDrop();
}

void Window1::Canvas1_MouseUp(std::int32_t x, std::int32_t y)
{
    // A release inside the basket serves a new item only while none is waiting.
    if (InBasketArea(x, y) && !waiting)
        makefood();
}

// The board keeps the finger pointer once the mouse has been over the basket.
void Window1::Canvas1_MouseMove(std::int32_t, std::int32_t)
{
    if (InBasketArea(MouseX(), MouseY()))
        Canvas1()->MouseCursor(rb::System::Cursors().FingerPointer);
}

bool Window1::FileNew_Action()
{
    // Resets the shown score and the count, rebuilds the catalogue and full deck, deals new
    // samples, then shows the first window again.
    StaticText1()->Text("0");
    c = 0;
    Module1::dodict();
    setitup();
    firstwindow::Instance()->ShowWithin(Self(), -1);
    return true;
}

bool Window1::EditPreferences_Action()
{
    preferencewindow::Instance()->Show();
    return true;
}

bool Window1::FileShowPrefs_Action()
{
    showprefswindow::Instance()->ShowWithin(Self(), -1);
    return true;
}

bool Window1::EditAboutNubrello_Action()
{
    aboutbox::Instance()->Show();
    return true;
}

void Window1::makefood()
{
    auto g = Canvas1()->Graphics();
    // Nothing more is served once c reaches howmany.
    if (!(c < howmany))
        return;
    pop()->Play();
    c = c + 1;
    // The deck is shuffled and its last key taken and removed, so each key is served at most once
    // until dodict refills the deck.
    Module1::s->Shuffle();
    const std::int32_t n = Module1::s->Ubound();
    const std::string key = Module1::s->Element(n);
    Module1::s->Remove(n);
    pix = NewControl<food>();
    pix->Constructor();
    // px keeps the catalogue picture; the item shows a copy masked by px's own mask.
    px = Module1::d->Value(key).ObjectValue<rb::Picture>();
    pix->name = key;
    pix->p = MaskedCopy(px, px->Mask(true));
    pix->left = CentredLeft(Canvas1()->Width(), px->Width());
    // The item stands with its bottom at y 710: a picture 150 high gets its top at 560.
    pix->top = 710 - px->Height();
    pix->width = px->Width();
    pix->height = px->Height();
    inbasket = true;
    waiting = true;
    // Redraws a strip 248 wide from x 336, from the item's top down to the board's 800-pixel
    // bottom.
    Canvas1()->RefreshRect(336, pix->top, 248, 800 - pix->top, true);
    pix->drawSelf(g);
}

// All four draws come before any key is formed; the deck changes only after
// the third box.
void Window1::setitup()
{
    // Example: g of 3 picks v, b, f, and numbers 7, 2 and 12 then give the keys v7, b2 and f12.
    const std::int32_t g = rb::New<rb::Random>()->InRange(1, 6);
    const auto& letters = kGroupOrders[static_cast<std::size_t>(g - 1)];
    std::array<std::string, 3> numbers;
    for (auto& number : numbers)
        number = rb::Str(rb::New<rb::Random>()->InRange(1, 15));
    std::array<std::string, 3> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = letters[i] + numbers[i];
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto pic = Module1::d->Value(keys[i]).ObjectValue<rb::Picture>();
        if (pic.IsNil())
            throw rb::NilObjectException(); // a sample without its picture ends the deal here
        // Box i is the wbox created with index i, so keys[0] goes to the left box.
        auto box = rb::RuntimeWindowControlByNameIndex(Self(), "wbox", i).Cast<Class1>();
        box->name = letters[i];
        box->tempic = pic;
        box->Refresh(true);
    }
    // Taking the three sample keys out of the deck keeps makefood from serving them in this game.
    for (const auto& key : keys)
        Module1::s->Remove(Module1::s->IndexOf(key, 0));
}
