// The Linux side of the platform layer, seen through the built library.
#include "hostsim/HostSim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace glimo::test {
namespace {

using namespace hostsim;
namespace fs = std::filesystem;

// A copy is a library that has not been loaded before, whatever other tests have done.
class LinuxLibraryTest : public testing::Test {
protected:
    // Every test gets the folder anew and removes it afterwards, so the fixed file names used here
    // never meet an older copy.
    LinuxLibraryTest() { fs::create_directories(folder); }
    ~LinuxLibraryTest() override { fs::remove_all(folder); }

    fs::path CopyLibrary(const fs::path& name) const
    {
        fs::copy_file(GLIMO_LIBRARY, folder / name);
        return folder / name;
    }

    // The path is canonical because a test compares it as text with what the library reports, and
    // a symbolic link in the temporary path would spoil that. The process id keeps parallel runs
    // apart.
    const fs::path folder = fs::canonical(fs::temp_directory_path()) / ("glimo-" + std::to_string(getpid()));
    CRenderHost host;
};

TEST_F(LinuxLibraryTest, OnlyTheNumberOneSwitchesTheTraceOn)
{
    const std::string lines = "Vq User  : Enter -->> CGlimo::RenderScanLines (Not implemented!)  \n"
                              "Vq User  : Leave <<-- CGlimo::RenderScanLines (Not implemented!) \n";
    // "4294967297" is 2^32 + 1, which becomes 1 when cut to 32 bits, and "1x" reads as 1 when
    // parsing stops at the first bad character.
    for (const std::string setting : {"1", "", "0", "2", "1x", "4294967297"}) {
        setenv("GLIMO_DEBUG", setting.c_str(), 1);
        // The setting is part of the file name because copy_file fails when its target exists.
        const CModule module(CopyLibrary(setting + "copy.so"));
        testing::internal::CaptureStderr();
        module.CreateRender(host)->RenderScanLines(nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), setting == "1" ? lines : "") << setting;
    }
    unsetenv("GLIMO_DEBUG");
}

TEST_F(LinuxLibraryTest, MessageBoxDoesNotWaitWithoutATerminal)
{
    // The device is no terminal and gives zero bytes without end, so a wait for a line break would
    // hang the test.
    ASSERT_NE(std::freopen("/dev/zero", "r", stdin), nullptr); // Enter would never come
    const CModule module(GLIMO_LIBRARY);
    testing::internal::CaptureStderr();
    EXPECT_EQ(module.Find<GetClassProc>("GetClass")("CGlimo", 1400), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Driver version mismatch!\nDriver Version:\t14.00\nModule Version:\t0.14\n");
}

TEST_F(LinuxLibraryTest, PathIsAbsoluteAndUtf16OrEmpty)
{
    // The three characters take two, three and four bytes in UTF-8, and the last one takes two
    // units in UTF-16.
    const fs::path copy = CopyLibrary(u"\u00E9\u65E5\U0001F5A8.so");
    const fs::path start = fs::current_path();
    fs::current_path(folder);
    // Loads by a relative path and then leaves that directory, so a path resolved only when asked
    // for would come out wrong.
    const CModule module("." / copy.filename());
    fs::current_path(start);

    CInstallHost installHost;
    auto* install = module.Find<InstallModuleProc>("InstallModule");
    install(&installHost, 0);
    EXPECT_EQ(installHost.versionedPath, copy.u16string());

    installHost.bUseAnsiApi = true;
    install(&installHost, 0);
    // With the ANSI interface each unit carries one byte of the UTF-8 path, so narrowing the units
    // gives the file name back.
    EXPECT_EQ(std::string(installHost.versionedPath.begin(), installHost.versionedPath.end()), copy.string());

    // Linux keeps the loaded library mapped after its file is deleted, so the call still works but
    // has no file to name.
    fs::remove(copy);
    install(&installHost, 0);
    EXPECT_EQ(installHost.versionedPath, u"");
}

} // namespace
} // namespace glimo::test
