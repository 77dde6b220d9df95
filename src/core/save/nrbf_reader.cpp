/*
 * Decodes an MS-NRBF byte stream into a Graph. ReadStream checks the header and reads top-level
 * records up to the end mark, while ReadObject, ReadValues and ReadValue call each other for
 * nested ones. Objects are registered by id as they appear, and references are collected and
 * resolved once all objects are known. All input passes through Take, and counts are checked
 * before memory is reserved for them; the first violation throws FormatError.
 */
#include <fmt/format.h>

#include <bit>
#include <map>

#include "core/save/nrbf.h"

namespace nrbf {
namespace {

// A late save has a few thousand values and nests three deep.
constexpr size_t MAX_VALUES = 100'000;
constexpr size_t MAX_MEMBERS = 256;
// Bounds the recursion, and with it the stack. Top-level objects have depth 0, so depth 16 still
// passes and 17 fails.
constexpr int MAX_DEPTH = 16;

// Good for one stream, since ReadStream moves the graph out.
class Reader {
public:
    explicit Reader(std::string_view stream) : in(stream) {}

    Graph ReadStream() {
        if (Record{Byte()} != Record::StreamHeader) Fail("expected a stream header");
        const int32_t rootId = Int();
        Int();  // The header array's id; object streams have none.
        if (Int() != 1 || Int() != 0) Fail("expected format version 1.0");

        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
        // The stored pointers still hold, because no object has moved and no values vector was
        // resized after it was filled.
        for (const auto& [value, id] : references) *value = &Lookup(id);
        graph.root = &Lookup(rootId);
        // A member is not moved implicitly on return, and Graph cannot be copied.
        return std::move(graph);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormatError(fmt::format("byte {}: {}", position, problem));
    }

    std::string_view Take(uint64_t count) {
        // The position never passes the end, so this subtraction cannot wrap, whereas adding a
        // huge count to the position could.
        if (count > in.size() - position) Fail("the stream ends too early");
        position += count;
        return in.substr(position - count, count);
    }

    // Assembles the lowest byte first, whatever the machine's own order: the bytes 10 01 00 00 in
    // hexadecimal give 272.
    uint64_t LittleEndian(int bytes) {
        uint64_t bits = 0;
        for (int i = 0; i < bytes; ++i) bits |= uint64_t{Byte()} << (8 * i);
        return bits;
    }

    uint8_t Byte() { return static_cast<uint8_t>(Take(1).front()); }
    int32_t Int() { return static_cast<int32_t>(LittleEndian(4)); }

    size_t Count(size_t most) {
        // Read as unsigned, so a negative length turns into a huge one and fails the same test: -1
        // becomes 4294967295.
        const uint64_t count = LittleEndian(4);
        if (count > most) Fail(fmt::format("a count of {} where at most {} fit", count, most));
        return count;
    }

    std::string Text() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = Byte();
            // Each byte holds seven bits of the length, lowest first, and its high bit says that
            // another follows. AC 02 in hexadecimal gives 44 + 256 = 300. Five bytes are the most
            // allowed.
            length |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
        Fail("a string's length does not end");
    }

    /// Library records may stand before any object, and must stand before the first class that names them.
    Record NextRecord() {
        Record record{Byte()};
        for (; record == Record::BinaryLibrary; record = Record{Byte()}) {
            const int32_t id = Int();
            if (!graph.libraries.emplace(id, Text()).second) Fail(fmt::format("a second library {}", id));
        }
        return record;
    }

    int32_t Library() {
        const int32_t id = Int();
        if (!graph.libraries.contains(id)) Fail(fmt::format("there is no library {}", id));
        return id;
    }

    const Object& Lookup(int32_t id) const {
        const auto found = objects.find(id);
        if (found == objects.end()) Fail(fmt::format("there is no object {}", id));
        return *found->second;
    }

    Object& Add(int32_t id, Object::Shape shape, std::shared_ptr<const Layout> layout, size_t values) {
        // Each object costs one more than its values, so empty objects use up the budget as well.
        // An array of 99,999 takes all of a fresh budget, and one of 100,000 fails. The test
        // precedes the resize, so memory stays bounded.
        if (values >= valuesLeft) Fail("too many values");
        valuesLeft -= values + 1;
        Object& object = graph.Add(shape, std::move(layout));
        object.values.resize(values);  // Never again: references are patched in through pointers.
        // Registered before its values are read, which lets a repeated class inside it name it as
        // its model.
        if (!objects.emplace(id, &object).second) Fail(fmt::format("a second object {}", id));
        return object;
    }

    Type ReadType(Kind kind) {
        if (kind > Kind::PrimitiveArray) Fail("unknown kind of type");
        Type type{kind, Primitive::None, {}};
        // Any byte is taken here; ReadPrimitive rejects an unsupported type once a value of it is
        // read.
        if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) type.primitive = Primitive{Byte()};
        if (kind == Kind::SystemClass || kind == Kind::Class) type.name = Text();
        if (kind == Kind::Class) type.library = Library();
        return type;
    }

