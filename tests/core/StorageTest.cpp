/*
 * Covers storage from the file up to the encoding. Preferences are opened, damaged, blocked and
 * reopened on real files in a scratch folder. Persist is then given values that cannot be encoded
 * or decoded, to see that earlier data survives. Last, the JSON encoder is held against Qt's own
 * writer, byte for byte, over values that are easy to get wrong. Record and Nested supply the
 * shapes for these tests.
 */
#include "core/Persist.h"
#include "support/Testing.h"

#include <QDir>

#include <cfloat>

namespace {

struct Record {
    QUuid id;
    QDateTime date;
    int count = 0;
    std::optional<double> share;

    // The order here is not the stored one: keys are written sorted, so "count" comes first and
    // "id" after "date".
    static constexpr auto jsonFields() {
        return std::tuple{Json::field("id", &Record::id), Json::field("date", &Record::date),
                          Json::field("count", &Record::count), Json::field("share", &Record::share)};
    }
    bool operator==(const Record&) const = default;
};

enum class Size { small, large };
// The names follow the order of the enumerators. The parameter has no name because only its type
// matters, to pick this overload.
constexpr auto jsonNames(Size) {
    return std::array{"small", "large"};
}

struct Nested {
    Size size = Size::small;
    QMap<QString, QList<Record>> groups;
    std::optional<QString> label;
    // An empty element has to keep its place in the list, unlike an empty optional field, which is
    // left out.
    QList<std::optional<qint64>> counts;
    bool flag = false;

    static constexpr auto jsonFields() {
        // The key "Flag" differs from its member's name, and its capital sorts it ahead of the
        // lowercase keys.
        return std::tuple{Json::field("size", &Nested::size), Json::field("groups", &Nested::groups),
                          Json::field("label", &Nested::label), Json::field("counts", &Nested::counts),
                          Json::field("Flag", &Nested::flag)};
    }
};

// The bytes that the encoding wrote when it built a QJsonValue first and had Qt write that.
template <class T>
std::optional<QByteArray> byQtsWriter(const T& value) {
    bool ok = true;
    const QJsonValue json = Json::write(value, ok);
    // Nothing is returned if the write cleared ok, so that a refusal can be compared with one by
    // Json::encode.
    return ok ? std::optional(Json::serialise(json)) : std::nullopt;
}

struct Encoding {
    std::string what;
    std::optional<QByteArray> bytes, expected;
};

// Encodes the value both ways at once. Only bytes are kept, so values of different types fit in
// one list of cases.
template <class T>
Encoding encoding(std::string what, const T& value) {
    return {std::move(what), Json::encode(value), byQtsWriter(value)};
}

// Takes raw UTF-16 units, so that a text can hold a surrogate without its partner. The length is
// passed along, as the units have no terminator.
QString units(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(std::data(units)), qsizetype(units.size()));
}

// The date is in seconds from the start of 2001: one day and half a second gives 86400.5. The
// empty share has no key at all.
const QByteArray stored = R"([{"count":3,"date":86400.5,"id":"0000000A-0000-4000-8000-00000000000B"}])";

} // namespace

