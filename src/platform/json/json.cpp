/*
 * Keeps each JSON value as a variant built inside the raw bytes of a Json, and turns text into
 * such values and back. Parse hands a Builder to nlohmann's event parser, and the Builder stores
 * every value straight into the innermost open container; Dump walks the finished tree with a
 * Writer. Objects are vectors of members in the order they came, so a plain lookup scans them.
 * JsonMemberIndex adds a hash table of positions once an object is too large for that, and the
 * Builder keeps one index for each open object. Bad text, wrong kinds and missing members all end
 * in a JsonError.
 */
#include "platform/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <utility>
#include <variant>

namespace plexo::platform {
namespace {

// Writing, copying, comparing and destroying a value recurse once a level, so this bound keeps
// parsed text from using up the stack. Values put together in code are not held to it.
constexpr std::size_t maxDepth = 64;
// Up to this many members, looking through them all is quicker than hashing their keys.
constexpr std::size_t kMembersLookedThrough = 16;

/// Builds a value from the parser's events.
class Builder {
public:
    Json Take() { return std::move(_root); }

    // The parser dictates these names.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    // The parser reports whole numbers without a minus sign here, so 5 comes this way and stays
    // whole. 9223372036854775808 is one too many for int64 and becomes a real, which may round its
    // last digits.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    // Only nlohmann's binary formats raise this event, never JSON text. Returning false would stop
    // the parser.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object{}); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::Array{}); }
    bool end_array() { return Close(); }
    // Kept until the value that follows is stored. A nested object may overwrite it freely,
    // because the container was already stored under its own key when it opened.
    bool key(std::string& key) {
        _key = std::move(key);
        return true;
    }
    // Throwing unwinds the parser at once, so the caller gets the byte position and not the
    // general message in Parse.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        // The parser's own message quotes the input, which may hold a secret.
        throw JsonError(fmt::format("Malformed JSON at byte {}", position));
    }

private:
    /// An open array, or an open object with its index.
    struct Level {
        // Points at the root or into the parent's vector, where the container will stay.
        Json* value;
        // Empty for an array, which is how Store tells the two kinds apart.
        std::optional<JsonMemberIndex> members;
    };

    // Puts a value where it belongs and returns its final place, which Open needs to fill a
    // container there. With nothing open, the value is the root.
    Json& Store(Json value) {
        if (_open.empty()) return _root = std::move(value);
        Level& parent = _open.back();
        // A repeated key keeps its first place and takes the last value, as Set gives.
        return parent.members ? parent.members->Set(_key, std::move(value)) : parent.value->Push(std::move(value));
    }

    bool Add(Json value) {
        Store(std::move(value));
        return true;
    }

    // The container is stored empty and filled in place, so closing it moves nothing. With 64
    // levels open the next one throws, while scalars inside the 64th are still taken.
    bool Open(Json container) {
        if (_open.size() == maxDepth) throw JsonError(fmt::format("JSON nested deeper than {} levels", maxDepth));
        Json& stored = Store(std::move(container));
        _open.push_back({&stored, stored.IsObject() ? std::optional<JsonMemberIndex>(stored) : std::nullopt});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Level> _open;  // A container does not grow while one of its children is open.
    std::string _key;
};

// Appends the text of a value to one string, recursing through arrays and objects.
class Writer {
public:
    explicit Writer(bool indented) : _indented(indented) {}

    std::string Take() { return std::move(_text); }

    void Write(const Json& value) {
        if (value.IsObject()) {
            WriteList('{', '}', value.AsObject());
        } else if (value.IsArray()) {
            WriteList('[', ']', value.AsArray());
        } else if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsInteger()) {
            // Must be asked before IsNumber, which is true for whole numbers too: 5 would
            // otherwise come out as 5.0.
            _text += std::to_string(value.AsInteger());
        } else if (value.IsNumber()) {
            WriteReal(value.AsNumber());
        } else if (value.IsBool()) {
            _text += value.AsBool() ? "true" : "false";
        } else {
            _text += "null";
        }
    }

private:
    // This overload lets WriteList serve objects and arrays alike.
    void Write(const Json::Member& member) {
        WriteString(member.key);
        _text += _indented ? ": " : ":";
        Write(member.value);
    }

