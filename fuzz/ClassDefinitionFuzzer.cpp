// The host's acceptance of a class definition or class extension record. The
// first byte chooses a class, an extension or a null record; then eight bytes
// fill each of the record's 32 words, and then each word of its tables, in
// the order properties, methods, shared methods. A word that holds a pointer
// only chooses among pointers the fuzzer can make valid (null, a name, a
// table, a hook); versions, sizes, counts, offsets and reserved words are
// taken as they come. A table has as many records as its count says, up to
// one past the host's limit.
#include "FuzzSupport.h"

#include "rb/PluginABI.h"
#include "rb/PluginHost.h"
#include "rb/testing/Plugins.h"

#include <QString>
#include <QtGlobal>

#include <strings.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A few names, so that the registry stays small however long the run.
constexpr std::array<const char*, 4> kClassNames = {nullptr, "FuzzKWX", "folderitem", ""};
// A null entry leaves a method record without a declaration, which IsBad counts as a fault. Any
// entry can be drawn by several records, so a table can declare the same method twice.
constexpr std::array<const char*, 5> kDeclarations = {nullptr, "Close", "Reset", "Name as string",
                                                      "Font(Style as integer) as FontKWX"};
// A null name makes a property bad. Names can repeat across records, and CheckProperties checks
// only the first record of each name.
constexpr std::array<const char*, 4> kPropertyNames = {nullptr, "Handle", "Format", "File"};
// "Integer" and "integer" both pass IsInteger because strcasecmp ignores case. "Folderitem" and
// "Boolean" get ObjectGetter, and a null type makes the property bad.
constexpr std::array<const char*, 6> kPropertyTypes = {nullptr,  "Integer",    "integer",
                                                       "String", "Folderitem", "Boolean"};
// The largest instance data the host takes.
constexpr std::uintptr_t kMaxInstanceDataSize = 1 << 20;
// IntegerGetter returns this value, and CheckProperty expects it from any Integer property whose
// getter is not RB_STANDARD_GETTER.
constexpr std::int32_t kGetterValue = 0x4B575831;
// StringGetter builds its string from these three bytes without the terminator. CheckProperty
// compares the property's bytes with this text.
constexpr char kGetterText[] = "got";

// ShapeOf takes the first byte mod 3: 0 is Class, 1 is Extension and 2 is Null.
enum class Kind { Class, Extension, Null };

// Picks a text by word mod N, so word 6 with four class names gives index 2, "folderitem". A null
// entry yields the word 0.
template <std::size_t N>
std::uintptr_t Choose(std::uint64_t word, const std::array<const char*, N>& texts)
{
    return reinterpret_cast<std::uintptr_t>(texts[word % N]);
}

template <class Function>
std::uintptr_t Address(Function* function)
{
    return reinterpret_cast<std::uintptr_t>(function);
}

// A zero word never matches. Any nonzero word comes from Choose, so it points at terminated text.
bool IsType(std::uintptr_t type, const char* name)
{
    return type != 0 && strcasecmp(reinterpret_cast<const char*>(type), name) == 0;
}

bool IsInteger(std::uintptr_t type)
{
    return IsType(type, "integer");
}

bool IsString(std::uintptr_t type)
{
    return IsType(type, "string");
}

// What the hooks check and count for the instance under test.
struct Instance {
    // Set by CheckInstance from the host's description before each instance; the hooks walk
    // exactly this many bytes.
    std::size_t dataSize = 0;
    // Set once Construct has written the pattern, so Destruct and ValueAt expect the pattern
    // instead of zeros.
    bool filled = false;
    int constructed = 0;
    int destroyed = 0;
};
// A single global, because the hooks receive only the host object and need the expected size and
// counters from somewhere.
Instance current;

// A known byte for each offset: 0 gives 7, 1 gives 138, 2 gives 269 mod 256 = 13.
unsigned char Pattern(std::size_t at)
{
    return static_cast<unsigned char>(at * 131 + 7);
}

unsigned char* DataOf(RbHostObject* object)
{
    return static_cast<unsigned char*>(RbInstanceData(object));
}

// Each byte must still be zero when the constructor starts; each byte is then overwritten with the
// pattern.
void Construct(RbHostObject* object)
{
    unsigned char* data = DataOf(object);
    for (std::size_t at = 0; at < current.dataSize; ++at) {
        rbfuzz::Require(data[at] == 0, "instance data is not zeroed before the constructor");
        data[at] = Pattern(at);
    }
    current.filled = true;
    ++current.constructed;
}

