// The Windows side of the platform layer, seen through the built library.
#include "hostsim/HostSim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <windows.h>

namespace glimo::test {
namespace {

using namespace hostsim;
namespace fs = std::filesystem;

// A value as the registry stores it, type and raw bytes. An empty optional around it stands for no
// value.
struct RegistryValue {
    DWORD dwType;
    std::vector<BYTE> data;
};

// Changes the machine's trace setting, and in the end puts back what was there.
class CDebugSetting {
public:
    CDebugSetting()
    {
        // The inner key comes first, so that the destructor deletes it before its parent;
        // RegDeleteKeyA refuses a key that still has subkeys.
        for (const char* name : {kDriverKey, kVendorKey}) {
            HKEY key = nullptr;
            if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, name, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS)
                RegCloseKey(key);
            else
                missingKeys.push_back(name);
        }
        DWORD size = 0;
        // The first call only asks for the size, and the second fetches type and data into a
        // buffer of that size.
        if (RegGetValueA(HKEY_LOCAL_MACHINE, kDriverKey, kName, kAsStored, nullptr, nullptr, &size) == ERROR_SUCCESS) {
            original = {REG_NONE, std::vector<BYTE>(size)};
            RegGetValueA(HKEY_LOCAL_MACHINE, kDriverKey, kName, kAsStored, &original->dwType, original->data.data(),
                         &size);
            // The second call stores the number of bytes it really wrote in size.
            original->data.resize(size);
        }
    }

    ~CDebugSetting()
    {
        // The value goes back first, then the keys that were absent at the start are deleted.
        Set(original);
        for (const char* name : missingKeys)
            RegDeleteKeyA(HKEY_LOCAL_MACHINE, name);
    }

    // Answers false when the user has no right to.
    bool Set(const std::optional<RegistryValue>& value)
    {
        const LSTATUS status = value ? RegSetKeyValueA(HKEY_LOCAL_MACHINE, kDriverKey, kName, value->dwType,
                                                       value->data.data(), static_cast<DWORD>(value->data.size()))
                                     : RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kDriverKey, kName);
        // Other failures count as success, above all deleting a value that does not exist, which
        // leaves just the state asked for.
        return status != ERROR_ACCESS_DENIED;
    }

private:
    static constexpr char kVendorKey[] = "SOFTWARE\\Velisca";
    static constexpr char kDriverKey[] = "SOFTWARE\\Velisca\\ZrDriver";
    static constexpr char kName[] = "Debug";
    static constexpr DWORD kAsStored = RRF_RT_ANY | RRF_NOEXPAND;

    std::vector<const char*> missingKeys;
    std::optional<RegistryValue> original;
};

// Loads the library anew, so that it reads the setting again, and answers what one operation tells the debugger.
std::string TraceOneOperation()
{
    // Debugger output passes through the process as an exception.
    static std::string output;
    // The handler is a plain function pointer, so the lambda can capture nothing and the text has
    // to be static.
    const auto listen = [](EXCEPTION_POINTERS* exception) -> LONG {
        if (exception->ExceptionRecord->ExceptionCode != DBG_PRINTEXCEPTION_C)
            return EXCEPTION_CONTINUE_SEARCH;
        // The second parameter of this exception is the address of the text.
        output += reinterpret_cast<const char*>(exception->ExceptionRecord->ExceptionInformation[1]);
        // Marks the exception as handled, so the thread goes on after the output call.
        return EXCEPTION_CONTINUE_EXECUTION;
    };

    CRenderHost host;
    const CModule module(GLIMO_LIBRARY);
    // Declared after the module, so it is released before the library is unloaded.
    const RenderPtr render = module.CreateRender(host);
    // The text of the case before is still there. Listening starts only now, so output from
    // loading and creation is not counted.
    output.clear();
    void* listener = AddVectoredExceptionHandler(TRUE, listen);
    render->RenderScanLines(nullptr);
    RemoveVectoredExceptionHandler(listener);
    return output;
}

TEST(WindowsLibraryTest, OnlyDataThatReadsAsOneSwitchesTheTraceOn)
{
    const std::string on = "Vq User  : Enter -->> CGlimo::RenderScanLines (Not implemented!)  \n"
                           "Vq User  : Leave <<-- CGlimo::RenderScanLines (Not implemented!) \n";
    // The cases show that the stored type does not decide: one binary byte 1 works like DWORD 1,
    // while a QWORD 1 does not. The bytes 1, 0, 0, 1 catch a reader that looks only at the first
    // byte, and the string holds the character code 49, not 1.
    const struct {
        const char* name;
        std::optional<RegistryValue> value;
        std::string output;
    } cases[] = {
        {"no key, unless the machine has one", std::nullopt, ""},
        {"DWORD 1", RegistryValue{REG_DWORD, {1, 0, 0, 0}}, on},
        {"DWORD 0", RegistryValue{REG_DWORD, {0, 0, 0, 0}}, ""},
        {"DWORD 2", RegistryValue{REG_DWORD, {2, 0, 0, 0}}, ""},
        {"DWORD 0x01000001", RegistryValue{REG_DWORD, {1, 0, 0, 1}}, ""},
        {"one byte", RegistryValue{REG_BINARY, {1}}, on},
        {"no bytes", RegistryValue{REG_BINARY, {}}, ""},
        {"QWORD 1", RegistryValue{REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}}, ""},
        {"the string 1", RegistryValue{REG_SZ, {'1', 0}}, ""},
        {"no value", std::nullopt, ""},
    };

    // Lives outside the loop, so its destructor restores the registry also when the skip below
    // leaves the test early.
    CDebugSetting setting;
    for (const auto& [name, value, output] : cases) {
        if (!setting.Set(value))
            GTEST_SKIP() << "only an administrator may change the setting";
        EXPECT_EQ(TraceOneOperation(), output) << name;
    }
}

class WindowsPathTest : public testing::Test {
protected:
    // The folder may not exist if a test ended early; remove_all accepts that.
    ~WindowsPathTest() override { fs::remove_all(folder); }

    // The path that a copy of the library gives the host as its own.
    static std::u16string PathReportedBy(const fs::path& copy, bool useAnsiApi)
    {
        fs::create_directories(copy.parent_path());
        fs::copy_file(GLIMO_LIBRARY, copy);
        CInstallHost installHost;
        installHost.bUseAnsiApi = useAnsiApi;
        // The temporary module lives until the end of this statement, so the library is unloaded
        // before the folder is removed. Windows does not delete a DLL that is loaded.
        CModule(copy).Find<InstallModuleProc>("InstallModule")(&installHost, 0);
        return installHost.versionedPath;
    }

    const fs::path folder = fs::temp_directory_path() / ("glimo-" + std::to_string(GetCurrentProcessId()));
};

TEST_F(WindowsPathTest, IsThatOfTheLoadedFile)
{
    const fs::path wide = folder / u"\u00E9\u65E5\U0001F5A8.dll";
    EXPECT_EQ(PathReportedBy(wide, false), wide.u16string());
    // The ANSI case takes a plain ASCII file name, whose characters have the same values in both
    // interfaces.
    const fs::path narrow = folder / "copy.dll";
    EXPECT_EQ(PathReportedBy(narrow, true), narrow.u16string());
}

} // namespace
} // namespace glimo::test
