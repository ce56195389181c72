/*
 * Adds up the tokens and estimated costs of the last seven days from Claude Code's JSON logs.
 * ClaudeCodeLogs::scan picks the logs, has Parser turn new or changed ones into records in
 * m_cache, and lets addUp total all records when something has changed. Records are cached whole
 * and duplicates are dropped only in addUp, because the same reply can turn up in more than one
 * file. The cache and the last summary are changed without a lock, so two scans of one object must
 * not overlap.
 */
#include "tools/aiusage/ClaudeCodeLogs.h"

#include "core/JSONBits.h"
#include "tools/aiusage/LogFile.h"
#include "tools/aiusage/UsageFormat.h"

#include <QDir>
#include <QSet>

#include <simdjson.h>

#include <cmath>
#include <map>
#include <unordered_map>

namespace {

// Together with today this makes seven days.
constexpr int daysBeforeToday = 6;

using Element = simdjson::simdjson_result<simdjson::dom::element>;

// A missing key passes its error along, so a chain of lookups ends here as none. The view points
// into the parser's memory and lasts only until its next parse.
std::optional<std::string_view> text(const Element& element) {
    std::string_view text;
    return element.get(text) == simdjson::SUCCESS ? std::optional(text) : std::nullopt;
}

/// A whole number, or what is not a number for one too large to be a count.
double count(const Element& element) {
    double number = 0;
    if (bool flag = false; element.get(flag) == simdjson::SUCCESS)
        number = flag;
    else if (element.get(number) != simdjson::SUCCESS)
        number = JSONBits::numberInText(text(element).value_or("")).value_or(0);
    // Four counts below 1e18 add up to less than 4e18, which still fits a qint64. The fraction is
    // cut off, so 2.7 becomes 2.
    return std::abs(number) < 1e18 ? std::trunc(number) : NAN;
}

/// In US dollars for a million tokens.
struct Price {
    double input;
    double output;
};

// Goes by parts of the model's name: "claude-opus-4-1" costs 15 and 75, any opus without one of
// the listed parts 5 and 25. A name with neither opus nor haiku, or no name at all, gets the last
// price.
Price price(std::string_view model) {
    const QByteArray name = QByteArray(model.data(), qsizetype(model.size())).toLower();
    const auto hasAny = [&](std::initializer_list<const char*> parts) {
        return std::ranges::any_of(parts, [&](const char* part) { return name.contains(part); });
    };
    if (name.contains("opus"))
        return hasAny({"opus-4-1", "opus-4-0", "opus-4-2025", "3-opus"}) ? Price{15, 75} : Price{5, 25};
    if (name.contains("haiku"))
        return hasAny({"3-5-haiku", "3-haiku"}) ? Price{0.8, 4} : Price{1, 5};
    return {3, 15};
}

// Trailing slashes are ignored: "/work/app//" gives "app". A path of slashes alone gives "/", an
// empty one stays empty, and one without a slash is returned whole, since npos + 1 is 0.
std::string_view lastComponent(std::string_view path) {
    const size_t last = path.find_last_not_of('/');
    if (last == std::string_view::npos)
        return path.substr(0, 1);
    path = path.substr(0, last + 1);
    return path.substr(path.rfind('/') + 1);
}

/// A total stops at the largest number that it can hold.
void add(qint64& total, qint64 tokens) {
    // The builtin leaves a wrapped number in total when it overflows, so the sign of what was
    // added tells which end to stop at.
    if (__builtin_add_overflow(total, tokens, &total))
        total = tokens > 0 ? INT64_MAX : INT64_MIN;
}

/// A set of hashes other than 0, in a fraction of the memory that a general set takes.
class KeySet {
public:
    // Room for 100 keys means 126 slots. As long as no more than mostKeys different keys go in, a
    // slot stays 0, which is what ends the search in insert. The 1 keeps the remainder defined for
    // a set of none.
    explicit KeySet(size_t mostKeys) : m_slots(mostKeys + mostKeys / 4 + 1) {}