// Each byte must be unchanged since construction: the pattern if the constructor ran, zeros if it
// did not.
void Destruct(RbHostObject* object)
{
    const unsigned char* data = DataOf(object);
    for (std::size_t at = 0; at < current.dataSize; ++at)
        rbfuzz::Require(data[at] == (current.filled ? Pattern(at) : 0), "instance data changed under the plug-in");
    ++current.destroyed;
}

std::int32_t IntegerGetter(RbHostObject*)
{
    return kGetterValue;
}

// The callback is looked up on the first call only. The length excludes the terminator, so the
// string is "got" in three bytes.
RbHostString* StringGetter(RbHostObject*)
{
    static const auto buildString = rbfuzz::HostCallback<RbREALBuildStringFn>("REALBuildString");
    return buildString(kGetterText, sizeof kGetterText - 1);
}

// Any type other than Integer or String gets this getter, so CheckProperty expects nil from it.
RbHostObject* ObjectGetter(RbHostObject*)
{
    return nullptr;
}

// The getter a plug-in would write for the type, returning what the type says.
std::uintptr_t GetterFor(std::uintptr_t type)
{
    if (IsInteger(type))
        return Address(&IntegerGetter);
    if (IsString(type))
        return Address(&StringGetter);
    return Address(&ObjectGetter);
}

// Two distinct addresses let CheckMethods tell which record's function the host kept for a
// declaration.
void MethodA() {}
void MethodB() {}

// The record and the tables it points to, made from the input.
struct Shape {
    Kind kind = Kind::Class;
    // Overwritten whole by ShapeOf's memcpy, then its pointer fields are replaced.
    RbClassDefinition record{};
    // The record's table words point into these buffers, so the vectors must not be resized after
    // ShapeOf takes their addresses.
    std::vector<RbPropertyRecord> properties;
    std::vector<RbMethodRecord> methods;
    std::vector<RbMethodRecord> sharedMethods;
};

// Caps the allocation at one record past the limit, enough to exceed it. The record's own count
// keeps its full input value.
std::size_t RecordsFor(std::uintptr_t count)
{
    return std::min<std::uintptr_t>(count, RB_PLUGIN_MAX_TABLE_COUNT + 1);
}

void FillProperties(Shape& shape, std::span<const std::uint8_t>& input)
{
    shape.properties.resize(RecordsFor(shape.record.propertyCount));
    for (RbPropertyRecord& property : shape.properties) {
        property.reserved0 = rbfuzz::TakeWord(input);
        property.name = Choose(rbfuzz::TakeWord(input), kPropertyNames);
        property.type = Choose(rbfuzz::TakeWord(input), kPropertyTypes);
        property.reserved3 = rbfuzz::TakeWord(input);
        // Word mod 3: 0 gives no getter, 1 the standard getter, and 2 the typed getter. For
        // example, 5 % 3 = 2 gives GetterFor(type).
        const std::uint64_t getter = rbfuzz::TakeWord(input) % 3;
        property.getter = getter == 0 ? 0 : getter == 1 ? RB_STANDARD_GETTER : GetterFor(property.type);
        // Consumed anyway, so each later field keeps its place in the input.
        rbfuzz::TakeWord(input); // the setter: the host never calls one
        property.valueOffset = rbfuzz::TakeWord(input);
        for (std::uintptr_t& word : property.reserved7)
            word = rbfuzz::TakeWord(input);
    }
}

// Four words per record. The function word mod 3 picks null, MethodA or MethodB.
void FillMethods(std::vector<RbMethodRecord>& methods, std::uintptr_t count, std::span<const std::uint8_t>& input)
{
    methods.resize(RecordsFor(count));
    const std::array<std::uintptr_t, 3> functions = {0, Address(&MethodA), Address(&MethodB)};
    for (RbMethodRecord& method : methods) {
        method.function = functions[rbfuzz::TakeWord(input) % functions.size()];
        method.reserved1 = rbfuzz::TakeWord(input);
        method.declaration = Choose(rbfuzz::TakeWord(input), kDeclarations);
        method.reserved3 = rbfuzz::TakeWord(input);
    }
}

