// What the DLL's file holds: exports, imports and resources.
#include "hostsim/CModule.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

namespace glimo::test {
namespace {

using namespace testing;

class WindowsImageTest : public Test {
protected:
    // Offsets are relative to the base of the loaded image, not to the file, and count bytes,
    // hence the cast to char before the addition.
    template <class T>
    const T* At(size_t offset) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(image) + offset);
    }

    // Goes from the DOS header at offset 0 through e_lfanew to the NT headers, whose directory
    // table gives the offset of the wanted part.
    template <class T>
    const T* Directory(int index) const
    {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    // Empty when there is no such resource.
    std::vector<uint8_t> Resource(int id, LPCTSTR type) const
    {
        const HRSRC found = FindResource(image, MAKEINTRESOURCE(id), type);
        if (found == nullptr)
            return {};
        // The locked pointer leads into the loaded image, so the bytes are copied and the result
        // does not depend on the module staying loaded.
        const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(image, found)));
        return {bytes, bytes + SizeofResource(image, found)};
    }

    const hostsim::CModule module{GLIMO_LIBRARY};
    // Must stay declared after the module: members are initialized in order, and this call finds
    // only a library that is already loaded. It adds no reference, so the module keeps the handle
    // valid.
    const HMODULE image = GetModuleHandleA("VqGlimo.dll");
};

// Takes the parts of a dialog template off its front.
struct TemplateReader {
    template <class T>
    T Take()
    {
        T value;
        // Copied because a field may lie at an address that does not suit its type. at() throws
        // once the offset has reached the end.
        std::memcpy(&value, &bytes.at(nOffset), sizeof value);
        nOffset += sizeof value;
        return value;
    }

    // Also consumes the closing zero, so an empty text still moves the offset by one unit.
    std::wstring TakeText()
    {
        std::wstring text;
        while (const auto unit = Take<wchar_t>())
            text += unit;
        return text;
    }

    std::vector<uint8_t> bytes;
    size_t nOffset = 0;
};

TEST_F(WindowsImageTest, ExportsFourFunctionsByNameAndOrdinal)
{
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    EXPECT_STREQ(At<char>(exports->Name), "VqGlimo.dll");
    EXPECT_EQ(exports->Base, 1U);
    EXPECT_EQ(exports->NumberOfFunctions, 4U);
    EXPECT_EQ(exports->NumberOfNames, 4U);

    // Raised before each use, so the names are matched with ordinals 1 to 4 and their order in the
    // list matters.
    int ordinal = 0;
    for (const char* name : {"GetClass", "InstallModule", "DllMain", "RunZRModuleCmd"}) {
        EXPECT_NE(GetProcAddress(image, name), nullptr) << name;
        EXPECT_EQ(GetProcAddress(image, name), GetProcAddress(image, MAKEINTRESOURCEA(++ordinal))) << name;
    }
}

TEST_F(WindowsImageTest, ImportsOnlySystemLibrariesAndTheSharedCRuntime)
{
    std::vector<std::string> names;
    // A descriptor without a name ends the import table.
    for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name != 0; ++entry)
        names.emplace_back(At<char>(entry->Name));

    const auto cRuntime = AnyOf(StrCaseEq("msvcrt.dll"), StartsWith("api-ms-win-crt-"));
    const auto msvcRuntime = AnyOf(StartsWith("VCRUNTIME"), StartsWith("MSVCP"));
    // A C runtime linked statically would not show up among the imports, so this demands the
    // shared one.
    EXPECT_THAT(names, Contains(cRuntime));
    EXPECT_THAT(names, Each(AnyOf(StrCaseEq("kernel32.dll"), StrCaseEq("advapi32.dll"), StrCaseEq("user32.dll"),
                                  cRuntime, msvcRuntime)));
}

TEST_F(WindowsImageTest, VersionBlockDescribesTheLibrary)
{
    const std::vector<uint8_t> block = Resource(VS_VERSION_INFO, RT_VERSION);
    ASSERT_THAT(block, Not(IsEmpty()));

    void* value = nullptr;
    UINT size = 0;
    // The backslash alone asks for the fixed part of the block. The answer points into the block,
    // which must outlive it.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &size));
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileType, DWORD{VFT_DLL});
    EXPECT_NE(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS, 0U);
    // 040904B0 joins the language 0409, US English, with the code page 04B0, which is 1200,
    // Unicode.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\FileDescription", &value, &size));
    EXPECT_STREQ(static_cast<wchar_t*>(value), L"DIB rendering library");
}

TEST_F(WindowsImageTest, DialogOffersTheHalftoningMethods)
{
    TemplateReader reader{Resource(101, RT_DIALOG)};
    const auto dialog = reader.Take<DLGTEMPLATE>();
    EXPECT_EQ(dialog.style & (WS_CHILD | WS_POPUP | WS_CAPTION), DWORD{WS_CHILD});
    // Menu and class are each a single zero word when absent, so they read as empty texts.
    for (const char* part : {"menu", "class", "caption"})
        EXPECT_EQ(reader.TakeText(), L"") << part;
    EXPECT_EQ(reader.Take<WORD>(), 8);
    EXPECT_EQ(reader.TakeText(), L"MS Sans Serif");

    // Read as one little-endian DWORD: the word FFFF announces a predefined class, and 0080 is the
    // button.
    constexpr DWORD kButtonClass = 0x0080FFFF;
    std::vector<std::tuple<int, DWORD, std::wstring>> controls;
    for (int i = 0; i < dialog.cdit; ++i) {
        // Each control starts on a DWORD boundary. All parts have even sizes, so the remainder is
        // 0 or 2, and adding it rounds up: 30 becomes 32.
        reader.nOffset += reader.nOffset % sizeof(DWORD);
        const auto control = reader.Take<DLGITEMTEMPLATE>();
        ASSERT_EQ(reader.Take<DWORD>(), kButtonClass);
        controls.emplace_back(control.id, control.style & BS_TYPEMASK, reader.TakeText());
        ASSERT_EQ(reader.Take<WORD>(), 0); // no creation data
    }
    EXPECT_THAT(controls, ElementsAre(FieldsAre(1000, BS_GROUPBOX, L"Halftoning Method"),
                                      FieldsAre(1001, BS_AUTORADIOBUTTON, L"Cluster Ordered Dither"),
                                      FieldsAre(1002, BS_AUTORADIOBUTTON, L"Rectangular Ordered Dither"),
                                      FieldsAre(1003, BS_AUTORADIOBUTTON, L"Error Diffusion")));
}

} // namespace
} // namespace glimo::test
