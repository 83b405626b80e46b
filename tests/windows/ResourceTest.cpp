// SPDX-License-Identifier: GPL-3.0-or-later
// The executable's resources, read as Explorer and the shell read them: the icon group
// MAINICON, the same pictures as windows/Queue.ico, and the version information.
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

std::wstring executable;

#pragma pack(push, 2)
// An entry of an icon file's directory and of an icon group resource: the same fields, but
// the file gives each picture's offset, the resource the picture's resource number.
struct IconEntry
{
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
};
struct FileEntry : IconEntry
{
    DWORD offset;
};
struct GroupEntry : IconEntry
{
    WORD id;
};
struct IconHeader
{
    WORD reserved, type, count;
};
#pragma pack(pop)

std::vector<char> FileBytes(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ResourceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        module = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "cannot open the executable, error " << GetLastError();
    }
    void TearDown() override
    {
        if (module)
            FreeLibrary(module);
    }

    // The bytes of resource NAME of TYPE, empty if there is none.
    std::string Resource(LPCWSTR name, LPCWSTR type) const
    {
        HRSRC found = FindResourceW(module, name, type);
        if (!found)
            return {};
        const auto *data = static_cast<const char *>(LockResource(LoadResource(module, found)));
        return {data, SizeofResource(module, found)};
    }

    HMODULE module = nullptr;
};

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names)
{
    reinterpret_cast<std::vector<std::wstring> *>(names)->push_back(
        IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(name)) : name);
    return TRUE;
}

} // namespace

// The shell shows the first icon group: MAINICON is the only one.
TEST_F(ResourceTest, MainIconIsTheOnlyIconGroup)
{
    std::vector<std::wstring> names;
    EnumResourceNamesW(module, RT_GROUP_ICON, CollectName, reinterpret_cast<LONG_PTR>(&names));
    EXPECT_EQ(names, std::vector<std::wstring>{L"MAINICON"});
}

TEST_F(ResourceTest, MainIconHoldsThePicturesOfTheIconFile)
{
    const std::vector<char> file = FileBytes(QUEUE_ICON);
    ASSERT_GE(file.size(), sizeof(IconHeader));
    const auto *fileHeader = reinterpret_cast<const IconHeader *>(file.data());
    const auto *fileEntries = reinterpret_cast<const FileEntry *>(fileHeader + 1);

    const std::string group = Resource(L"MAINICON", RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(IconHeader));
    const auto *header = reinterpret_cast<const IconHeader *>(group.data());
    const auto *entries = reinterpret_cast<const GroupEntry *>(header + 1);
    ASSERT_EQ(header->count, fileHeader->count);
    ASSERT_EQ(group.size(), sizeof(IconHeader) + header->count * sizeof(GroupEntry));

    std::set<int> sizes;
    for (int i = 0; i < header->count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].width, fileEntries[i].width);
        EXPECT_EQ(entries[i].height, fileEntries[i].height);
        EXPECT_EQ(entries[i].bytes, fileEntries[i].bytes);
        const std::string picture = Resource(MAKEINTRESOURCEW(entries[i].id), RT_ICON);
        ASSERT_EQ(picture.size(), fileEntries[i].bytes);
        EXPECT_EQ(picture, std::string(file.data() + fileEntries[i].offset, fileEntries[i].bytes));
        // A width or height of 0 stands for 256.
        EXPECT_EQ(entries[i].width, entries[i].height);
        sizes.insert(entries[i].width == 0 ? 256 : entries[i].width);
    }
    // Title bars, lists and the taskbar at 100 to 200 % each find their own size instead of
    // a scaled one.
    for (const int size : {16, 20, 24, 32, 48, 256})
        EXPECT_EQ(sizes.count(size), 1u) << "no " << size << " x " << size << " picture";
    // The first picture is the original: 32 x 32 in 16 colours.
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[0].colours, 16);
    EXPECT_EQ(entries[0].bitCount, 4);
}

TEST(VersionTest, TellsTheProgramAndItsVersion)
{
    const DWORD size = GetFileVersionInfoSizeW(executable.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(executable.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + '.'
                                + std::to_string(LOWORD(fixed->dwFileVersionMS));
    EXPECT_EQ(version, QUEUE_VERSION);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, DWORD{VFT_APP});

    const auto text = [&](const wchar_t *name) {
        wchar_t *value = nullptr;
        UINT chars = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
        if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &chars) || !value)
            return std::wstring();
        return std::wstring(value);
    };
    EXPECT_EQ(text(L"ProductName"), L"Queue");
    EXPECT_EQ(text(L"OriginalFilename"), L"Queue.exe");
    // The program's name, as a name, as Task Manager and Explorer show it.
    EXPECT_EQ(text(L"FileDescription"), L"Моделирование очереди");
    const std::wstring wideVersion(std::begin(QUEUE_VERSION), std::end(QUEUE_VERSION) - 1);
    EXPECT_EQ(text(L"FileVersion"), wideVersion);
    EXPECT_EQ(text(L"ProductVersion"), wideVersion);
    EXPECT_EQ(text(L"CompanyName"), L"Разработчики программы «Моделирование очереди»");
}

// usage: ResourceTest PROGRAM.exe [GoogleTest options]
int wmain(int argc, wchar_t *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: ResourceTest PROGRAM.exe\n");
        return 2;
    }
    executable = argv[1];
    return RUN_ALL_TESTS();
}