// An even word gives a null table; an odd word gives the vector's buffer. An even word with a
// nonzero count makes the fault TableIsBad looks for.
template <class Record>
std::uintptr_t TableWord(std::uint64_t word, const std::vector<Record>& table)
{
    return word % 2 == 0 ? 0 : reinterpret_cast<std::uintptr_t>(table.data());
}

Shape ShapeOf(std::span<const std::uint8_t> input)
{
    Shape shape;
    // Take leaves missing bytes as zero, so an empty input gives a Class with all 32 words zero.
    shape.kind = static_cast<Kind>(rbfuzz::Take(input, 1) % 3);
    std::array<std::uintptr_t, 32> words{};
    for (std::uintptr_t& word : words)
        word = rbfuzz::TakeWord(input);
    // The raw words fill every field first, so versions, sizes, counts, offsets and reserved words
    // keep their input values. Only the pointer fields are replaced below.
    std::memcpy(&shape.record, words.data(), sizeof shape.record);
    RbClassDefinition& record = shape.record;
    record.name = Choose(words[1], kClassNames);
    record.constructor = words[5] % 2 == 0 ? 0 : Address(&Construct);
    record.destructor = words[6] % 2 == 0 ? 0 : Address(&Destruct);
    // The tables are sized from the counts the memcpy just set. They are filled in the order
    // properties, methods, shared methods.
    FillProperties(shape, input);
    FillMethods(shape.methods, record.methodCount, input);
    FillMethods(shape.sharedMethods, record.sharedMethodCount, input);
    // Addresses are taken only after every vector is filled, since resizing could move a buffer.
    record.properties = TableWord(words[7], shape.properties);
    record.methods = TableWord(words[9], shape.methods);
    record.sharedMethods = TableWord(words[23], shape.sharedMethods);
    return shape;
}

// The faults the interface's header says the host refuses a record for.
bool TableIsBad(std::uintptr_t table, std::uintptr_t count)
{
    return count > RB_PLUGIN_MAX_TABLE_COUNT || (count > 0 && table == 0);
}

// Each built record is checked even when the table word is null. That costs nothing, since a null
// table with a nonzero count is already bad and a zero count leaves the vector empty.
bool MethodsAreBad(const std::vector<RbMethodRecord>& methods, std::uintptr_t table, std::uintptr_t count)
{
    return TableIsBad(table, count) || std::any_of(methods.begin(), methods.end(), [](const RbMethodRecord& method) {
               return method.function == 0 || method.declaration == 0;
           });
}

// A standard getter reads four bytes at valueOffset, which must fit in the data. With size 8,
// offset 4 leaves 4 bytes and passes. Offset 5 leaves 3 and fails. Offset 9 fails the first test,
// which also keeps the subtraction from wrapping.
bool PropertyIsBad(const RbPropertyRecord& property, std::uintptr_t dataSize)
{
    if (property.name == 0 || property.type == 0 || property.getter == 0)
        return true;
    return property.getter == RB_STANDARD_GETTER &&
           (!IsInteger(property.type) || property.valueOffset > dataSize || dataSize - property.valueOffset < 4);
}

bool IsBad(const Shape& shape)
{
    const RbClassDefinition& record = shape.record;
    // The limit is 1 << 20 = 1048576 bytes; one byte more is refused.
    if (record.version != RB_PLUGIN_RECORD_VERSION || record.name == 0 ||
        record.instanceDataSize > kMaxInstanceDataSize)
        return true;
    // Each property is judged against the record's own instanceDataSize, as the standard getter
    // reads within it.
    if (TableIsBad(record.properties, record.propertyCount) ||
        std::any_of(shape.properties.begin(), shape.properties.end(),
                    [&](const RbPropertyRecord& property) { return PropertyIsBad(property, record.instanceDataSize); }))
        return true;
    return MethodsAreBad(shape.methods, record.methods, record.methodCount) ||
           MethodsAreBad(shape.sharedMethods, record.sharedMethods, record.sharedMethodCount);
}

// The host's lines on standard error about plug-ins, caught instead of shown.
std::vector<std::string> lines;

// Only the "rb.plugin" category is kept; every other message is dropped.
void CatchLine(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category != nullptr && std::strcmp(context.category, "rb.plugin") == 0)
        lines.push_back(message.toStdString());
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Callers pass only words checked nonzero or drawn from a table entry that is not null.
std::string Text(std::uintptr_t word)
{
    return reinterpret_cast<const char*>(word);
}