TEST(Preferences, KeepsEveryKindAcrossOpeningsInAPrivateFile) {
    const Scratch scratch;
    const QString path = scratch.path("Tavrin/preferences.db");
    // Code that took the text for a C string would stop at the zero character and lose the emoji.
    const QString awkward = QString("nul ") + QChar(0) + " 🎉";
    {
        Preferences preferences(path);
        preferences.setBoolean("flag", true);
        preferences.setReal("real", 2.5);
        preferences.setString("empty", {});
        preferences.setString("text", awkward);
        preferences.setStrings("list", {"a", "\""});
    }
    // The first Preferences has been destroyed, so these values come from the file.
    const Preferences preferences(path);
    EXPECT_EQ(preferences.boolean("flag"), true);
    EXPECT_EQ(preferences.real("real"), 2.5);
    // A null string was stored; it comes back as an empty text, not as a missing value.
    EXPECT_EQ(preferences.string("empty"), "");
    EXPECT_EQ(preferences.string("text"), awkward);
    EXPECT_EQ(preferences.strings("list"), QStringList({"a", "\""}));
    // A value asked for as another kind is absent, not converted.
    EXPECT_FALSE(preferences.real("text") || preferences.data("text") || preferences.strings("real"));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Preferences, SetsADamagedFileAsideAndStartsAfresh) {
    const Scratch scratch;
    // The second begins with the words of a SQLite header, so it looks more like a database than
    // the first.
    const QByteArray garbage[] = {"not a database", "SQLite format 3" + QByteArray(4000, 'x')};
    for (const QByteArray& bytes : garbage)
        Preferences(scratch.write("p.db", bytes)).setInteger("n", bytes.size());

    // The garbage is 15 + 4000 bytes long, so 4015 shows that the second fresh file took the
    // write.
    EXPECT_EQ(Preferences(scratch.path("p.db")).integer("n"), garbage[1].size());
    EXPECT_EQ(scratch.read("p.db.unreadable"), garbage[0]);
    // The earlier file set aside is not overwritten; the number goes before the last extension.
    EXPECT_EQ(scratch.read("p.db 2.unreadable"), garbage[1]);
}

TEST(Preferences, HoldsWhatItCannotWriteUntilItCan) {
    const Scratch scratch;
    // A plain file stands where the folder should be, so the database cannot be created yet.
    Preferences preferences(scratch.write("file") + "/p.db");
    preferences.setInteger("n", 1);
    EXPECT_EQ(preferences.integer("n"), 1);

    QFile::remove(scratch.path("file"));
    // This write must carry the earlier "n" to the file along with "m"; the second Preferences
    // below sees only what reached the disk.
    preferences.setInteger("m", 2);
    EXPECT_EQ(Preferences(scratch.path("file/p.db")).integer("n"), 1);
}

TEST(Persist, WritesTheStoredFormAndNeverANumberThatIsNotFinite) {
    Preferences preferences;
    const QList<Record> records{
        {QUuid("0000000a-0000-4000-8000-00000000000b"), at("2001-01-02 00:00:00.500"), 3}};
    Persist::save(preferences, records, "k");
    // Infinity has no JSON form, so this save must leave the value stored before it untouched.
    Persist::save(preferences, QList<Record>{{.share = INFINITY}}, "k");
    EXPECT_EQ(preferences.data("k"), stored);

    // An unknown key is ignored on loading and does not make the value unreadable.
    preferences.setData("k", QByteArray(stored).replace("{", R"({"extra":[],)"));
    EXPECT_EQ(Persist::load<QList<Record>>(preferences, "k"), records);
    EXPECT_FALSE(preferences.contains("k.unreadable"));
}

TEST(Persist, KeepsEachUnreadableValueOnce) {
    Preferences preferences;
    // In turn: a text for a date, a fraction for an integer, a required field missing, and JSON
    // cut short.
    const QByteArrayList damaged{QByteArray(stored).replace("86400.5", "\"x\""),
                                 QByteArray(stored).replace(":3", ":3.5"),
                                 QByteArray(stored).replace("count", "other"), stored.chopped(1)};
    for (const QByteArray& bytes : damaged) {
        preferences.setData("k", bytes);
        EXPECT_FALSE(Persist::load<QList<Record>>(preferences, "k"));
        // The second load meets the same damaged value and must not keep another copy, or the
        // numbers below would run higher.
        EXPECT_FALSE(Persist::load<QList<Record>>(preferences, "k"));
        Persist::save(preferences, QList<Record>(), "k");
    }
    EXPECT_EQ(preferences.data("k"), "[]");
    // The newest copy has the plain name, and the one it displaces moves to the next free number.
    // So the first damaged value is at 2, the third at 4 and the last has no number.
    EXPECT_EQ(preferences.data("k.unreadable"), damaged[3]);
    EXPECT_EQ(preferences.data("k.unreadable.2"), damaged[0]);
    EXPECT_EQ(preferences.data("k.unreadable.4"), damaged[2]);
    EXPECT_FALSE(preferences.contains("k.unreadable.5"));
}