    std::shared_ptr<const Layout> ReadLayout(Record record) {
        if (record == Record::ClassWithId) {
            // The new object shares the layout of an earlier one, which must therefore come first
            // in the stream. Strings have no layout and arrays have no members, so only a class
            // can serve.
            const Object& model = Lookup(Int());
            if (model.shape != Object::Shape::Class) Fail("expected the id of a class's object");
            return model.layout;
        }
        const bool isSystem = record == Record::SystemClassWithMembersAndTypes;
        auto layout = std::make_shared<Layout>();
        layout->type = {isSystem ? Kind::SystemClass : Kind::Class, Primitive::None, Text()};
        layout->members.resize(Count(MAX_MEMBERS));
        // The stream holds all names, then all kinds, then the details of the types, hence three
        // passes. The kind waits in the member until the third.
        for (Member& member : layout->members) member.name = Text();
        for (Member& member : layout->members) member.type.kind = Kind{Byte()};
        for (Member& member : layout->members) member.type = ReadType(member.type.kind);
        if (!isSystem) layout->type.library = Library();
        return layout;
    }

    Object& ReadArrayHead(Record record, int32_t id) {
        // Accepts only a single array of one dimension.
        if (record == Record::BinaryArray && (Byte() != 0 || Int() != 1)) Fail("expected a plain array");
        const size_t length = Count(MAX_VALUES);
        // Stays as it is for ArraySingleObject, whose record states no element type.
        Kind kind = Kind::Object;
        if (record == Record::BinaryArray) kind = Kind{Byte()};
        if (record == Record::ArraySinglePrimitive) kind = Kind::Primitive;
        if (record == Record::ArraySingleString) kind = Kind::String;
        return Add(id, Object::Shape::Array, std::make_shared<Layout>(Layout{ReadType(kind), {}}), length);
    }

    const Object& ReadObject(Record record, int depth) {
        if (depth > MAX_DEPTH) Fail("objects nest too deeply");
        const int32_t id = Int();
        switch (record) {
            case Record::BinaryObjectString: {
                Object& string = Add(id, Object::Shape::String, nullptr, 0);
                string.text = Text();
                return string;
            }
            case Record::ClassWithId:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: {
                // The layout has to be read before the object is added, since its member count
                // sizes the values.
                const auto layout = ReadLayout(record);
                return ReadValues(Add(id, Object::Shape::Class, layout, layout->members.size()), depth);
            }
            case Record::BinaryArray:
            case Record::ArraySinglePrimitive:
            case Record::ArraySingleObject:
            case Record::ArraySingleString: return ReadValues(ReadArrayHead(record, id), depth);
            // An end mark inside an object also lands here, so it cannot close the stream early.
            default: Fail(fmt::format("unexpected record {}", static_cast<int>(record)));
        }
    }

    const Object& ReadValues(Object& object, int depth) {
        const Layout& layout = *object.layout;
        for (size_t i = 0; i < object.values.size();) {
            const Type& type = object.shape == Object::Shape::Array ? layout.type : layout.members[i].type;
            // The step is at least 1, because an empty run of nulls is refused, so the loop must
            // end.
            i += ReadValue(object.values[i], type, object.values.size() - i, depth);
        }
        return object;
    }

    /// Returns the number of places filled, since one record can stand for a run of nulls.
    size_t ReadValue(Value& value, const Type& declared, size_t placesLeft, int depth) {
        if (declared.kind == Kind::Primitive) {
            // A value declared primitive stands in the stream without a record byte, so NextRecord
            // must not be called for it.
            value = ReadPrimitive(declared.primitive);
            return 1;
        }
        switch (const Record record = NextRecord()) {
            case Record::ObjectNull: break;
            case Record::ObjectNullMultiple256:
            case Record::ObjectNullMultiple: {
                const size_t run = LittleEndian(record == Record::ObjectNullMultiple ? 4 : 1);
                if (run == 0 || run > placesLeft) Fail("a run of nulls does not fit");
                // The places in the run are null already from the resize, so skipping them is
                // enough. With 4 places left, a run of 4 fits and one of 5 fails.
                return run;
            }
            case Record::MemberPrimitiveTyped: value = ReadPrimitive(Primitive{Byte()}); break;
            // The place stays null until ReadStream resolves the reference.
            case Record::MemberReference: references.emplace_back(&value, Int()); break;
            default: value = &ReadObject(record, depth + 1);
        }
        return 1;
    }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Byte() != 0;
            case Primitive::Int32: return Int();
            // Reinterprets the four bytes as a float; a plain conversion would turn the bit
            // pattern into a number of that size.
            case Primitive::Single: return std::bit_cast<float>(Int());
            case Primitive::UInt64: return LittleEndian(8);
            default: Fail(fmt::format("unexpected primitive type {}", static_cast<int>(type)));
        }
    }

    std::string_view in;
    size_t position = 0;
    size_t valuesLeft = MAX_VALUES;
    Graph graph;
    std::map<int32_t, const Object*> objects;
    std::vector<std::pair<Value*, int32_t>> references;  ///< They may point ahead, so they are resolved last.
};

}  // namespace

Graph Read(std::string_view stream) {
    return Reader(stream).ReadStream();
}

}  // namespace nrbf