// A name already registered is refused like a bad record. The check is skipped for bad records, so
// Text never sees a null name. Acceptance must append the one name at the end with no line;
// refusal must leave the list unchanged with one line.
void RegisterClass(const Shape& shape, bool bad)
{
    static const auto registerClass = rbfuzz::HostCallback<RbPluginRegisterClassFn>("PluginRegisterClass");
    const std::vector<std::string> before = rb::PluginClassNames();
    lines.clear();
    registerClass(&shape.record);
    const std::vector<std::string> after = rb::PluginClassNames();
    if (bad || Contains(before, Text(shape.record.name))) {
        rbfuzz::Require(after == before, "a refused class was registered");
        rbfuzz::Require(lines.size() == 1, "a refused class was not reported in one line");
        return;
    }
    rbfuzz::Require(after.size() == before.size() + 1 && after.back() == Text(shape.record.name),
                    "a sound class was not registered");
    rbfuzz::Require(lines.empty(), "a sound class was reported");
}

// Keys are the name and declaration joined by a dot. A key repeated within the table or from
// earlier runs expects one line each. For example, two "Close" methods on "FuzzKWX" give
// "FuzzKWX.Close" once new and once duplicate, so one line is expected. Every key must resolve
// afterwards.
void RegisterExtension(const Shape& shape, bool bad)
{
    static const auto registerExtension =
        rbfuzz::HostCallback<RbPluginRegisterClassExtensionFn>("PluginRegisterClassExtension");
    const std::vector<std::string> before = rb::PluginEntrypointKeys();
    lines.clear();
    registerExtension(&shape.record);
    if (bad) {
        rbfuzz::Require(rb::PluginEntrypointKeys() == before, "a refused extension added methods");
        rbfuzz::Require(lines.size() == 1, "a refused extension was not reported in one line");
        return;
    }
    std::set<std::string> keys(before.begin(), before.end());
    std::size_t duplicates = 0;
    for (const RbMethodRecord& method : shape.methods) {
        const std::string key = Text(shape.record.name) + "." + Text(method.declaration);
        duplicates += keys.insert(key).second ? 0 : 1;
        rbfuzz::Require(rb::RuntimeLookupPluginEntrypoint(key) != nullptr, "an extension method has no entry point");
    }
    rbfuzz::Require(lines.size() == duplicates, "an extension's methods were not reported once per duplicate key");
}

// A null record must leave the registry unchanged and produce exactly one line.
void RegisterNull()
{
    static const auto registerClass = rbfuzz::HostCallback<RbPluginRegisterClassFn>("PluginRegisterClass");
    const std::vector<std::string> before = rb::PluginClassNames();
    lines.clear();
    registerClass(nullptr);
    rbfuzz::Require(rb::PluginClassNames() == before && lines.size() == 1, "a null record was not refused in one line");
}

// Returns the first record whose declaration matches, or 0 when none does. Of two "Close" records,
// the first one's function is expected.
std::uintptr_t FirstFunction(const std::vector<RbMethodRecord>& methods, const char* declaration)
{
    const auto found = std::find_if(methods.begin(), methods.end(), [&](const RbMethodRecord& method) {
        return std::strcmp(reinterpret_cast<const char*>(method.declaration), declaration) == 0;
    });
    return found == methods.end() ? 0 : found->function;
}

// Each named declaration is asked for, including ones the shape lacks, whose expected answer is
// null.
void CheckMethods(const rb::Ref<rb::Object>& object, const rb::PluginClass& described, const Shape& shape)
{
    for (const char* declaration : kDeclarations) {
        if (declaration == nullptr)
            continue;
        rbfuzz::Require(rb::PluginMethod(object, declaration) ==
                            reinterpret_cast<void*>(FirstFunction(shape.methods, declaration)),
                        "an instance method is not the first of its declaration");
        rbfuzz::Require(rb::testing::SharedMethod(described, declaration) ==
                            FirstFunction(shape.sharedMethods, declaration),
                        "a shared method is not the first of its declaration");
    }
}

// Only rb::UsageException counts as thrown; any other exception propagates.
template <class Call>
bool Throws(Call call)
{
    try {
        call();
    } catch (const rb::UsageException&) {
        return true;
    }
    return false;
}

