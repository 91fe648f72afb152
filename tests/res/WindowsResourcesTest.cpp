// SPDX-License-Identifier: MIT
// The Windows resources as the resource compiler builds them: the .rc compiled with
// MinGW-w64's windres into a .res file, read back resource by resource.
#include "Bytes.h"
#include "IconImages.h"

#include "gbt4334/version.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace restest {
namespace {

// Resource types used here (winuser.h).
constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtManifest = 24;
// A Windows language id packs a sublanguage above bit 10 and a primary language below it: 2 << 10
// | 4 = 0x0804.
constexpr std::uint16_t kChinesePrc = 0x0804;

// A resource's type or name: a number, or a string such as "MAINICON".
struct ResId {
    // Tells which of the next two fields counts. A string id leaves `number` at 0, so both forms
    // of Is test this flag first; without it a string type would pass Is(0), the test for the
    // empty marker in ReadResFile.
    bool isNumber;
    std::uint16_t number;
    std::u16string text;
    bool Is(std::uint16_t n) const { return isNumber && number == n; }
    bool Is(const std::u16string& s) const { return !isNumber && text == s; }
};

struct Resource {
    ResId type;
    ResId name;
    std::uint16_t language;
    Bytes data;
};

// Reads the id at `at` and moves `at` past it, so that two calls in a row give type and name. A
// number takes 4 bytes, the mark 0xFFFF and the value; a string takes 2 bytes a unit with its NUL,
// 18 for "MAINICON". A truncated id throws from the bounds-checked reads.
ResId ReadResId(const Bytes& b, std::size_t& at) {
    if (U16(b, at) == 0xFFFF) {
        const ResId id{true, U16(b, at + 2), {}};
        at += 4;
        return id;
    }
    return {false, 0, Utf16z(b, at)};
}

// A .res file: entries of header (data size, header size, type, name, DWORD-aligned,
// then data version, memory flags, language, version, characteristics) and data, each
// entry DWORD-aligned. The first entry is an empty marker.
std::vector<Resource> ReadResFile(const Bytes& b) {
    std::vector<Resource> out;
    std::size_t at = 0;
    while (at < b.size()) {
        const std::uint32_t dataSize = U32(b, at);
        const std::uint32_t headerSize = U32(b, at + 4);
        std::size_t p = at + 8;
        Resource r;
        r.type = ReadResId(b, p);
        r.name = ReadResId(b, p);
        // Both ids vary in length, so the fixed fields start at the next multiple of 4. For a
        // group icon named MAINICON: 8 bytes of sizes + 4 of type + 18 of name = 30, padded to 32.
        // `at` itself stays a multiple of 4, so aligning within the entry and within the file
        // agree.
        p = at + AlignUp4(p - at);
        // Past the data version (4 bytes) and the memory flags (2 bytes).
        r.language = U16(b, p + 6);
        // The data is found by the header size that the file states, not by where the parsing
        // above stopped.
        r.data = Slice(b, at + headerSize, dataSize);
        // Drops the marker, which has no data and type number 0; a resource of another type is
        // kept even when it is empty.
        if (dataSize != 0 || !r.type.Is(0)) {
            out.push_back(std::move(r));
        }
        // The padding after the last entry may carry `at` beyond the size of the file, which ends
        // the loop just as well.
        at += AlignUp4(std::size_t{headerSize} + dataSize);
    }
    return out;
}

// One node of VS_VERSIONINFO: length, value length, type (1 text, 0 binary), key,
// padding, value, padding, children.
struct VersionNode {
    std::u16string key;
    std::uint16_t type;
    // The raw bytes, text or binary according to `type`; Text() decodes them, while the fixed part
    // and the translation pair are read with U16 and U32.
    Bytes value;
    std::vector<VersionNode> children;

