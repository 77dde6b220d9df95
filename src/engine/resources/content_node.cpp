#include "engine/resources/content_node.h"

#include "engine/base/lists.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

/// Builds nodes straight from the parser's events, which is much quicker than going through YAML::Node.
class YamlReader : public YAML::EventHandler {
public:
    explicit YamlReader(Name file) : file(file) { document.where = {file, 1}; }

    ContentNode document;

private:
    using Kind = ContentNode::Kind;

    struct OpenNode {
        ContentNode node;
        YAML::anchor_t anchor;
        /// In a map, the key that waits for its value.
        std::optional<ContentNode> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(Kind::Null, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchored.contains(anchor)) Make(Kind::Null, mark).Fail("an alias inside its own anchor");
        Add(anchored[anchor], 0);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Add(ContentNode::Scalar(value, {file, mark.line + 1}), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    ContentNode Make(Kind kind, const YAML::Mark& mark) const {
        ContentNode node;
        node.kind = kind;
        node.where = {file, mark.line + 1};
        return node;
    }

    void Close() {
        OpenNode closed = std::move(open.back());
        open.pop_back();
        if (closed.node.IsMap()) ExpandMergeKey(closed.node);
        closed.node.children.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    static void ExpandMergeKey(ContentNode& map) {
        const auto merge = std::ranges::find(map.children, "<<", &ContentNode::key);
        if (merge == map.children.end()) return;
        const ContentNode defaults = std::move(*merge);
        map.children.erase(merge);
        for (const ContentNode& entry : defaults.Entries()) {
            if (!map.Has(entry.key)) map.children.push_back(entry);
        }
    }

    void Add(ContentNode node, YAML::anchor_t anchor) {
        if (anchor) anchored[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
            return;
        }
        OpenNode& parent = open.back();
        if (parent.node.IsMap()) {
            if (!parent.key) {
                if (parent.node.Has(node.Text())) node.Fail("the key '" + node.text + "' stands twice");
                parent.key = std::move(node);
                return;
            }
            node.key = std::move(parent.key->text);
            node.where = parent.key->where;
            parent.key.reset();
        }
        parent.node.children.push_back(std::move(node));
    }

    Name file;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, ContentNode> anchored;
};

ContentNode ContentNode::Parse(const std::string& yaml, Name file) {
    std::istringstream stream(yaml);
    YamlReader reader(file);
    try {
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        throw BrokenFileError({file, error.mark.line + 1}, "broken YAML: " + error.msg);
    }
    return std::move(reader.document);
}

ContentNode ContentNode::Scalar(std::string text, const SourceLocation& where) {
    ContentNode node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    node.where = where;
    return node;
}

const std::string& ContentNode::Text() const {
    if (!IsScalar())
        Fail(IsNull() ? "expected a value (a bare # starts a comment)" : "expected a single value");
    return text;
}

std::span<const ContentNode> ContentNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

std::span<const ContentNode> ContentNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of keys and values");
    return children;
}

bool ContentNode::Has(std::string_view wanted) const {
    return std::ranges::find(Entries(), wanted, &ContentNode::key) != Entries().end();
}

const ContentNode& ContentNode::operator[](std::string_view wanted) const {
    static const ContentNode missing;
    const auto found = std::ranges::find(Entries(), wanted, &ContentNode::key);
    return found == Entries().end() ? missing : *found;
}

const ContentNode& ContentNode::Require(std::string_view wanted) const {
    if (!Has(wanted)) Fail(fmt::format("expected the key '{}'", wanted));
    return (*this)[wanted];
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const ContentNode& entry : Entries()) {
        if (Contains(allowed, entry.key)) continue;
        entry.Fail(fmt::format("unknown key; expected one of {}", fmt::join(allowed, ", ")));
    }
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(where, key.empty() ? std::string(problem) : fmt::format("{}: {}", key, problem));
}