// The four bytes a standard getter reads, in memory order. Offset 0 reads 7, 138, 13 and 144
// (3*131+7 = 400 mod 256), or zeros when no constructor ran.
std::int32_t ValueAt(std::size_t offset)
{
    std::array<unsigned char, 4> bytes{};
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = current.filled ? Pattern(offset + at) : 0;
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

void CheckProperty(const rb::Ref<rb::Object>& object, const RbPropertyRecord& property)
{
    const std::string name = Text(property.name);
    if (IsInteger(property.type)) {
        const std::int32_t expected =
            property.getter == RB_STANDARD_GETTER ? ValueAt(property.valueOffset) : kGetterValue;
        rbfuzz::Require(rb::IntegerProperty(object, name) == expected, "an Integer property has the wrong value");
        rbfuzz::Require(Throws([&] { rb::ObjectProperty(object, name); }), "an Integer property was read as an object");
        return;
    }
    const rb::Ref<rb::Object> value = rb::ObjectProperty(object, name);
    if (IsString(property.type))
        rbfuzz::Require(rb::HostStringBytes(value) == kGetterText, "a String property is not its getter's string");
    else
        rbfuzz::Require(value.IsNil(), "an object property is not its getter's nil");
    rbfuzz::Require(Throws([&] { rb::IntegerProperty(object, name); }), "an object property was read as an Integer");
}

// Only the first record of each name is checked, so its type and getter decide the expected value.
void CheckProperties(const rb::Ref<rb::Object>& object, const Shape& shape)
{
    std::set<std::string> seen;
    for (const RbPropertyRecord& property : shape.properties)
        if (seen.insert(Text(property.name)).second)
            CheckProperty(object, property);
    rbfuzz::Require(Throws([&] { rb::IntegerProperty(object, "NoSuchProperty"); }), "an unknown property was read");
}

// Makes one instance, uses it and lets it go, checking the hooks ran once each.
template <class Make>
void CheckInstance(const rb::PluginClass& described, const Shape& shape, Make make)
{
    // The size comes from the host's description, not from the record. Counters reset before the
    // instance is made.
    current = {rb::testing::InstanceDataSize(described), false, 0, 0};
    {
        const rb::Ref<rb::Object> object = make();
        rbfuzz::Require(!object.IsNil(), "a registered class gave no instance");
        rbfuzz::Require(current.constructed == (shape.record.constructor != 0 ? 1 : 0),
                        "the constructor did not run once");
        CheckProperties(object, shape);
        CheckMethods(object, described, shape);
        rbfuzz::Require(current.destroyed == 0, "the destructor ran while the instance was held");
    }
    rbfuzz::Require(current.destroyed == (shape.record.destructor != 0 ? 1 : 0),
                    "the destructor did not run once when the last reference went");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Set with overwrite before UseOwnHome, whose own setenv does not overwrite, so only rb.plugin
    // warnings reach CatchLine.
    setenv("QT_LOGGING_RULES", "rb.*=false;qt.*=false;rb.plugin.warning=true", 1);
    rbfuzz::UseOwnHome();
    qInstallMessageHandler(&CatchLine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Shape shape = ShapeOf({data, size});
    if (shape.kind == Kind::Null) {
        RegisterNull();
        return 0;
    }
    const bool bad = IsBad(shape);
    std::string refusal;
    // The record is read without registering it. The refusal text must be filled only on refusal.
    const auto described = rb::testing::ReadClassRecord(&shape.record, refusal);
    rbfuzz::Require(!described == bad, bad ? "a bad record was accepted" : "a sound record was refused");
    rbfuzz::Require(refusal.empty() != bad, "a refusal gave no reason, or an acceptance gave one");
    if (shape.kind == Kind::Extension) {
        RegisterExtension(shape, bad);
        return 0;
    }
    // Taken before registering, since afterwards the name is always present.
    const bool fresh = !bad && !Contains(rb::PluginClassNames(), Text(shape.record.name));
    RegisterClass(shape, bad);
    if (bad)
        return 0;
    CheckInstance(*described, shape, [&] { return rb::testing::NewPluginObject(described); });
    // PluginNewInstance is tried only when this run registered the name; otherwise the name
    // belongs to an earlier class whose shape differs.
    if (fresh) {
        static const auto newInstance = rbfuzz::HostCallback<RbPluginNewInstanceFn>("PluginNewInstance");
        CheckInstance(*described, shape,
                      [&] { return rb::AdoptPluginResult(newInstance(Text(shape.record.name).c_str())); });
    }
    return 0;
}