    // For the items 1 and 2 it gives [1,2] on one line; indented, each item and the closing
    // bracket get a line of their own.
    template <class Item>
    void WriteList(char open, char close, const std::vector<Item>& items) {
        _text += open;
        ++_depth;
        for (const Item& item : items) {
            // The first item is known by its address, and each later one is preceded by a comma.
            if (&item != items.data()) _text += ',';
            NewLine();
            Write(item);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened the list. An empty list stays [] even when indented.
        --_depth;
        if (!items.empty()) NewLine();
        _text += close;
    }

    void WriteString(const std::string& text) {
        // Leaves the quoting and escaping to nlohmann. Characters beyond ASCII stay as UTF-8, and
        // invalid bytes become the replacement character, where the default handler would throw.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteReal(double value) {
        if (!std::isfinite(value)) throw JsonError("JSON cannot hold a number that is not finite");
        const std::string digits = fmt::format("{}", value);
        _text += digits;
        // fmt writes 5.0 as 5, which would be read back as a whole number, so it becomes 5.0
        // again. 2.5 and 1e+20 already show that they are reals.
        if (digits.find_first_of(".e") == std::string::npos) _text += ".0";
    }

    void NewLine() {
        if (!_indented) return;
        _text += '\n';
        _text.append(2 * _depth, ' ');
    }

    bool _indented;
    std::size_t _depth = 0;
    std::string _text;
};

// Gives the held T, const or not as the variant is, or throws a text such as "Expected a text,
// found a whole number". The names in kinds are picked by index(), so they must follow the order
// of the alternatives in Json::Value.
template <class T, class Variant>
auto& Expect(Variant& value, std::string_view wanted) {
    if (auto* held = std::get_if<T>(&value)) return *held;
    constexpr std::string_view kinds[] = {"null",   "a boolean", "a whole number", "a real number",
                                          "a text", "an array",  "an object"};
    throw JsonError(fmt::format("Expected {}, found {}", wanted, kinds[value.index()]));
}

}  // namespace

// The empty alternative stands first, so a default Value is null.
struct Json::Value {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> held;
};

Json::Value& Json::Held() {
    // The header sees only raw bytes, so the build has to fail here if the variant outgrows them.
    // std::launder is needed because the Value was created by placement new in a byte array.
    static_assert(sizeof(Value) <= sizeof(_storage) && alignof(Value) <= alignof(Json));
    return *std::launder(reinterpret_cast<Value*>(_storage));
}

const Json::Value& Json::Held() const {
    return *std::launder(reinterpret_cast<const Value*>(_storage));
}

Json::Json() {
    // Held may be called only once a Value exists in the storage, so every constructor builds one
    // here or delegates to one that does.
    new (_storage) Value();
}
Json::Json(std::nullptr_t) : Json() {}
Json::Json(bool value) {
    new (_storage) Value{value};
}
Json::Json(std::int64_t value) {
    new (_storage) Value{value};
}
Json::Json(double value) {
    new (_storage) Value{value};
}
// Without this overload a string literal would turn into a boolean, as a pointer converts to bool
// before any class type is considered.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) {
    new (_storage) Value{std::move(value)};
}
Json::Json(Array items) {
    new (_storage) Value{std::move(items)};
}
Json::Json(Object members) {
    new (_storage) Value{std::move(members)};
}

Json::Json(const Json& other) {
    new (_storage) Value(other.Held());
}
Json::Json(Json&& other) noexcept {
    // The source keeps its kind: an array that was moved from is an empty array, not null.
    new (_storage) Value(std::move(other.Held()));
}
Json::~Json() {
    // Raw bytes destroy nothing by themselves, so the variant's destructor is called by hand.
    Held().~Value();
}

// The source may be a part of this value, so it is taken out before the old value goes.
Json& Json::operator=(const Json& other) {
    // The copy is complete before this value changes, so a failed allocation leaves it as it was.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // Moving a value onto itself keeps it too, as it goes out to the local and back.
    auto taken = std::move(other.Held().held);
    Held().held = std::move(taken);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The parser also rejects anything but white space after the value.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) throw JsonError("Malformed JSON");
    return builder.Take();
}

