// A plug-in of the tests that registers a good class and a good global method,
// then one malformed record of each kind, then a good class and method again:
// the host must refuse each bad record and keep the rest.
#include "rb/PluginABI.h"

#include <iterator>

namespace {

template <class Pointer>
uintptr_t Word(Pointer* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

int32_t Zero()
{
    return 0;
}

const RbMethodRecord kGoodMethods[] = {{Word(&Zero), 0, Word("Zero as integer"), 0}};
const RbMethodRecord kNoFunction[] = {{0, 0, Word("Nothing as integer"), 0}};
const RbMethodRecord kNoDeclaration[] = {{Word(&Zero), 0, 0, 0}};
const RbPropertyRecord kStringWithStandardGetter[] = {
    {0, Word("Text"), Word("String"), 0, RB_STANDARD_GETTER, 0, 0, {}}};
const RbPropertyRecord kIntegerPastTheData[] = {{0, Word("Handle"), Word("Integer"), 0, RB_STANDARD_GETTER, 0, 0, {}}};
const RbPropertyRecord kNoGetter[] = {{0, Word("Handle"), Word("Integer"), 0, 0, 0, 0, {}}};

RbClassDefinition Good(const char* name)
{
    RbClassDefinition record{};
    record.version = RB_PLUGIN_RECORD_VERSION;
    record.name = Word(name);
    record.instanceDataSize = 4;
    record.methods = Word(kGoodMethods);
    record.methodCount = std::size(kGoodMethods);
    return record;
}

template <class Change>
RbClassDefinition Bad(Change change)
{
    RbClassDefinition record = Good("BadTest");
    change(record);
    return record;
}

const RbClassDefinition kGoodBefore = Good("GoodBeforeTest");
const RbClassDefinition kGoodAfter = Good("GoodAfterTest");
const RbClassDefinition kBadClasses[] = {
    Bad([](RbClassDefinition& r) { r.version = 8; }),
    Bad([](RbClassDefinition& r) { r.name = 0; }),
    Bad([](RbClassDefinition& r) { r.methodCount = RB_PLUGIN_MAX_TABLE_COUNT + 1; }),
    Bad([](RbClassDefinition& r) { r.methods = 0; }),
    Bad([](RbClassDefinition& r) {
        r.sharedMethods = 0;
        r.sharedMethodCount = 3;
    }),
    Bad([](RbClassDefinition& r) { r.methods = Word(kNoFunction); }),
    Bad([](RbClassDefinition& r) { r.methods = Word(kNoDeclaration); }),
    Bad([](RbClassDefinition& r) {
        r.properties = Word(kStringWithStandardGetter);
        r.propertyCount = 1;
    }),
    Bad([](RbClassDefinition& r) {
        r.properties = Word(kIntegerPastTheData);
        r.propertyCount = 1;
        r.instanceDataSize = 2;
    }),
    Bad([](RbClassDefinition& r) {
        r.properties = Word(kNoGetter);
        r.propertyCount = 1;
    }),
    Bad([](RbClassDefinition& r) {
        r.name = Word("Broken\nName");
        r.methods = 0;
    }),
    Good("GoodBeforeTest"),
};
const RbClassDefinition kBadExtensions[] = {
    Bad([](RbClassDefinition& r) {
        r.version = 0;
        r.name = Word("folderitem");
    }),
    Bad([](RbClassDefinition& r) { r.name = 0; }),
};

const RbMethodRecord kGoodGlobalBefore = {Word(&Zero), 0, Word("GoodBeforeTest as integer"), 0};
const RbMethodRecord kGoodGlobalAfter = {Word(&Zero), 0, Word("GoodAfterTest as integer"), 0};
const RbMethodRecord kBadGlobals[] = {kNoFunction[0], kNoDeclaration[0], kGoodGlobalBefore};

} // namespace

void REALPluginMain(RbResolver resolver)
{
    const auto registerClass = reinterpret_cast<RbPluginRegisterClassFn>(resolver("PluginRegisterClass"));
    const auto registerExtension =
        reinterpret_cast<RbPluginRegisterClassExtensionFn>(resolver("PluginRegisterClassExtension"));
    const auto registerMethod = reinterpret_cast<RbPluginRegisterMethodFn>(resolver("PluginRegisterMethod"));
    reinterpret_cast<RbRegisterPluginVersionFn>(resolver("RegisterPluginVersion"))(RB_PLUGIN_RECORD_VERSION);

    registerClass(&kGoodBefore);
    registerMethod(&kGoodGlobalBefore);
    for (const RbClassDefinition& record : kBadClasses)
        registerClass(&record);
    registerClass(nullptr);
    for (const RbClassDefinition& record : kBadExtensions)
        registerExtension(&record);
    registerExtension(nullptr);
    for (const RbMethodRecord& record : kBadGlobals)
        registerMethod(&record);
    registerMethod(nullptr);
    registerClass(&kGoodAfter);
    registerMethod(&kGoodGlobalAfter);
}
