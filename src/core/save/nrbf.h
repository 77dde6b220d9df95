#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs as streams in the MS-NRBF format. Knows nothing of what the game stores in them.
namespace nrbf {

/// The stream is damaged, too large, or uses a part of the format that the game never writes.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values of these three enums are the format's.
enum class Record : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};
enum class Kind : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};
enum class Primitive : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11, UInt64 = 16 };

/// The declared type of a member or of an array's elements.
struct Type {
    Kind kind = Kind::Object;
    Primitive primitive = Primitive::None;  ///< Of a primitive or a primitive array.
    std::string name;                       ///< Of a class.
    /// Of a `Kind::Class` in a stream that was read: the id of its library in `Graph::libraries`. Writing
    /// puts every class in one library.
    int32_t library = 0;
};

struct Member {
    std::string name;
    Type type;
};

/// What the objects of one class have in common. For an array, `type` is that of the elements.
struct Layout {
    Type type;
    std::vector<Member> members;
};

struct Object;

/// Null, a primitive, or an object of the same graph.
using Value = std::variant<std::monostate, bool, int32_t, uint64_t, float, const Object*>;

struct Object {
    enum class Shape {
        Class,
        Struct,  ///< An enum or a pair: has no identity and is written in place. Reads back as a class.
        Array,
        String,
    };

    Shape shape = Shape::Class;
    std::shared_ptr<const Layout> layout;
    std::vector<Value> values;  ///< One per member or element.
    std::string text;

    /// The value of a class's member; null when it has none of that name.
    const Value* Find(std::string_view member) const;
};

/// Owns its objects, so they may refer to each other in any way, circles included.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;

    Object& Add(Object::Shape shape, std::shared_ptr<const Layout> layout = nullptr);

    const Object* root = nullptr;
    /// The assemblies that a stream names, by id: "Greenward, Version=0.0.0.0, Culture=neutral, ...".
    std::map<int32_t, std::string> libraries;

private:
    std::deque<Object> objects;
};

/// All classes of `Kind::Class` are written as belonging to `library`.
std::string Write(const Graph& graph, std::string_view library);

/// Safe on any bytes: time and memory are bounded, and whatever is wrong throws `FormatError`.
Graph Read(std::string_view stream);

}  // namespace nrbf