std::string Json::Dump(bool indented) const {
    Writer writer(indented);
    writer.Write(*this);
    return writer.Take();
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(Held().held);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(Held().held);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(Held().held);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(Held().held);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(Held().held);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(Held().held);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(Held().held);
}

bool Json::AsBool() const {
    return Expect<bool>(Held().held, "a boolean");
}
std::int64_t Json::AsInteger() const {
    return Expect<std::int64_t>(Held().held, "a whole number");
}
double Json::AsNumber() const {
    // Whole numbers beyond 2^53 may be rounded here; AsInteger gives them exactly.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(Held().held, "a number");
}
const std::string& Json::AsString() const {
    return Expect<std::string>(Held().held, "a text");
}
const Json::Array& Json::AsArray() const {
    return Expect<Array>(Held().held, "an array");
}
Json::Array& Json::AsArray() {
    return Expect<Array>(Held().held, "an array");
}
const Json::Object& Json::AsObject() const {
    return Expect<Object>(Held().held, "an object");
}
Json::Object& Json::AsObject() {
    return Expect<Object>(Held().held, "an object");
}

const Json* Json::Find(std::string_view key) const {
    // Asking anything but an object is no error, so At reports a missing member in that case as
    // well.
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), key, &Member::key);
    return found == AsObject().end() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw JsonError(fmt::format("No member \"{}\"", key));
}

const Json& Json::At(std::size_t index) const {
    const Array& items = AsArray();
    if (index >= items.size()) throw JsonError(fmt::format("No item {} in an array of {}", index, items.size()));
    return items[index];
}

// The reference returned holds until a member is appended, since the vector may then move its
// contents. A value that is neither null nor an object throws in AsObject.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) Held().held = Object{};
    Object& members = AsObject();
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found != members.end()) return found->value = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

/// Where each key stands among the members: a table open to every position, hashed with a key that each process
/// draws for itself, so that no text can be made whose keys all fall on one place.
struct JsonMemberIndex::Positions {
    /// A member's place plus one, 0 for none, and the low half of its key's hash, which spares comparing most keys and
    /// hashing any again as the table grows.
    struct Slot {
        std::uint32_t place = 0;
        std::uint32_t hash = 0;
    };

    explicit Positions(const Json::Object& members) {
        // Keeps every place within 32 bits, and the table at 2^32 slots or fewer, so that the
        // 32-bit hash can reach all of them.
        if (members.size() >= UINT32_MAX / 4) throw JsonError("A JSON object of too many members to index");
        Grow(members.size());
        // A repeated key, which only a value made in code can hold, is found at its first place, as Json::Find has it.
        for (std::size_t position = 0; position < members.size(); ++position) {
            const auto hash = static_cast<std::uint32_t>(Hash(members[position].key));
            Slot& slot = Find(members, members[position].key, hash);
            if (slot.place == 0) slot = {static_cast<std::uint32_t>(position + 1), hash};
        }
    }

