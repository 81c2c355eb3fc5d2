#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace platform {
namespace {

// Waited for at the latest when the program ends.
std::future<void>& Loading()
{
    static std::future<void> loading;
    return loading;
}

} // namespace

void StartFontConfiguration()
{
    if (!Loading().valid())
        Loading() = std::async(std::launch::async, [] { FcInit(); });
}

void AwaitFontConfiguration()
{
    if (Loading().valid())
        Loading().get();
}

} // namespace platform
