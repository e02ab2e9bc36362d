#include "CModule.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace hostsim {

using namespace glimo;

CModule::CModule(const char* path) : pLibrary(dlopen(path, RTLD_NOW), [](void* library) { dlclose(library); })
{
    if (!pLibrary)
        throw std::runtime_error(dlerror());
    Find<DllMainProc>("DllMain")(pLibrary.get(), kProcessAttach, nullptr);
}

void* CModule::FindExport(const char* name) const
{
    void* address = dlsym(pLibrary.get(), name);
    if (address == nullptr)
        throw std::runtime_error(std::string("the module does not export ") + name);
    return address;
}

RenderPtr CModule::CreateRender(CApiRenderHost& host) const
{
    RenderPtr render(Find<GetClassProc>("GetClass")(kRenderClassName, kRenderInterfaceVersion));
    if (!render)
        throw std::runtime_error("the module made no render object");
    render->SetHost(&host);
    render->UpdateDeviceSettings();
    return render;
}

} // namespace hostsim
