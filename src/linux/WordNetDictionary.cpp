#include "linux/WordNetDictionary.h"

#include "core/Shell.h"
#include "core/Text.h"
#include "linux/Detached.h"

#include <QRegularExpression>

namespace {

constexpr auto viewer = "goldendict";

/// Far above the longest entry, and below the size of wn's buffers.
constexpr qsizetype longestWordBytes = 100;

/// From "2. (38) scat, run -- (flee; "examples")": the gloss, then the other words of that meaning.
QString senseText(const QRegularExpressionMatch& sense, const QString& headword) {
    QStringList synonyms = sense.captured(2).split(", ");
    synonyms.removeIf([&](const QString& word) { return word.compare(headword, Qt::CaseInsensitive) == 0; });
    static const QRegularExpression quotation("\"([^\"]*)\"");
    QString text = sense.captured(1) + ". " + sense.captured(3).trimmed().replace(quotation, "“\\1”");
    if (!synonyms.isEmpty())
        text += " — also " + synonyms.join(", ");
    return text;
}

/// One paragraph for each base form and part of speech.
QStringList paragraphs(const QString& overview) {
    static const QRegularExpression heading(R"(^The (noun|verb|adj|adv) (.+) has \d+ senses? )");
    static const QRegularExpression sense(R"(^(\d+)\. (?:\(\d+\) )?(.+?) -- \((.*)\)\s*$)");
    const QHash<QString, QString> spelledOut{{"adj", "adjective"}, {"adv", "adverb"}};

    QStringList result;
    QString headword;
    for (const QString& line : Text::lines(overview)) {
        if (const auto title = heading.match(line); title.hasMatch()) {
            headword = title.captured(2);
            result << headword + " · " + spelledOut.value(title.captured(1), title.captured(1));
        } else if (const auto meaning = sense.match(line); meaning.hasMatch() && !result.isEmpty()) {
            result.last() += u'\n' + senseText(meaning, headword);
        }
    }
    result.removeDuplicates();
    return result;
}

} // namespace

QCoro::Task<std::optional<QString>> WordNetDictionary::definition(QString word) {
    // The entries have no accents and straight apostrophes.
    word = Text::folded(word).replace(u'’', u'\'').simplified();
    // wn has no way to end its options, and no entry starts with a hyphen.
    if (word.startsWith(u'-') || word.contains(QChar::Null) || word.toUtf8().size() > longestWordBytes)
        co_return std::nullopt;

    // Its exit status is the number of senses.
    const QStringList arguments{word, "-over"};
    const Shell::Result result = co_await Shell::run("wn", arguments);
    const QStringList found = paragraphs(result.output);
    if (found.isEmpty())
        co_return std::nullopt;
    co_return found.join("\n\n");
}

bool WordNetDictionary::hasViewer() const {
    return !QStandardPaths::findExecutable(viewer).isEmpty();
}

void WordNetDictionary::show(const QString& word) {
    // It takes a word that starts with a hyphen for one of its options, as Qt does, but trims a space before
    // it.
    if (word.isEmpty())
        Detached::start(viewer, {});
    else
        Detached::start(viewer, {word.startsWith(u'-') ? u' ' + word : word});
}