    /// False if it was there already.
    bool insert(quint64 key) {
        // Starts at the key's own slot and walks on, wrapping at the end, to the key itself or a
        // free slot.
        size_t slot = key % m_slots.size();
        while (m_slots[slot] != 0 && m_slots[slot] != key)
            slot = (slot + 1) % m_slots.size();
        // The old value tells the cases apart: 0 means that the slot was free, while the key
        // itself is merely written over with the same number.
        return std::exchange(m_slots[slot], key) == 0;
    }

private:
    std::vector<quint64> m_slots;
};

} // namespace

/// Turns logs into records, with buffers that last for one scan.
class ClaudeCodeLogs::Parser {
public:
    // Replaces everything the file held. Project names are stored once per file and records carry
    // their index, which keeps a record small.
    void read(const QFileInfo& log, CachedFile& file, const std::stop_token& stop) {
        const std::string folderName = log.dir().dirName().toStdString();
        std::map<std::string, quint32, std::less<>> projects;
        file.records.clear();
        file.projects.clear();
        LogFile(log.filePath(), stop).forEachLine(R"("usage")", [&](std::string_view line) {
            // The tree belongs to m_json and is replaced by the next line's, so whatever outlasts
            // this call is copied out.
            const Element root = m_json.parse(line.data(), line.size());
            std::optional<Record> record = recordOf(root);
            if (!record)
                return;
            const std::string_view cwd = text(root["cwd"]).value_or("");
            // Without a working directory in the line, the name of the log's folder stands in for
            // the project.
            const std::string_view name = cwd.empty() ? folderName : lastComponent(cwd);
            auto project = projects.find(name);
            if (project == projects.end()) {
                project = projects.emplace(name, quint32(file.projects.size())).first;
                file.projects << QString::fromStdString(project->first);
            }
            record->project = project->second;
            file.records.push_back(*record);
        });
        file.records.shrink_to_fit();
    }

private:
    std::optional<Record> recordOf(const Element& root) {
        const Element message = root["message"], usage = message["usage"];
        const auto time = UsageFormat::isoMilliseconds(text(root["timestamp"]).value_or(""));
        const double input = count(usage["input_tokens"]), output = count(usage["output_tokens"]),
                     written = count(usage["cache_creation_input_tokens"]),
                     read = count(usage["cache_read_input_tokens"]);
        const double tokens = input + output + written + read;
        // One count that is not a number makes the whole sum so, and the line is dropped rather
        // than counted in part.
        if (!time || tokens == 0 || std::isnan(tokens))
            return std::nullopt;

        // Cache writes cost 1.25 times the input rate and reads a tenth of it. At 3 and 15, 1000
        // input, 500 output, 2000 written and 10000 read tokens make 3000 + 7500 + 7500 + 3000 =
        // 21000, which is 0.021 dollars after the division by a million.
        const Price rate = price(text(message["model"]).value_or(""));
        const double cost =
            input * rate.input + written * rate.input * 1.25 + read * rate.input * 0.1 + output * rate.output;
        return Record{.key = keyOf(text(message["id"]), text(root["requestId"]).value_or("")),
                      .tokens = qint64(tokens),
                      .cost = cost / 1e6,
                      .julianDay = localDay(*time)};
    }

    // 0 is kept for records without a message id, which addUp never treats as duplicates, so a
    // real hash of 0 becomes 1. The colon keeps "ab" with "c" apart from "a" with "bc".
    quint64 keyOf(std::optional<std::string_view> messageID, std::string_view requestID) {
        if (!messageID)
            return 0;
        m_key.assign(*messageID).append(":").append(requestID);
        return qMax<quint64>(std::hash<std::string>()(m_key), 1);
    }

