/*
 * Builds a PluginClass from a plug-in's raw class definition record, whose fields are plain words
 * holding pointers and counts. RecordFault checks the header first; then properties, instance
 * methods and shared methods are read and checked, in that order. The first fault ends the build,
 * with its reason in refusal, and nothing is built. Texts are copied into std::string, so the
 * built class keeps no pointer into the record's names. Lookups by declaration or name scan
 * linearly and take the first match.
 */
#include "plugin/PluginClass.h"

#include "core/AsciiCase.h"

#include <algorithm>
#include <optional>

namespace rb {
namespace {

// Instance data is capped at 1 MiB (1 << 20 bytes).
constexpr std::uintptr_t kMaxInstanceDataSize = 1 << 20;

const char* TextAt(std::uintptr_t word)
{
    return reinterpret_cast<const char*>(word);
}

// Only sets refusal on a fault and then reports whether refusal is empty, so it relies on refusal
// being empty on entry. A zero count with a null table passes.
bool TableIsSane(std::uintptr_t table, std::uintptr_t count, const std::string& what, std::string& refusal)
{
    if (count > RB_PLUGIN_MAX_TABLE_COUNT)
        refusal = what + " count " + std::to_string(count) + " is over " + std::to_string(RB_PLUGIN_MAX_TABLE_COUNT);
    else if (count > 0 && table == 0)
        refusal = what + " table is null with a count of " + std::to_string(count);
    return refusal.empty();
}

std::optional<std::vector<PluginMethodEntry>> ReadMethods(std::uintptr_t table, std::uintptr_t count,
                                                          const std::string& what, std::string& refusal)
{
    if (!TableIsSane(table, count, what, refusal))
        return std::nullopt;
    // Reads count records straight from the plug-in's memory. TableIsSane only bounds the count
    // and rejects a null table, so the table must really hold that many records.
    const auto* records = reinterpret_cast<const RbMethodRecord*>(table);
    std::vector<PluginMethodEntry> methods;
    for (std::uintptr_t i = 0; i < count; ++i) {
        if (records[i].function == 0 || records[i].declaration == 0) {
            refusal =
                what + " " + std::to_string(i) + " has no " + (records[i].function == 0 ? "function" : "declaration");
            return std::nullopt;
        }
        methods.push_back({TextAt(records[i].declaration), records[i].function});
    }
    return methods;
}

// An empty result means the property is usable. The checks run in order, so a record missing both
// its name and its type reports only the name. A plug-in getter ends the checks. Only the standard
// getter, which reads the value straight from instance data, needs an Integer type and an offset
// in bounds.
std::string PropertyFault(const RbPropertyRecord& record, std::uintptr_t dataSize)
{
    if (record.name == 0)
        return "has no name";
    if (record.type == 0)
        return "has no type";
    if (record.getter == 0)
        return "has no getter";
    if (record.getter != RB_STANDARD_GETTER)
        return {};
    if (!EqualsIgnoringAsciiCase(TextAt(record.type), "integer"))
        return "uses the standard getter but is not an Integer";
    // Written so that no addition can overflow. With 64 bytes of data, offset 60 leaves 4 bytes,
    // enough for an int32. Offset 62 leaves 2 bytes and is refused.
    if (record.valueOffset > dataSize || dataSize - record.valueOffset < sizeof(std::int32_t))
        return "is read past the " + std::to_string(dataSize) + " bytes of instance data";
    return {};
}

std::optional<std::vector<PluginProperty>> ReadProperties(const RbClassDefinition& record, std::string& refusal)
{
    if (!TableIsSane(record.properties, record.propertyCount, "property", refusal))
        return std::nullopt;
    const auto* records = reinterpret_cast<const RbPropertyRecord*>(record.properties);
    std::vector<PluginProperty> properties;
    for (std::uintptr_t i = 0; i < record.propertyCount; ++i) {
        if (const std::string fault = PropertyFault(records[i], record.instanceDataSize); !fault.empty()) {
            refusal = "property " + std::to_string(i) + " " + fault;
            return std::nullopt;
        }
        properties.push_back(
            {TextAt(records[i].name), TextAt(records[i].type), records[i].getter, records[i].valueOffset});
    }
    return properties;
}

std::string RecordFault(const RbClassDefinition* record)
{
    if (record == nullptr)
        return "the record is null";
    if (record->version != RB_PLUGIN_RECORD_VERSION)
        return "version " + std::to_string(record->version) + ", not " + std::to_string(RB_PLUGIN_RECORD_VERSION);
    if (record->name == 0)
        return "the record has no name";
    if (record->instanceDataSize > kMaxInstanceDataSize)
        return "instance data of " + std::to_string(record->instanceDataSize) + " bytes";
    return {};
}

// Declarations are compared exactly, case included; 0 means there is no such method.
std::uintptr_t FunctionOf(const std::vector<PluginMethodEntry>& methods, std::string_view declaration)
{
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [&](const PluginMethodEntry& method) { return method.declaration == declaration; });
    return found == methods.end() ? 0 : found->function;
}

} // namespace

bool PluginProperty::IsInteger() const
{
    return EqualsIgnoringAsciiCase(type, "integer");
}

bool PluginProperty::IsString() const
{
    return EqualsIgnoringAsciiCase(type, "string");
}

std::shared_ptr<const PluginClass> PluginClass::FromRecord(const RbClassDefinition* record, std::string& refusal)
{
    refusal = RecordFault(record);
    if (!refusal.empty())
        return nullptr;
    auto properties = ReadProperties(*record, refusal);
    if (!properties)
        return nullptr;
    auto methods = ReadMethods(record->methods, record->methodCount, "method", refusal);
    if (!methods)
        return nullptr;
    auto shared = ReadMethods(record->sharedMethods, record->sharedMethodCount, "shared method", refusal);
    if (!shared)
        return nullptr;
    // Made with new because the constructor is private, which std::make_shared could not reach.
    std::shared_ptr<PluginClass> described(new PluginClass);
    described->name_ = TextAt(record->name);
    described->instanceDataSize_ = record->instanceDataSize;
    described->constructor_ = reinterpret_cast<RbObjectHook>(record->constructor);
    described->destructor_ = reinterpret_cast<RbObjectHook>(record->destructor);
    described->properties_ = std::move(*properties);
    described->methods_ = std::move(*methods);
    described->sharedMethods_ = std::move(*shared);
    return described;
}

std::uintptr_t PluginClass::Method(std::string_view declaration) const
{
    return FunctionOf(methods_, declaration);
}

std::uintptr_t PluginClass::SharedMethod(std::string_view declaration) const
{
    return FunctionOf(sharedMethods_, declaration);
}

const PluginProperty* PluginClass::Property(std::string_view name) const
{
    const auto found = std::find_if(properties_.begin(), properties_.end(),
                                    [&](const PluginProperty& property) { return property.name == name; });
    return found == properties_.end() ? nullptr : &*found;
}

} // namespace rb
