/*
 * Builds the class and method records the host reads, as static constants, and hands them over in
 * RegisterAll. Function and string pointers are stored as uintptr_t words through Word. Method and
 * Property pair a function with its declaration text or type. ClassRecord turns a ClassLayout into
 * an RbClassDefinition, taking each table's pointer and count from its span. Five classes, one
 * extension of the host's folderitem class and two global methods are described. RegisterAll
 * passes the five classes first, then the extension, then the two methods.
 */
#include "Registration.h"

#include "FontActivation.h"
#include "FontFamilyKWX.h"
#include "FontIterators.h"
#include "FontKWX.h"
#include "GlobalMethods.h"
#include "HostCallbacks.h"
#include "InstanceData.h"

#include <iterator>
#include <span>

namespace kwx {

namespace {

// Every pointer enters the records as an integer word. The names, declarations and tables must
// outlive the host's use of the records; string literals and the static arrays here last for the
// whole program.
template <typename Pointer>
uintptr_t Word(Pointer* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

template <typename Function>
RbMethodRecord Method(Function* function, const char* declaration)
{
    // Only the function and declaration words are filled; the other two fields are zero.
    return RbMethodRecord{Word(function), 0, Word(declaration), 0};
}

RbPropertyRecord Property(const char* name, const char* type, uintptr_t getter)
{
    // Value-initialized, so every field not set below is zero.
    RbPropertyRecord record{};
    record.name = Word(name);
    record.type = Word(type);
    // This overload takes a getter already in word form, as used for Handle. The template overload
    // below first converts a getter function with Word.
    record.getter = getter;
    return record;
}

template <typename Getter>
RbPropertyRecord Property(const char* name, const char* type, Getter* getter)
{
    return Property(name, type, Word(getter));
}

// Fields left out of the designated initializers below stay null or empty. ClassRecord turns those
// into zero words and zero counts.
struct ClassLayout {
    const char* name = nullptr;
    std::size_t instanceDataSize = 0;
    RbObjectHook constructor = nullptr;
    RbObjectHook destructor = nullptr;
    std::span<const RbPropertyRecord> properties = {};
    std::span<const RbMethodRecord> methods = {};
    std::span<const RbMethodRecord> sharedMethods = {};
};

uintptr_t TableWord(auto table)
{
    // An empty span gives 0 rather than its data pointer. A class without a given table, such as
    // the folderitem extension's properties, therefore records a null table with count 0.
    return table.empty() ? 0 : Word(table.data());
}

RbClassDefinition ClassRecord(const ClassLayout& layout)
{
    RbClassDefinition record{};
    record.version = RB_PLUGIN_RECORD_VERSION;
    record.name = Word(layout.name);
    record.instanceDataSize = layout.instanceDataSize;
    // Word of a null hook is 0, so a class without a constructor or destructor records zero for
    // it.
    record.constructor = Word(layout.constructor);
    record.destructor = Word(layout.destructor);
    record.properties = TableWord(layout.properties);
    record.propertyCount = layout.properties.size();
    record.methods = TableWord(layout.methods);
    record.methodCount = layout.methods.size();
    record.sharedMethods = TableWord(layout.sharedMethods);
    record.sharedMethodCount = layout.sharedMethods.size();
    return record;
}

// FontKWX

const RbPropertyRecord kFontProperties[] = {
    Property("Handle", "Integer", RB_STANDARD_GETTER),
    Property("Format", "String", &FontKWX::Format),
    Property("File", "Folderitem", &FontKWX::File),
};

const RbMethodRecord kFontMethods[] = {
    Method(&FontKWX::GenerationCount, "GenerationCount as integer"),
    Method(&FontKWX::FontFamily, "FontFamily as FontFamilyKWX"),
    Method(&FontKWX::FontFamilyWithStyle, "FontFamily(byref style as integer) as FontFamilyKWX"),
};

const RbMethodRecord kFontSharedMethods[] = {
    Method(&FontKWX::GetSystemFont, "GetSystemFont as integer"),
    Method(&FontKWX::GetApplicationFont, "GetApplicationFont as integer"),
    Method(&FontKWX::GetSystemFontName, "GetSystemFontName as string"),
    Method(&FontKWX::GetApplicationFontName, "GetApplicationFontName as string"),
    Method(&FontKWX::GetFontName, "GetFontName(FontNumber as integer) as string"),
    Method(&FontKWX::GetFontNumber, "GetFontNumber(Name as string) as integer"),
};

// Each instanceDataSize is the size of the struct that InstanceDataOf later reads from objects of
// that class. FontKWX has no constructor or destructor hook.
const RbClassDefinition kFontClass = ClassRecord({
    .name = "FontKWX",
    .instanceDataSize = sizeof(FontData),
    .properties = kFontProperties,
    .methods = kFontMethods,
    .sharedMethods = kFontSharedMethods,
});

// FontFamilyFontIteratorKWX

const RbMethodRecord kFamilyFontIteratorMethods[] = {
    Method(&FontFamilyFontIteratorKWX::Close, "Close"),
    Method(&FontFamilyFontIteratorKWX::Reset, "Reset"),
    Method(&FontFamilyFontIteratorKWX::NextFont, "NextFont as FontKWX"),
    Method(&FontFamilyFontIteratorKWX::NextFontWithStyleAndSize,
           "NextFont(byref style as integer, byref size as integer) as FontKWX"),
};

// The same Close function serves as both the destructor hook and the script's Close method. With
// no constructor hook, objects of this class get their data from FamilyFontIteratorFromRecord
// instead.
const RbClassDefinition kFamilyFontIteratorClass = ClassRecord({
    .name = "FontFamilyFontIteratorKWX",
    .instanceDataSize = sizeof(FamilyFontIteratorData),
    .destructor = &FontFamilyFontIteratorKWX::Close,
    .methods = kFamilyFontIteratorMethods,
});

// FontFamilyKWX

const RbPropertyRecord kFamilyProperties[] = {
    Property("Handle", "Integer", RB_STANDARD_GETTER),
};

const RbMethodRecord kFamilyMethods[] = {
    Method(&FontFamilyKWX::Font, "Font(Style as integer) as FontKWX"),
    Method(&FontFamilyKWX::FontWithIntrinsicStyle,
           "Font(Style as integer, byref IntrinsicStyle as integer) as FontKWX"),
    Method(&FontFamilyKWX::FontFamilyResource, "FontFamilyResource(Style as integer, Size as integer) as string"),
    Method(&FontFamilyKWX::FontContainer, "FontContainer(Style as integer, Size as integer) as folderitem"),
    Method(&FontFamilyKWX::Fonts, "Fonts as FontFamilyFontIteratorKWX"),
    Method(&FontFamilyKWX::Name, "Name as string"),
    Method(&FontFamilyKWX::Encoding, "Encoding as integer"),
    Method(&FontFamilyKWX::GenerationCount, "GenerationCount as integer"),
};

const RbClassDefinition kFamilyClass = ClassRecord({
    .name = "FontFamilyKWX",
    .instanceDataSize = sizeof(FontFamilyData),
    .properties = kFamilyProperties,
    .methods = kFamilyMethods,
});

// FontIteratorKWX

const RbMethodRecord kFontIteratorMethods[] = {
    Method(&FontIteratorKWX::Close, "Close"),
    Method(&FontIteratorKWX::Reset, "Reset"),
    Method(&FontIteratorKWX::NextFont, "NextFont as FontKWX"),
};

// Unlike the family-font iterator, this class has a constructor hook. An instance the host creates
// on its own, as the benchmark does with NewPluginInstance, is therefore set up by the plugin.
const RbClassDefinition kFontIteratorClass = ClassRecord({
    .name = "FontIteratorKWX",
    .instanceDataSize = sizeof(FontIteratorData),
    .constructor = &FontIteratorKWX::Constructor,
    .destructor = &FontIteratorKWX::Close,
    .methods = kFontIteratorMethods,
});

// FontFamilyIteratorKWX

const RbMethodRecord kFamilyIteratorMethods[] = {
    Method(&FontFamilyIteratorKWX::Close, "Close"),
    Method(&FontFamilyIteratorKWX::Reset, "Reset"),
    Method(&FontFamilyIteratorKWX::NextFontFamily, "NextFontFamily as FontFamilyKWX"),
};

const RbClassDefinition kFamilyIteratorClass = ClassRecord({
    .name = "FontFamilyIteratorKWX",
    .instanceDataSize = sizeof(FontFamilyIteratorData),
    .constructor = &FontFamilyIteratorKWX::Constructor,
    .destructor = &FontFamilyIteratorKWX::Close,
    .methods = kFamilyIteratorMethods,
});

// The extension of "folderitem" and the global methods

const RbMethodRecord kFolderItemMethods[] = {
    Method(&FontActivateKWX, "FontActivateKWX(OnlyLocal as boolean) as integer"),
    Method(&FontDeactivateKWX, "FontDeactivateKWX(OnlyLocal as boolean) as integer"),
};

// An extension names an existing host class, folderitem. It carries no instance data or hooks and
// adds only methods.
const RbClassDefinition kFolderItemExtension = ClassRecord({
    .name = "folderitem",
    .methods = kFolderItemMethods,
});

// The global methods are single records, registered one at a time rather than as a table.
const RbMethodRecord kGenerationCountMethod = Method(&FontGenerationCountKWX, "FontGenerationCountKWX as integer");
const RbMethodRecord kGetFontFamilyMethod =
    Method(&GetFontFamilyKWX, "GetFontFamilyKWX(name as string) as FontFamilyKWX");

} // namespace

void RegisterAll()
{
    // The classes are registered in this fixed order, before the extension and the global methods.
    // Method declarations elsewhere name FontKWX, FontFamilyKWX and FontFamilyFontIteratorKWX as
    // result types. Without a resolver or host callback, each registration does nothing.
    for (const RbClassDefinition* record :
         {&kFontClass, &kFamilyFontIteratorClass, &kFamilyClass, &kFontIteratorClass, &kFamilyIteratorClass})
        RegisterClass(record);
    RegisterClassExtension(&kFolderItemExtension);
    RegisterMethod(&kGenerationCountMethod);
    RegisterMethod(&kGetFontFamilyMethod);
}

} // namespace kwx