    /// Asking the time zone is slow, and every zone's midnight falls on a quarter of an hour.
    qint32 localDay(qint64 milliseconds) {
        const auto [known, isNew] = m_dayOfQuarter.try_emplace(milliseconds / (15 * 60'000));
        if (isNew)
            known->second = qint32(QDateTime::fromMSecsSinceEpoch(milliseconds).date().toJulianDay());
        return known->second;
    }

    simdjson::dom::parser m_json;
    std::string m_key;
    std::unordered_map<qint64, qint32> m_dayOfQuarter;
};

ClaudeCodeSummary ClaudeCodeLogs::scan(const QStringList& folders, QDate today, const std::stop_token& stop) {
    const qint64 windowStart = today.addDays(-daysBeforeToday).startOfDay().toMSecsSinceEpoch();
    Parser parser;
    QStringList paths;
    QSet<QString> taken;
    // A new day moves the window, so the totals must be added up again even if no file has
    // changed.
    bool foundFolder = false, hasChanged = today != m_summaryDay;

    for (const QString& folder : folders) {
        // Empty for a folder that does not exist. Links are resolved, so two names for one folder
        // give the same paths, and taken stops the second round.
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (realFolder.isEmpty())
            continue;
        foundFolder = true;
        for (const QFileInfo& log : LogFile::findAll(realFolder)) {
            const qint64 modified = log.lastModified().toMSecsSinceEpoch();
            if (modified < windowStart || taken.contains(log.filePath()))
                continue;
            taken << log.filePath();
            paths << log.filePath();
            // A new entry has a size of -1, which no file has, so it is always read.
            CachedFile& file = m_cache[log.filePath()];
            if (file.modified == modified && file.size == log.size())
                continue;
            // These were noted before the read, so lines appended meanwhile make the file differ
            // at the next scan and be read again.
            file.modified = modified;
            file.size = log.size();
            parser.read(log, file, stop);
            hasChanged = true;
        }
    }

    // removeIf has to stand before hasChanged, or a change would skip the clean-up. Dropping a log
    // that is gone or too old also calls for new totals.
    if (m_cache.removeIf([&](const auto& entry) { return !taken.contains(entry.key()); }) > 0 || hasChanged) {
        m_summary = addUp(paths, today);
        m_summaryDay = today;
    }
    m_summary.foundFolder = foundFolder;
    return m_summary;
}

ClaudeCodeSummary ClaudeCodeLogs::addUp(const QStringList& paths, QDate today) const {
    size_t recordCount = 0;
    for (const CachedFile& file : m_cache)
        recordCount += file.records.size();

    ClaudeCodeSummary summary;
    // The count of all records is the most keys there can be, which KeySet needs to know
    // beforehand.
    KeySet met(recordCount);
    std::map<qint32, qint64> days;
    std::map<QString, qint64> projects;
    for (const QString& path : paths) {
        // scan gave each of these paths an entry in the cache, so the lookup cannot miss.
        const CachedFile& file = *m_cache.find(path);
        for (const Record& record : file.records) {
            // The day is checked first, so a record outside the window does not use up its key. Of
            // several records with one key, the first in the order of paths counts.
            if (record.julianDay < today.toJulianDay() - daysBeforeToday ||
                (record.key && !met.insert(record.key)))
                continue;
            add(days[record.julianDay], record.tokens);
            // An index means something only within its file, so totals go by name, which joins a
            // project's logs from many files.
            add(projects[file.projects[record.project]], record.tokens);
            add(summary.weekTokens, record.tokens);
            summary.weekCost += record.cost;
            if (record.julianDay == today.toJulianDay()) {
                add(summary.todayTokens, record.tokens);
                summary.todayCost += record.cost;
            }
        }
    }

    const auto total = [](const auto& entry) { return entry.second; };
    // Both maps are filled by the same records, so this check covers projects too. On a tie, the
    // project that sorts first wins.
    if (!days.empty()) {
        summary.busiestDayTokens = std::ranges::max_element(days, {}, total)->second;
        summary.busiestProject = std::ranges::max_element(projects, {}, total)->first;
    }
    return summary;
}
