/*
 * Writes an object graph as a binary stream in one pass. The header and the library record go out
 * first, then the objects in the order in which they are first referred to. Writing a member can
 * put further objects in the queue, so the loop runs until nothing new turns up. One counter
 * numbers objects, strings, structs and the library, so no two of them share an id.
 */
#include <bit>
#include <map>
#include <queue>
#include <unordered_map>

#include "core/save/nrbf.h"

namespace nrbf {
namespace {

class Writer {
public:
    std::string WriteStream(const Object& root, std::string_view library) {
        Tag(Record::StreamHeader);
        // Gives the root id 1 and queues it, so the library below gets id 2.
        Int(IdOf(root));
        Int(-1);  // No header array.
        Int(1);   // Format version 1.0.
        Int(0);

        libraryId = ++lastId;
        Tag(Record::BinaryLibrary);
        Int(libraryId);
        Text(library);

        // The front is popped only after it is written, while the objects it refers to join at the
        // back. A cycle still ends, since an object already in `ids` is not queued again.
        for (; !waiting.empty(); waiting.pop()) WriteObject(*waiting.front(), ids.at(waiting.front()));
        Tag(Record::MessageEnd);
        return std::move(out);
    }

private:
    void Tag(auto tag) { out.push_back(static_cast<char>(tag)); }

    // Low byte first: 300 in four bytes is 2C 01 00 00. `Tag` keeps just the lowest eight bits of
    // each shift.
    void LittleEndian(uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i) Tag(bits >> (8 * i));
    }

    void Int(std::integral auto value) { LittleEndian(static_cast<uint32_t>(value), 4); }

    /// The length goes first, seven bits to a byte.
    void Text(std::string_view text) {
        size_t length = text.size();
        // A set top bit says that more bytes follow. Length 300 gives AC 02: its low seven bits,
        // 2C, with the top bit set, then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7) Tag(length | 0x80);
        Tag(length);
        out.append(text);
    }

    /// An object is queued for writing when it is first referred to.
    int32_t IdOf(const Object& object) {
        auto [entry, isNew] = ids.try_emplace(&object, lastId + 1);
        if (isNew) {
            ++lastId;
            waiting.push(&object);
        }
        return entry->second;
    }

    void TypeDetails(const Type& type) {
        if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) Tag(type.primitive);
        if (type.kind == Kind::SystemClass || type.kind == Kind::Class) Text(type.name);
        if (type.kind == Kind::Class) Int(libraryId);
    }

    void WriteObject(const Object& object, int32_t id) {
        const Layout& layout = *object.layout;
        if (object.shape == Object::Shape::Array) {
            ArrayHead(layout.type, id, object.values.size());
            for (const Value& element : object.values) WriteValue(element, layout.type);
            return;
        }
        ClassHead(layout, id);
        for (size_t i = 0; i < layout.members.size(); ++i) {
            WriteValue(object.values.at(i), layout.members[i].type);
        }
    }

    void ArrayHead(const Type& element, int32_t id, size_t length) {
        if (element.kind == Kind::Primitive) {
            Tag(Record::ArraySinglePrimitive);
            Int(id);
            Int(length);
        } else {
            Tag(Record::BinaryArray);
            Int(id);
            Tag(0);  // A plain array,
            Int(1);  // of one dimension.
            Int(length);
            Tag(element.kind);
        }
        TypeDetails(element);
    }

    /// The first object of a class describes it; later ones point to that object.
    void ClassHead(const Layout& layout, int32_t id) {
        // Dictionaries of one type differ: an empty one lacks its last member.
        auto [first, isFirst] = describedBy.try_emplace({layout.type.name, layout.members.size()}, id);
        // The key is the name and the number of members, so two layouts that agree in both must
        // have the same members in the same order. Otherwise the later object would be read by the
        // wrong description.
        if (!isFirst) {
            Tag(Record::ClassWithId);
            Int(id);
            Int(first->second);
            return;
        }
        const bool isSystem = layout.type.kind == Kind::SystemClass;
        Tag(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        Int(id);
        Text(layout.type.name);
        Int(layout.members.size());
        for (const Member& member : layout.members) Text(member.name);
        // The format wants all names, then all kinds, then all details, so these loops cannot be
        // merged.
        for (const Member& member : layout.members) Tag(member.type.kind);
        for (const Member& member : layout.members) TypeDetails(member.type);
        if (!isSystem) Int(libraryId);
    }

    void WriteValue(const Value& value, const Type& declared) {
        // A primitive has no record tag of its own, so a reader depends on the declared type to
        // know its size.
        if (declared.kind == Kind::Primitive) return WritePrimitive(value, declared.primitive);
        if (std::holds_alternative<std::monostate>(value)) return Tag(Record::ObjectNull);

        const Object& object = *std::get<const Object*>(value);
        if (object.shape == Object::Shape::String) {
            Tag(Record::BinaryObjectString);
            // A string is written in place each time it is met, under a new id, and does not enter
            // `ids`.
            Int(++lastId);
            Text(object.text);
        } else if (object.shape == Object::Shape::Struct) {
            WriteObject(object, -++lastId);  // A negative id marks an object that nothing refers to.
        } else {
            Tag(Record::MemberReference);
            Int(IdOf(object));
        }
    }

    void WritePrimitive(const Value& value, Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Tag(std::get<bool>(value));
            case Primitive::Int32: return Int(std::get<int32_t>(value));
            case Primitive::Single: return Int(std::bit_cast<uint32_t>(std::get<float>(value)));
            case Primitive::UInt64: return LittleEndian(std::get<uint64_t>(value), 8);
            case Primitive::None: throw FormatError("a primitive member has no type");
        }
    }

    std::string out;
    int32_t lastId = 0;
    int32_t libraryId = 0;
    std::unordered_map<const Object*, int32_t> ids;
    std::queue<const Object*> waiting;
    // Holds the id of the object that described each class, which is negative when that object was
    // a struct.
    std::map<std::pair<std::string, size_t>, int32_t> describedBy;
};

}  // namespace

std::string Write(const Graph& graph, std::string_view library) {
    return Writer().WriteStream(*graph.root, library);
}

}  // namespace nrbf