TEST(Json, EncodesWhatQtsOwnWriterWrote) {
    QString controls;
    for (char16_t unit = 0; unit < 0x20; ++unit)
        controls += QChar(unit);
    const QList<Record> records{
        {QUuid("0000000a-0000-4000-8000-00000000000b"), at("2001-01-02 00:00:00.500"), 3},
        {QUuid(), QDateTime(), -7, 0.25}};
    // The map's keys test the sorting: by UTF-16 units the emoji, which starts with 0xD83C, comes
    // before U+FFFF, while by code point or UTF-8 bytes it would come after.
    const Nested nested{Size::large,
                        {{"b", records}, {"a", {}}, {"ä", records.mid(1)}, {"🎉", {}}, {"\uffff", {}}},
                        "l",
                        {1, std::nullopt, -2},
                        true};
    // The cases look for the places where a hand-written encoder could stray: the limits of
    // integers, the shortest form of reals, commas after a left-out value, escapes, and
    // surrogates. Among the last, a lone high surrogate stands before a whole pair, which must
    // survive it.
    const std::vector<Encoding> cases{
        encoding("booleans", QList<bool>{true, false}),
        encoding("integers", QList<qint64>{0, -1, 42, std::numeric_limits<qint64>::min(),
                                           std::numeric_limits<qint64>::max()}),
        encoding("small integers", QList<int>{INT_MIN, INT_MAX}),
        encoding("unsigned", QList<quint64>{std::numeric_limits<quint64>::max()}),
        encoding("reals", QList<double>{0.1, 1.0 / 3, -0.0, 100, 1e21, 1e-7, 5e-324, DBL_MAX,
                                        9007199254740993.0, 123456.789, 86400.5}),
        encoding("a single real", 2.5),
        encoding("a real that is not finite", QList<double>{1, NAN}),
        encoding("infinity deep inside", QList<Nested>{{.groups = {{"x", {{.share = -INFINITY}}}}}}),
        encoding("enumerations", QList<Size>{Size::large, Size::small}),
        encoding("a record with an optional left out and one present", records),
        encoding("records, maps, lists and optionals nested", nested),
        encoding("a record of defaults", Nested()),
        encoding("an empty map", QMap<QString, int>()),
        encoding("a map with a value left out",
                 QMap<QString, std::optional<int>>{{"a", 1}, {"b", {}}, {"c", 3}}),
        encoding("an empty list", QStringList()),
        encoding("a list of lists", QList<QStringList>{{}, {"a", "b"}, {""}}),
        encoding("a missing optional alone", std::optional<int>()),
        encoding("an optional present alone", std::optional<QString>("x")),
        encoding("quotes, backslashes and controls", QStringList{R"("\/")", controls, QString(QChar(0x7f))}),
        encoding("every length of UTF-8",
                 QStringList{units({0x7f, 0x80, 0x7ff, 0x800, 0xfffd, 0xffff, 0xfdd0}), "é “x” 🎉 𝄞",
                             units({0xdbff, 0xdfff})}),
        encoding("lone surrogates",
                 QStringList{units({0xd800}), units({u'a', 0xd800, u'b'}), units({0xdc00, 0xd800}),
                             units({0xd83c, 0xd83c, 0xdf89}), units({0xdfff, u'x'})}),
        encoding("a null and an empty text", QStringList{QString(), ""}),
    };
    for (const Encoding& c : cases) {
        // Both must agree on whether the value can be encoded at all; if neither can, there are no
        // bytes to compare.
        ASSERT_EQ(c.bytes.has_value(), c.expected.has_value()) << c.what;
        if (!c.bytes)
            continue;
        // Parsed first, so that a failure shows whether the meaning differs or only the spelling.
        EXPECT_EQ(Json::parse(*c.bytes), Json::parse(*c.expected)) << c.what;
        EXPECT_EQ(*c.bytes, *c.expected) << c.what;
    }
}