    // A text value without its terminating NULs.
    std::string Text() const {
        std::u16string s;
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            s += static_cast<char16_t>(U16(value, i));
        }
        // The stored length may count the terminator, so trailing NULs go and a value holding
        // nothing else gives "". A NUL between other characters stays.
        while (!s.empty() && s.back() == u'\0') {
            s.pop_back();
        }
        return Utf8(s);
    }
    // The first child with exactly this key, or null. The pointer leads into `children`, so it
    // holds as long as this node lives unchanged.
    const VersionNode* Child(const std::u16string& k) const {
        for (const VersionNode& c : children) {
            if (c.key == k) {
                return &c;
            }
        }
        return nullptr;
    }
};

// Reads the node at `at` and, by recursion, its children. Offsets count from the start of the
// resource, which the alignment relies on: pass the whole data, not a slice. For the root, 6 bytes
// of lengths and type + 32 of key end at 38, the value starts at 40, and its 52 bytes end at 92,
// where the first child begins.
VersionNode ReadVersionNode(const Bytes& b, std::size_t at) {
    const std::size_t end = at + U16(b, at);
    const std::uint16_t valueLength = U16(b, at + 2);
    VersionNode node;
    node.type = U16(b, at + 4);
    std::size_t p = at + 6;
    node.key = Utf16z(b, p);
    p = AlignUp4(p);
    // The value length counts UTF-16 units for text but bytes for binary: 4 means 8 bytes of text,
    // while the 52 of the fixed part means 52 bytes.
    const std::size_t valueBytes = node.type == 1 ? 2 * std::size_t{valueLength} : valueLength;
    node.value = Slice(b, p, valueBytes);
    p = AlignUp4(p + valueBytes);
    while (p < end) {
        node.children.push_back(ReadVersionNode(b, p));
        // A child's length leaves out the padding before its next sibling, so the step is rounded
        // up. After the last child `p` may pass `end`.
        p = AlignUp4(p + U16(b, p));
    }
    return node;
}

// The .res file is parsed once for the suite, and the tests share the result without changing it.
class CompiledResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { resources_ = new std::vector<Resource>(ReadResFile(ReadFile(GBT4334_RES_FILE))); }
    static void TearDownTestSuite() { delete resources_; }

    // The matches in file order. They point into the shared vector, so they hold until
    // TearDownTestSuite.
    static std::vector<const Resource*> OfType(std::uint16_t type) {
        std::vector<const Resource*> found;
        for (const Resource& r : *resources_) {
            if (r.type.Is(type)) {
                found.push_back(&r);
            }
        }
        return found;
    }
    static std::vector<Resource>* resources_;
};
std::vector<Resource>* CompiledResources::resources_ = nullptr;

TEST_F(CompiledResources, EveryResourceIsChinesePrc) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(resources_->empty());
    for (const Resource& r : *resources_) {
        EXPECT_EQ(r.language, kChinesePrc) << "resource of type " << r.type.number;
    }
}

TEST_F(CompiledResources, VersionDataFixedPart) {
    const auto versions = OfType(kRtVersion);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_TRUE(versions[0]->name.Is(1));
    const VersionNode root = ReadVersionNode(versions[0]->data, 0);
    EXPECT_EQ(Utf8(root.key), "VS_VERSION_INFO");
    // The field table below reads up to byte 52, so a shorter value must stop the test here.
    ASSERT_EQ(root.value.size(), 52u) << "VS_FIXEDFILEINFO";

    // The project's version a.b.c.d as the two DWORDs a<<16|b and c<<16|d.
    unsigned v[4] = {};
    char dot = 0;
    std::istringstream(gbt4334::kVersion) >> v[0] >> dot >> v[1] >> dot >> v[2] >> dot >> v[3];
    const std::uint32_t ms = v[0] << 16 | v[1];
    const std::uint32_t ls = v[2] << 16 | v[3];

    struct Field {
        std::size_t offset;
        std::uint32_t expected;
        const char* name;
    };
    // Thirteen DWORDs at offsets 0 to 48, which together cover the 52 bytes.
    const Field fields[] = {
        {0, 0xFEEF04BD, "signature"},      {4, 0x00010000, "structure version"},
        {8, ms, "file version, high"},     {12, ls, "file version, low"},
        {16, ms, "product version, high"}, {20, ls, "product version, low"},
        {24, 0x3F, "flags mask"},          {28, 0, "flags"},
        {32, 0x00000004, "VOS__WINDOWS32"}, {36, 0x00000001, "VFT_APP"},
        {40, 0, "subtype"},                {44, 0, "date, high"},
        {48, 0, "date, low"},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(U32(root.value, f.offset), f.expected) << f.name;
    }
}

