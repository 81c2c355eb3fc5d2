#include "PluginTestSupport.h"

#include "rb/testing/Plugins.h"

namespace rbtest {

void LoadTestPlugin()
{
    static const bool loaded = [] {
        rb::testing::LoadPluginsFrom(RB_TEST_PLUGINS);
        return true;
    }();
    (void)loaded;
}

} // namespace rbtest
