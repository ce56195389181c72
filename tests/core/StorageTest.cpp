#include "core/Persist.h"
#include "support/Testing.h"

#include <QDir>

namespace {

struct Record {
    QUuid id;
    QDateTime date;
    int count = 0;
    std::optional<double> share;

    static constexpr auto jsonFields() {
        return std::tuple{Json::field("id", &Record::id), Json::field("date", &Record::date),
                          Json::field("count", &Record::count), Json::field("share", &Record::share)};
    }
    bool operator==(const Record&) const = default;
};

const QByteArray stored = R"([{"count":3,"date":86400.5,"id":"0000000A-0000-4000-8000-00000000000B"}])";

} // namespace

TEST(Preferences, KeepsEveryKindAcrossOpeningsInAPrivateFile) {
    const Scratch scratch;
    const QString path = scratch.path("Tavrin/preferences.db");
    const QString awkward = QString("nul ") + QChar(0) + " 🎉";
    {
        Preferences preferences(path);
        preferences.setBoolean("flag", true);
        preferences.setReal("real", 2.5);
        preferences.setString("empty", {});
        preferences.setString("text", awkward);
        preferences.setStrings("list", {"a", "\""});
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.boolean("flag"), true);
    EXPECT_EQ(preferences.real("real"), 2.5);
    EXPECT_EQ(preferences.string("empty"), "");
    EXPECT_EQ(preferences.string("text"), awkward);
    EXPECT_EQ(preferences.strings("list"), QStringList({"a", "\""}));
    EXPECT_FALSE(preferences.real("text") || preferences.data("text") || preferences.strings("real"));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Preferences, SetsADamagedFileAsideAndStartsAfresh) {
    const Scratch scratch;
    const QByteArray garbage[] = {"not a database", "SQLite format 3" + QByteArray(4000, 'x')};
    for (const QByteArray& bytes : garbage)
        Preferences(scratch.write("p.db", bytes)).setInteger("n", bytes.size());

    EXPECT_EQ(Preferences(scratch.path("p.db")).integer("n"), garbage[1].size());
    EXPECT_EQ(scratch.read("p.db.unreadable"), garbage[0]);
    EXPECT_EQ(scratch.read("p.db 2.unreadable"), garbage[1]);
}

TEST(Preferences, HoldsWhatItCannotWriteUntilItCan) {
    const Scratch scratch;
    Preferences preferences(scratch.write("file") + "/p.db");
    preferences.setInteger("n", 1);
    EXPECT_EQ(preferences.integer("n"), 1);

    QFile::remove(scratch.path("file"));
    preferences.setInteger("m", 2);
    EXPECT_EQ(Preferences(scratch.path("file/p.db")).integer("n"), 1);
}

TEST(Persist, WritesTheStoredFormAndNeverANumberThatIsNotFinite) {
    Preferences preferences;
    const QList<Record> records{
        {QUuid("0000000a-0000-4000-8000-00000000000b"), at("2001-01-02 00:00:00.500"), 3}};
    Persist::save(preferences, records, "k");
    Persist::save(preferences, QList<Record>{{.share = INFINITY}}, "k");
    EXPECT_EQ(preferences.data("k"), stored);

    preferences.setData("k", QByteArray(stored).replace("{", R"({"extra":[],)"));
    EXPECT_EQ(Persist::load<QList<Record>>(preferences, "k"), records);
    EXPECT_FALSE(preferences.contains("k.unreadable"));
}

TEST(Persist, KeepsEachUnreadableValueOnce) {
    Preferences preferences;
    const QByteArrayList damaged{QByteArray(stored).replace("86400.5", "\"x\""),
                                 QByteArray(stored).replace(":3", ":3.5"),
                                 QByteArray(stored).replace("count", "other"), stored.chopped(1)};
    for (const QByteArray& bytes : damaged) {
        preferences.setData("k", bytes);
        EXPECT_FALSE(Persist::load<QList<Record>>(preferences, "k"));
        EXPECT_FALSE(Persist::load<QList<Record>>(preferences, "k"));
        Persist::save(preferences, QList<Record>(), "k");
    }
    EXPECT_EQ(preferences.data("k"), "[]");
    EXPECT_EQ(preferences.data("k.unreadable"), damaged[3]);
    EXPECT_EQ(preferences.data("k.unreadable.2"), damaged[0]);
    EXPECT_EQ(preferences.data("k.unreadable.4"), damaged[2]);
    EXPECT_FALSE(preferences.contains("k.unreadable.5"));
}
