// The least that a host does to get something drawn. The README quotes the lines between the marks.
#include "hostsim/HostSim.h"

using namespace glimo;

int main()
{
    // README begins
    const hostsim::CModule module(GLIMO_LIBRARY); // LoadLibrary, or dlopen and DllMain
    CApiRender* render = module.Find<GetClassProc>("GetClass")("CGlimo", 14);

    hostsim::CRenderHost host; // a driver brings its own host, bitmaps and brushes
    render->SetHost(&host);
    render->UpdateDeviceSettings();

    hostsim::CBitmap band(4960, 512, 24);
    hostsim::CBrush red = hostsim::CBrush::Solid(0x0000FF);
    const PatBltParams fill = {&band, nullptr, &red, {100, 100, 400, 200}, kRopPatCopy, kRopPatCopy};
    render->RenderPatBlt(&fill);

    render->DeletingDestructor(kReleaseMemory);
    // README ends
    return band.Pixel(100, 100) == 0xFF0000 ? 0 : 1;
}
