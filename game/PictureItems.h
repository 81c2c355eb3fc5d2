/*
 * Lists every picture the game loads as X-macro entries that pair an accessor name with a file
 * name in the bundle's resources folder, then declares the accessors. PictureItems.cpp expands the
 * same list to define them, and InstallCheck expands it to know which files to look for, so a
 * picture added here is declared, defined and checked with no other edit. The catalogue in Module1
 * names its accessors by hand, so a new food picture also needs a key there before the game can
 * deal it.
 */
#pragma once

#include "rb/Picture.h"

// The game's pictures, one accessor each, named after the item (Ref<Picture>
// apple() ...). Each returns the same cached picture at every call, or nil
// while its file cannot be loaded.
#define NUBRELLO_PICTURE_ITEMS(X)                                                                                      \
    X(artichoke, "artichoke.png")                                                                                      \
    X(asparagus, "asparagus.png")                                                                                      \
    X(broccoli, "broccoli.png")                                                                                        \
    X(cabbage, "cabbage.png")                                                                                          \
    X(carrot, "carrot.png")                                                                                            \
    X(cauliflower, "cauliflower.png")                                                                                  \
    X(corn, "corn.png")                                                                                                \
    X(cucumber, "cucumber.png")                                                                                        \
    X(greenonion, "green-onion.png")                                                                                   \
    X(greenpepper, "green-pepper.png")                                                                                 \
    X(lettuce, "lettuce.png")                                                                                          \
    X(onion, "onion.png")                                                                                              \
    X(peas, "peas.png")                                                                                                \
    X(spinach, "spinach.png")                                                                                          \
    X(tomato, "tomato.png")                                                                                            \
    X(apple, "apple.png")                                                                                              \
    X(apricot, "apricot.png")                                                                                          \
    X(banana, "banana.png")                                                                                            \
    X(blackberry, "blackberry.png")                                                                                    \
    X(blueberry, "blueberry.png")                                                                                      \
    X(cherry, "cherry.png")                                                                                            \
    X(grapes, "grapes.png")                                                                                            \
    X(lemon, "lemon.png")                                                                                              \
    X(lime, "lime.png")                                                                                                \
    X(orange, "orange.png")                                                                                            \
    X(peach, "peach.png")                                                                                              \
    X(pear, "pear.png")                                                                                                \
    X(pineapple, "pineapple.png")                                                                                      \
    X(strawberry, "strawberry.png")                                                                                    \
    X(watermelon, "watermelon.png")                                                                                    \
    X(bagel, "bagel.png")                                                                                              \
    X(bialy, "bialy.png")                                                                                              \
    X(challah, "challah.png")                                                                                          \
    X(cinnamonraisinbread, "cinnamon-raisin-bread.png")                                                                \
    X(cinnamonroll, "cinnamon-roll.png")                                                                               \
    X(cornbread, "cornbread.png")                                                                                      \
    X(cornryebread, "cornryebread.png")                                                                                \
    X(cracker, "cracker.png")                                                                                          \
    X(croissant, "croissant.png")                                                                                      \
    X(dinnerroll, "dinner-roll.png")                                                                                   \
    X(donut, "donut.png")                                                                                              \
    X(englishmuffin, "english-muffin.png")                                                                             \
    X(french_bread, "french_bread.png")                                                                                \
    X(frenchroll, "french-roll.png")                                                                                   \
    X(pancakes, "pancakes.png")                                                                                        \
    X(basket, "basket.png")                                                                                            \
    X(scoresign, "scoresign.png")                                                                                      \
    X(shadow, "shadow.png")                                                                                            \
    X(shadowmask, "shadowmask.png")                                                                                    \
    X(rows, "rows.png")                                                                                                \
    X(boxleft, "boxleft.png")                                                                                          \
    X(box, "box.png")                                                                                                  \
    X(boxright, "boxright.png")                                                                                        \
    X(frame1, "frame.png")                                                                                             \
    X(NubrelloIcon, "NubrelloIcon.png")

// Each entry becomes a plain function declaration, so the definitions live only in
// PictureItems.cpp. The name is the identifier callers use and need not match the file: frame1
// reads frame.png and greenonion reads green-onion.png. Names must be valid identifiers that clash
// with nothing else in the global namespace, while file names are passed as strings and may hold
// hyphens or underscores, as french_bread.png does. The macro is undefined right after its one use
// so that the same name can be defined again elsewhere without a redefinition.
#define NUBRELLO_DECLARE_PICTURE(name, file) rb::Ref<rb::Picture> name();
// Fifty-five entries: fifteen vegetables, fifteen fruits and fifteen breads, then ten board, box,
// frame and icon pictures. The list order is also the order in which InstallCheck reports
// unreadable pictures, so vegetables are named first, though the Module1 catalogue runs fruits,
// vegetables, breads. The board pictures are used directly by Window1, rows as the canvas backdrop
// and scoresign, basket, shadow and shadowmask when painting, rather than through the catalogue; a
// rename here must be made at those call sites too.
NUBRELLO_PICTURE_ITEMS(NUBRELLO_DECLARE_PICTURE)
#undef NUBRELLO_DECLARE_PICTURE
