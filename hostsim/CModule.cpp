/*
 * Loads the library, finds its exports and makes render objects, with one set of three helpers for
 * Windows and one for dlopen systems. The constructor's unique_ptr owns the library and unloads it
 * through Unload. Each step that yields null throws, so callers never see a half-made module or
 * render object.
 */
#include "CModule.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hostsim {

using namespace glimo;

namespace {

#ifdef _WIN32

void* Load(const std::filesystem::path& path)
{
    // LoadLibraryW wants backslashes in a path, and an absolute path keeps it from searching other
    // directories.
    const HMODULE library = LoadLibraryW(std::filesystem::absolute(path).make_preferred().c_str());
    if (library == nullptr)
        throw std::runtime_error("the module cannot be loaded: error " + std::to_string(GetLastError()));
    return library;
}

void Unload(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

void* FindSymbol(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

#else

void* Load(const std::filesystem::path& path)
{
    // RTLD_NOW resolves the functions at once, so a missing one fails here and not at its first
    // call.
    void* library = dlopen(path.c_str(), RTLD_NOW);
    if (library == nullptr)
        throw std::runtime_error(dlerror());
    return library;
}

void Unload(void* library)
{
    dlclose(library);
}

void* FindSymbol(void* library, const char* name)
{
    return dlsym(library, name);
}

#endif

} // namespace

CModule::CModule(const std::filesystem::path& path) : pLibrary(Load(path), Unload)
{
#ifndef _WIN32 // Windows has made this call itself
    // The dlopen loader does not know DllMain, so it is called by hand. If the export is missing,
    // the throw still unloads the library, since pLibrary is already built.
    Find<DllMainProc>("DllMain")(pLibrary.get(), kProcessAttach, nullptr);
#endif
}

void* CModule::FindExport(const char* name) const
{
    void* address = FindSymbol(pLibrary.get(), name);
    if (address == nullptr)
        throw std::runtime_error(std::string("the module does not export ") + name);
    return address;
}

RenderPtr CModule::CreateRender(CApiRenderHost& host) const
{
    // Owned from the start, so that the object is released if a later step throws, as a host told
    // to fail may do.
    RenderPtr render(Find<GetClassProc>("GetClass")(kRenderClassName, kRenderInterfaceVersion));
    if (!render)
        throw std::runtime_error("the module made no render object");
    // The host must be bound before the update, which takes its settings from it.
    render->SetHost(&host);
    render->UpdateDeviceSettings();
    return render;
}

} // namespace hostsim
