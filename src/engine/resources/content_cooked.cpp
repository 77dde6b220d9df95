#include "engine/resources/content_cooked.h"

#include <bit>
#include <cstdint>
#include <cstring>

// A cooked file is a header and then the nodes, each before its children:
// - header: "GWCT", the version (4 bytes), the YAML's size and hash and the hash of the nodes (8 bytes each),
//   little-endian
// - node: its kind (1 byte), line, key, text and number of children; numbers in LEB128, a text as its length
//   and its bytes
// The file name is not kept: it is given when the file is read.

using CookedContent::FingerprintOf;

namespace {

constexpr std::string_view MAGIC = "GWCT";
/// Count this up whenever the form changes or the same YAML would parse to another tree.
constexpr uint32_t VERSION = 1;
constexpr size_t HEADER_SIZE = 32;
/// Kind, line, key length, text length and number of children.
constexpr size_t SMALLEST_NODE = 5;
/// Deeper than any real content, and shallow enough for the stack.
constexpr int DEEPEST_NODE = 512;

}  // namespace

uint64_t CookedContent::FingerprintOf(std::string_view bytes) {
    const auto mix = [](uint64_t hash, uint64_t word) {
        return std::rotl(hash ^ (word * 0x87c37b91114253d5), 31) * 0x4cf5ad432745937f;
    };
    uint64_t hash = 0x9e3779b97f4a7c15 ^ bytes.size();
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = mix(hash, word);
    }
    uint64_t last = 0;
    if (at < bytes.size()) std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    hash = mix(hash, last);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccd;
    return hash ^ (hash >> 29);
}

namespace {

void PutFixed(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

uint64_t TakeFixed(std::string_view& in, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(bytes);
    return value;
}

struct Header {
    uint32_t version;
    uint64_t yamlSize;
    uint64_t yamlHash;
    uint64_t bodyHash;
};

/// Nothing when the file is too short for a header or is not a cooked file at all.
std::optional<Header> HeaderOf(std::string_view& cooked) {
    if (cooked.size() < HEADER_SIZE || !cooked.starts_with(MAGIC)) return std::nullopt;
    cooked.remove_prefix(MAGIC.size());
    Header header;
    header.version = static_cast<uint32_t>(TakeFixed(cooked, 4));
    header.yamlSize = TakeFixed(cooked, 8);
    header.yamlHash = TakeFixed(cooked, 8);
    header.bodyHash = TakeFixed(cooked, 8);
    return header;
}

bool Fits(const Header& header, std::string_view yaml) {
    return header.version == VERSION && header.yamlSize == yaml.size() &&
           header.yamlHash == FingerprintOf(yaml);
}

}  // namespace

/// Writes and reads the nodes, whose insides only ContentNode's friends may touch.
struct CookedNodes {
    static void Put(std::string& out, uint64_t value) {
        for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7f) | 0x80);
        out += static_cast<char>(value);
    }

    static void Put(std::string& out, std::string_view text) {
        Put(out, text.size());
        out += text;
    }

    static void Put(std::string& out, const ContentNode& node) {
        out += static_cast<char>(node.kind);
        Put(out, static_cast<uint32_t>(node.line));
        Put(out, node.Key());
        Put(out, node.IsScalar() ? std::string_view(*node.text) : std::string_view());
        Put(out, node.Children().size());
        for (const ContentNode& child : node.Children()) Put(out, child);
    }

    CookedNodes(std::string_view cooked, Name file) : rest(cooked), file(ContentNode::FileNumber(file)) {}

    /// Every Take checks what it reads against the end of the file and fails rather than go past it.
    std::string_view rest;
    uint32_t file;

    bool Take(uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64 && !rest.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(rest.front());
            rest.remove_prefix(1);
            value |= uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80) return true;
        }
        return false;
    }

    bool Take(std::string_view& text) {
        uint64_t size;
        if (!Take(size) || size > rest.size()) return false;
        text = rest.substr(0, size);
        rest.remove_prefix(size);
        return true;
    }

    bool Take(ContentNode& node, int depth) {
        if (depth > DEEPEST_NODE || rest.empty()) return false;
        const auto kind = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        if (kind > static_cast<unsigned char>(ContentNode::Kind::Map)) return false;
        uint64_t line, count;
        std::string_view key, text;
        if (!Take(line) || line > UINT32_MAX || !Take(key) || !Take(text) || !Take(count)) return false;
        if (count > rest.size() / SMALLEST_NODE) return false;
        // Only a scalar has a text, and only a list or a map has children.
        const auto read = static_cast<ContentNode::Kind>(kind);
        const bool isScalar = read == ContentNode::Kind::Scalar;
        if ((!isScalar && !text.empty()) || ((isScalar || read == ContentNode::Kind::Null) && count != 0))
            return false;
        node.key = ContentNode::KeyNumber(key);
        node.line = static_cast<int>(static_cast<uint32_t>(line));
        node.file = file;
        node.Become(read);
        if (isScalar) node.text = ContentNode::Kept(text);
        if (!node.HasChildren()) return true;
        node.MakeChildren(static_cast<uint32_t>(count));
        for (ContentNode& child : std::span(node.children, node.count)) {
            if (!Take(child, depth + 1)) return false;
        }
        return true;
    }
};

std::string CookedContent::PathOf(std::string_view file) {
    return std::string(file) + ".cooked";
}

std::string CookedContent::Cook(const std::string& yaml, Name file) {
    std::string body;
    CookedNodes::Put(body, ContentNode::Parse(yaml, file));
    std::string cooked(MAGIC);
    PutFixed(cooked, VERSION, 4);
    PutFixed(cooked, yaml.size(), 8);
    PutFixed(cooked, FingerprintOf(yaml), 8);
    PutFixed(cooked, FingerprintOf(body), 8);
    return cooked + body;
}

bool CookedContent::MadeFrom(std::string_view cooked, std::string_view yaml) {
    const std::optional<Header> header = HeaderOf(cooked);
    return header && Fits(*header, yaml);
}

std::optional<ContentNode> CookedContent::Read(std::string_view cooked, std::string_view yaml, Name file) {
    const std::optional<Header> header = HeaderOf(cooked);
    if (!header || !Fits(*header, yaml) || header->bodyHash != FingerprintOf(cooked)) return std::nullopt;
    CookedNodes reader(cooked, file);
    ContentNode document;
    if (!reader.Take(document, 0) || !reader.rest.empty()) return std::nullopt;
    return document;
}
