/*
 * Defines one accessor per picture entry; each holds a function-local PictureItem built from the
 * file name on the accessor's first call, and returns what its Get gives.
 */
#include "PictureItems.h"

#include "PictureItem.h"

#define NUBRELLO_DEFINE_PICTURE(name, file)                                                                            \
    rb::Ref<rb::Picture> name()                                                                                        \
    {                                                                                                                  \
        static PictureItem item(file);                                                                                 \
        return item.Get();                                                                                             \
    }
// The macro is undefined right after its one use, leaving the name free elsewhere.
NUBRELLO_PICTURE_ITEMS(NUBRELLO_DEFINE_PICTURE)
#undef NUBRELLO_DEFINE_PICTURE
