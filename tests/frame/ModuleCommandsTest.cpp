#include "support/RenderTest.h"

#include <cstring>

namespace glimo::test {
namespace {

class ModuleCommandsTest : public RenderTest {
protected:
    uint32_t Run(int32_t command) { return RunZRModuleCmd(command, &installHost, 0, &status); }

    std::vector<std::string> StoredNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : installHost.entries)
            names.push_back(entry.first);
        return names;
    }

    CInstallHost installHost;
    ModuleStatusInfo status{};
    CCallLog log;
};

TEST_F(ModuleCommandsTest, InstallStoresExactlyThisEntry)
{
    installHost.dwMapFileNames = 1; // has no effect without the signature
    ASSERT_EQ(Run(601), 0U);

    Bytes expected(160);
    const auto put = [&](size_t offset, std::string_view bytes) {
        std::memcpy(&expected[offset], bytes.data(), bytes.size());
    };
    put(0, "\xA0");
    put(4, "TZOP60_%s.dll");
    put(36, "CGlimo");
    put(68, "TZOP60_%s.dll");
    put(100, "CGlimoControlSets");
    put(132, "\xC8\x04");
    put(137, "\x03");
    put(144, {"\4\0\3\0\2\0\1\0", 8});
    put(152, "\x64");
    const auto* stored = reinterpret_cast<const uint8_t*>(&installHost.entries.at("Render1"));
    EXPECT_EQ(Bytes(stored, stored + 160), expected);
    EXPECT_EQ(installHost.versionedPath, u"C:\\Drivers\\VqGlimo.dll");
}

TEST_F(ModuleCommandsTest, MappedNamesAreAskedForTwiceAndCut)
{
    std::memcpy(&installHost.dwSignature, "MMqV", 4);
    Run(601);
    EXPECT_STREQ(installHost.entries["Render1"].szFilePattern, "TZOP60_%s.dll");

    installHost.dwMapFileNames = 1;
    installHost.bUseAnsiApi = true;
    installHost.mappedSuffix = "-and-a-good-deal-more-than-fits";
    log.Take();
    Run(601);
    EXPECT_STREQ(installHost.entries["Render1"].szFilePattern, "1TZOP60_%s.dll-and-a-good-deal-");
    EXPECT_STREQ(installHost.entries["Render1"].szFilePattern2, "2TZOP60_%s.dll-and-a-good-deal-");
    EXPECT_THAT(log.Take(), ElementsAre("install.CanInstall", "install.GetModuleRegistryEntry", "install.UseAnsiApi",
                                        "install.AnsiToWide(0)", "install.GetFileVersion", "install.MapModuleFileName",
                                        "install.MapModuleFileName", "install.SetModuleRegistryEntry"));
}

TEST_F(ModuleCommandsTest, StatusFollowsInstallAndUninstall)
{
    installHost.entries["Render1"].dwType = 7;
    Run(601);
    Run(601);
    EXPECT_THAT(StoredNames(), ElementsAre("Render1", "Render2"));

    installHost.entries["Render2"].qwFileVersion = 99;
    EXPECT_EQ(Run(604), 0U);
    EXPECT_EQ(status.dwState, 901U);
    EXPECT_EQ(status.qwInstalledVersion, 99U);

    installHost.entries["Render2"].dwFlags = 0x200;
    Run(604);
    EXPECT_EQ(status.dwState, 902U);

    EXPECT_EQ(Run(602), 0U);
    EXPECT_THAT(StoredNames(), ElementsAre("Render1"));
    status.bFilled = 0;
    Run(604);
    EXPECT_EQ(status.dwState, 903U);
    EXPECT_EQ(status.qwInstalledVersion, 0U);
    EXPECT_EQ(status.bFilled, 1);
    EXPECT_EQ(status.qwFileVersion, CInstallHost::kFileVersion);
}

TEST_F(ModuleCommandsTest, SearchStopsAtTheFirstGap)
{
    installHost.entries["Render3"].dwType = 1224;
    EXPECT_EQ(Run(602), 11U);
    Run(604);
    EXPECT_EQ(status.dwState, 903U);
    Run(601);
    EXPECT_THAT(StoredNames(), ElementsAre("Render1", "Render3"));
}

TEST_F(ModuleCommandsTest, StatusPathIsCutOrEmptyAndWritesNothingBehindItsEnd)
{
    for (const bool ansi : {false, true}) {
        installHost.bUseAnsiApi = ansi;
        Platform().modulePath = std::string(300, 'x');
        Run(604);
        EXPECT_EQ(status.szModulePath, std::u16string(259, u'x'));

        Platform().modulePath.clear();
        Run(604);
        EXPECT_EQ(status.szModulePath[0], u'\0');
        EXPECT_EQ(status.szModulePath[1], u'x');
    }
}

TEST_F(ModuleCommandsTest, RefusalsHaveTheirOwnCodes)
{
    for (const int32_t command : {600, 603, 605, -1})
        EXPECT_EQ(Run(command), 10U) << command;
    EXPECT_EQ(RunZRModuleCmd(604, &installHost, 0, nullptr), 0xFFFFU);
    installHost.bCanInstall = false;
    EXPECT_EQ(Run(601), 1U);
    EXPECT_THAT(log.Take(), ElementsAre("install.CanInstall"));

    ResetPlatform(1);
    installHost.bCanInstall = true;
    installHost.bCanStore = false;
    EXPECT_EQ(Run(601), 5U);
    EXPECT_THAT(Platform().debugLines,
                ElementsAre("Vq User  : VqRndrVqDIB, InstallModule(): SetModuleRegistryEntry() failed!\n"));
}

} // namespace
} // namespace glimo::test