TEST_F(CompiledResources, VersionDataStringTableInOrder) {
    const auto versions = OfType(kRtVersion);
    ASSERT_EQ(versions.size(), 1u);
    const VersionNode root = ReadVersionNode(versions[0]->data, 0);
    const VersionNode* info = root.Child(u"StringFileInfo");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->children.size(), 1u) << "one string table";
    const VersionNode& table = info->children[0];
    EXPECT_EQ(Utf8(table.key), "080403A8") << "language 0x0804, code page 936";

    const std::string maker = gbt4334::kMakerName;
    const std::pair<std::string, std::string> expected[] = {
        {"CompanyName", maker + " " + gbt4334::kMakerEmail},
        {"FileDescription", "GB/T4334.4晶间腐蚀计算"},
        {"FileVersion", gbt4334::kVersion},
        {"InternalName", ""},
        {"LegalCopyright", maker},
        {"LegalTrademarks", ""},
        {"OriginalFilename", ""},
        {"ProductName", ""},
        {"ProductVersion", gbt4334::kVersion},
        {"Comments", ""},
    };
    // The entries are compared by position, so order and number both count, and the empty strings
    // must be present as entries too.
    ASSERT_EQ(table.children.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].first);
        const VersionNode& entry = table.children[i];
        EXPECT_EQ(Utf8(entry.key), expected[i].first);
        EXPECT_EQ(entry.type, 1) << "text";
        EXPECT_EQ(entry.Text(), expected[i].second);
    }
}

TEST_F(CompiledResources, VersionDataTranslationPair) {
    const auto versions = OfType(kRtVersion);
    ASSERT_EQ(versions.size(), 1u);
    const VersionNode root = ReadVersionNode(versions[0]->data, 0);
    const VersionNode* var = root.Child(u"VarFileInfo");
    ASSERT_NE(var, nullptr);
    ASSERT_EQ(var->children.size(), 1u);
    const VersionNode& translation = var->children[0];
    EXPECT_EQ(Utf8(translation.key), "Translation");
    EXPECT_EQ(translation.type, 0) << "binary";
    ASSERT_EQ(translation.value.size(), 4u) << "exactly one pair";
    // Language first, then code page: the same pair that the string table's key spells in
    // hexadecimal.
    EXPECT_EQ(U16(translation.value, 0), 0x0804);
    EXPECT_EQ(U16(translation.value, 2), 936);
}

