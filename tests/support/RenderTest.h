// The fixture of most tests: a new render object, bound to a simulated host, on a platform that has just been reset.
#pragma once

#include "RecordingPlatform.h"
#include "frame/Exports.h"
#include "hostsim/HostSim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace glimo::test {

using namespace hostsim;
using testing::ElementsAre;
using testing::IsEmpty;

using Bytes = std::vector<uint8_t>;

inline RenderPtr NewRender(CRenderHost& host)
{
    RenderPtr render(GetClass(kRenderClassName, kRenderInterfaceVersion));
    render->SetHost(&host);
    return render;
}

class RenderTest : public testing::Test {
protected:
    RenderTest() { ResetPlatform(); }

    CRenderHost host;
    RenderPtr render = NewRender(host);
};

} // namespace glimo::test
