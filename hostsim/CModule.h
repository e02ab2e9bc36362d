// Loads the built library by path, as a driver core does.
#pragma once

#include "Glimo.h"

#include <filesystem>
#include <memory>

namespace hostsim {

struct DeleteRender {
    void operator()(glimo::CApiRender* render) const { render->DeletingDestructor(glimo::kReleaseMemory); }
};
using RenderPtr = std::unique_ptr<glimo::CApiRender, DeleteRender>;

// Must outlive the objects that it makes. Failures are thrown as std::runtime_error.
class CModule {
public:
    explicit CModule(const std::filesystem::path& path);

    // A new render object, bound to the host.
    RenderPtr CreateRender(glimo::CApiRenderHost& host) const;

    template <class Proc>
    Proc* Find(const char* name) const
    {
        return reinterpret_cast<Proc*>(FindExport(name));
    }

private:
    void* FindExport(const char* name) const;

    std::unique_ptr<void, void (*)(void*)> pLibrary;
};

} // namespace hostsim