// MAINICON, the only icon group, holds the .ico's eight images in the .ico's order,
// each image stored byte for byte as it is in the .ico.
TEST_F(CompiledResources, MainIconGroupHoldsTheIcoImages) {
    const auto groups = OfType(kRtGroupIcon);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(groups[0]->name.Is(u"MAINICON"));
    const Bytes& g = groups[0]->data;
    EXPECT_EQ(U16(g, 0), 0);
    EXPECT_EQ(U16(g, 2), 1) << "icons";

    const Bytes ico = ReadFile(GBT4334_ICON_DIR "/gbt4334.ico");
    const IconDirectory dir = ReadIconDirectory(ico);
    ASSERT_EQ(dir.entries.size(), 8u);
    ASSERT_EQ(U16(g, 4), dir.entries.size());

    // Icons by their number, the id through which the group's entries refer to them.
    std::map<std::uint16_t, const Resource*> images;
    for (const Resource* r : OfType(kRtIcon)) {
        ASSERT_TRUE(r->name.isNumber);
        images[r->name.number] = r;
    }
    // Two icons sharing a number would fall together in the map and make it smaller; an icon
    // beyond those of the .ico makes it larger.
    EXPECT_EQ(images.size(), dir.entries.size());
    for (std::size_t i = 0; i < dir.entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IconDirEntry& e = dir.entries[i];
        // The 2-byte id replaces the .ico's 4-byte file offset, hence 14 bytes instead of 16: the
        // second entry starts at 20.
        const std::size_t at = 6 + 14 * i;  // GRPICONDIRENTRY: the ICONDIRENTRY with a 2-byte id
        // ReadIconDirectory turns a stored 0 into 256; the remainder turns it back, and leaves 48
        // as 48.
        EXPECT_EQ(U8(g, at), e.width % 256);
        EXPECT_EQ(U8(g, at + 1), e.height % 256);
        EXPECT_EQ(U8(g, at + 2), e.colourCount);
        EXPECT_EQ(U16(g, at + 4), 1) << "planes";
        EXPECT_EQ(U16(g, at + 6), e.bitCount);
        EXPECT_EQ(U32(g, at + 8), e.bytes);
        const auto image = images.find(U16(g, at + 12));
        ASSERT_NE(image, images.end());
        EXPECT_TRUE(image->second->data == Slice(ico, e.offset, e.bytes));
    }
}

// The attributes of the first element `tag` after `from` in an XML text.
std::map<std::string, std::string> Attributes(const std::string& xml, const std::string& tag, std::size_t from = 0) {
    std::map<std::string, std::string> attrs;
    // The space after the tag keeps longer element names from matching. With `from` at npos
    // nothing is found, and the result is empty.
    const std::size_t start = xml.find("<" + tag + " ", from);
    if (start == std::string::npos) {
        return attrs;
    }
    const std::string element = xml.substr(start, xml.find('>', start) - start);
    // Takes values in double quotes. Of a name with a prefix, just the letters next to the equals
    // sign become the key.
    const std::regex attr(R"re(([A-Za-z]+)\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(element.begin(), element.end(), attr); it != std::sregex_iterator(); ++it) {
        attrs[(*it)[1]] = (*it)[2];
    }
    return attrs;
}

TEST_F(CompiledResources, ManifestAsksForCommonControls6AsInvoker) {
    const auto manifests = OfType(kRtManifest);
    ASSERT_EQ(manifests.size(), 1u);
    EXPECT_TRUE(manifests[0]->name.Is(1)) << "the manifest the loader reads for a process";
    const std::string xml(manifests[0]->data.begin(), manifests[0]->data.end());

    // The search starts at the top, so the program's own identity has to come before that of the
    // dependency.
    const auto self = Attributes(xml, "assemblyIdentity");
    // at() throws when an attribute is absent, which fails the test, where operator[] would
    // quietly add an empty one.
    EXPECT_EQ(self.at("type"), "win32");
    EXPECT_EQ(self.at("processorArchitecture"), "*");
    EXPECT_FALSE(self.at("name").empty());
    EXPECT_EQ(self.at("version"), gbt4334::kVersion);

    // Without a dependentAssembly element, find gives npos and the map comes back empty, which the
    // next assertion catches.
    const auto controls = Attributes(xml, "assemblyIdentity", xml.find("<dependentAssembly>"));
    ASSERT_FALSE(controls.empty()) << "a dependency";
    EXPECT_EQ(controls.at("name"), "Microsoft.Windows.Common-Controls");
    EXPECT_EQ(controls.at("version"), "6.0.0.0");
    EXPECT_EQ(controls.at("type"), "win32");
    EXPECT_EQ(controls.at("processorArchitecture"), "*");
    EXPECT_EQ(controls.at("publicKeyToken"), "6595b64144ccf1df");
    EXPECT_EQ(controls.at("language"), "*");

    const auto level = Attributes(xml, "requestedExecutionLevel");
    EXPECT_EQ(level.at("level"), "asInvoker");
    EXPECT_EQ(level.at("uiAccess"), "false");
}

} // namespace
} // namespace restest
