/*
 * Keeps, for each property name, its type and a setter that takes a Value, so that a design's
 * properties can be applied by name. Each typed registration wraps the caller's setter in one that
 * picks its own type out of the Value. Stored ones call no setter: they hand the value to the
 * owner's StoreProperty. A name registered again replaces its earlier entry.
 */
#include "rb/PropertyTable.h"

#include "rb/Designable.h"

namespace rb {

void PropertyTable::Integer(const std::string& name, std::function<void(std::int32_t)> set)
{
    // std::get throws std::bad_variant_access when the Value holds another alternative than int32.
    entries_[name] = {Type::Integer,
                      [set = std::move(set)](const Value& value) { set(std::get<std::int32_t>(value)); }};
}

void PropertyTable::Boolean(const std::string& name, std::function<void(bool)> set)
{
    entries_[name] = {Type::Boolean, [set = std::move(set)](const Value& value) { set(std::get<bool>(value)); }};
}

void PropertyTable::Color(const std::string& name, std::function<void(std::uint32_t)> set)
{
    entries_[name] = {Type::Color, [set = std::move(set)](const Value& value) { set(std::get<Rgb>(value).value); }};
}

void PropertyTable::String(const std::string& name, std::function<void(const std::string&)> set)
{
    entries_[name] = {Type::String, [set = std::move(set)](const Value& value) { set(std::get<std::string>(value)); }};
}

void PropertyTable::Stored(const std::string& name, Type type)
{
    entries_[name] = {type, [&owner = owner_, name](const Value& value) {
                          std::visit(
                              [&](const auto& held) {
                                  using Held = std::decay_t<decltype(held)>;
                                  // A colour is kept as its 32-bit value cast to int32, so values
                                  // above 0x7FFFFFFF are stored as negative numbers.
                                  if constexpr (std::is_same_v<Held, Rgb>)
                                      owner.StoreProperty(name, static_cast<std::int32_t>(held.value));
                                  else
                                      owner.StoreProperty(name, held);
                              },
                              value);
                      }};
}

const PropertyTable::Entry* PropertyTable::Find(std::string_view name) const
{
    const auto found = entries_.find(name);
    // Null when no entry has the name.
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace rb