    /// Room for so many members at least, and as many again before the table is over half full.
    void Grow(std::size_t members) {
        // 17 members ask for 68 slots and get 128. The size is a power of two, so that masking a
        // hash wraps it into the table, and an empty object still gets 4 slots.
        std::vector<Slot> old(std::bit_ceil(4 * std::max<std::size_t>(members, 1)));
        old.swap(slots);
        const std::size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.place == 0) continue;
            // The keys in the old table all differ, so each slot goes to the first free place
            // without comparing any.
            std::size_t at = slot.hash & mask;
            while (slots[at].place != 0) at = (at + 1) & mask;
            slots[at] = slot;
        }
    }

    /// The slot that holds the key, or the free one where it would go.
    Slot& Find(const Json::Object& members, std::string_view key, std::uint32_t hash) {
        const std::size_t mask = slots.size() - 1;
        // Steps to the next slot on a collision and wraps at the end. It stops only at a match or
        // a free slot, so the table must never be full; the check in JsonMemberIndex::Set sees to
        // that.
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.place == 0 || (slot.hash == hash && members[slot.place - 1].key == key)) return slot;
        }
    }

    /// SipHash-1-3.
    static std::uint64_t Hash(std::string_view text) {
        // Drawn once and kept for the life of the process, so hashes stored in a table stay
        // comparable with later ones.
        static const std::array<std::uint64_t, 2> kKey = [] {
            std::random_device device;
            const auto draw = [&] { return std::uint64_t{device()} << 32 | device(); };
            return std::array{draw(), draw()};
        }();
        std::uint64_t v0 = 0x736f6d6570736575 ^ kKey[0], v1 = 0x646f72616e646f6d ^ kKey[1];
        std::uint64_t v2 = 0x6c7967656e657261 ^ kKey[0], v3 = 0x7465646279746573 ^ kKey[1];
        const auto round = [&] {
            v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
            v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
        };
        const auto take = [&](std::uint64_t word) {
            v3 ^= word;
            round();
            v0 ^= word;
        };
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word = 0;
            // Copied because the text may not be aligned. The byte order is the machine's own,
            // which is enough for hashes that stay in this process.
            std::memcpy(&word, text.data() + at, 8);
            take(word);
        }
        // The last word carries the length in its top byte and the 0 to 7 bytes left over below
        // it. For 11 bytes, one full word is taken first, then 3 bytes and the number 11.
        std::uint64_t last = std::uint64_t{text.size()} << 56;
        for (std::size_t byte = 0; at + byte < text.size(); ++byte) {
            last |= std::uint64_t{static_cast<unsigned char>(text[at + byte])} << (8 * byte);
        }
        take(last);
        v2 ^= 0xff;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

    std::vector<Slot> slots;
};

JsonMemberIndex::JsonMemberIndex(Json& object) {
    if (object.IsNull()) object = Json::Object();
    // Points at the member vector inside the Json, which must therefore stay in place and remain
    // an object while the index is used.
    _members = &object.AsObject();
}

// One that is moved from goes on with its object by looking through it.
JsonMemberIndex::JsonMemberIndex(JsonMemberIndex&&) noexcept = default;
JsonMemberIndex& JsonMemberIndex::operator=(JsonMemberIndex&&) noexcept = default;
JsonMemberIndex::~JsonMemberIndex() = default;

Json* JsonMemberIndex::Find(std::string_view key) {
    Json::Object& members = *_members;
    // At 16 members Find still scans, while Set builds the table, as it may be about to add the
    // 17th.
    if (!_positions && members.size() > kMembersLookedThrough) _positions = Owned<Positions>(new Positions(members));
    if (!_positions) {
        const auto found = std::ranges::find(members, key, &Json::Member::key);
        return found == members.end() ? nullptr : &found->value;
    }
    const Positions::Slot& slot = _positions->Find(members, key, static_cast<std::uint32_t>(Positions::Hash(key)));
    return slot.place == 0 ? nullptr : &members[slot.place - 1].value;
}

Json& JsonMemberIndex::Set(std::string_view key, Json value) {
    Json::Object& members = *_members;
    if (!_positions && members.size() >= kMembersLookedThrough) _positions = Owned<Positions>(new Positions(members));
    if (!_positions) {
        const auto found = std::ranges::find(members, key, &Json::Member::key);
        if (found != members.end()) return found->value = std::move(value);
        members.push_back({std::string(key), std::move(value)});
        return members.back().value;
    }
    // Grows before the table would pass half full. Built at 16 members it has 64 slots: the 32nd
    // member still fits, and the 33rd brings it to 256. This comes before the search because
    // growing replaces the slots and would leave the reference below dangling.
    if (4 * (members.size() + 1) > 2 * _positions->slots.size()) {
        if (members.size() >= UINT32_MAX / 4) throw JsonError("A JSON object of too many members to index");
        _positions->Grow(members.size() + 1);
    }
    const auto hash = static_cast<std::uint32_t>(Positions::Hash(key));
    Positions::Slot& slot = _positions->Find(members, key, hash);
    if (slot.place != 0) return members[slot.place - 1].value = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    // Filled after the append, so a failed one leaves the slot free. The new size is just the
    // member's position plus one.
    slot = {static_cast<std::uint32_t>(members.size()), hash};
    return members.back().value;
}

Json& Json::Push(Json value) {
    if (IsNull()) Held().held = Array{};
    return AsArray().emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    // Kinds must match, so 1 and 1.0 differ, and so do objects with the same members in another
    // order.
    return Held().held == other.Held().held;
}

}  // namespace plexo::platform
