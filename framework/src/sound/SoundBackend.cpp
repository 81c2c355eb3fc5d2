/*
 * Loads the sound back end module with dlopen once per process and returns what its entry point
 * gives, or nullptr after a single warning when the module or its entry point cannot be found.
 */
#include "sound/SoundBackend.h"

#include <dlfcn.h>

namespace rb {
namespace {

// The module stands beside the framework library that loads it.
std::filesystem::path ModulePath()
{
    Dl_info info{};
    // dladdr on one of this library's own functions gives this library's file, so the module is
    // looked for in the same folder; failing that, the bare name leaves the search to dlopen.
    if (dladdr(reinterpret_cast<void*>(&LoadedSoundBackend), &info) == 0 || info.dli_fname == nullptr)
        return kSoundBackendModuleName;
    return std::filesystem::path(info.dli_fname).parent_path() / kSoundBackendModuleName;
}

SoundBackend* Load()
{
    const std::filesystem::path path = ModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = module ? reinterpret_cast<SoundBackendEntry*>(dlsym(module, kSoundBackendEntryName)) : nullptr;
    if (entry == nullptr) {
        const char* error = dlerror();
        qCWarning(rbSound, "no sound back end (%s): %s; playing silently", path.c_str(),
                  error ? error : "no entry point");
        return nullptr;
    }
    return entry();
}

} // namespace

SoundBackend* LoadedSoundBackend()
{
    // Initialised once, so a failed load stays nullptr and is neither retried nor reported again.
    static SoundBackend* const backend = Load();
    return backend;
}

} // namespace rb
