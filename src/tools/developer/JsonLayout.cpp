/*
 * Reformats JSON without turning it into values, so numbers and strings keep their spelling, apart
 * from escaped slashes. Reader checks the grammar by recursive descent and fills a flat list of
 * nodes, where the end of each leads past its descendants. Writer walks that list and prints it,
 * indented and sorted by key when pretty, otherwise in the order of the input and without white
 * space. The nodes are views into the input, which must stay alive and unchanged until the writing
 * is done.
 */
#include "tools/developer/JsonLayout.h"

#include "core/Json.h"

#include <algorithm>
#include <vector>

namespace {

// Bounds the recursion of Reader and, through the nodes it accepts, that of Writer: 512 nested
// brackets pass and a 513th is refused.
constexpr int deepestNesting = 512;
/// Indenting without end would make the result a thousand times the size of a hostile input.
constexpr int deepestIndent = 64;

/// A key or a value, in the order of the text. Of an object or an array, `text` is the opening bracket.
struct Node {
    QStringView text;
    /// The index after its last descendant.
    size_t end;
};
using Nodes = std::vector<Node>;

// For `{"a":[1,2]}` the nodes are the brace, "a", the bracket, 1 and 2, with the ends 5, 2, 5, 4
// and 5. Good for one call of document, which moves the nodes out.
class Reader {
public:
    explicit Reader(QStringView json) : m_at(json.utf16()), m_end(m_at + json.size()) {}

    std::optional<Nodes> document() {
        // Anything left after the first value, such as the second number in "1 2", makes the whole
        // text invalid.
        return value(0) && m_at == m_end ? std::optional(std::move(m_nodes)) : std::nullopt;
    }

private:
    // The null character stands for the end; as no rule accepts it, the callers need no bounds
    // check of their own.
    char16_t peek() const { return m_at < m_end ? *m_at : u'\0'; }

    bool take(char16_t wanted) {
        const bool isThere = peek() == wanted;
        m_at += isThere;
        return isThere;
    }

    bool takeOneOf(std::u16string_view wanted) { return wanted.find(peek()) != wanted.npos && take(peek()); }

    bool takeWord(QStringView word) {
        const bool isThere = QStringView(m_at, m_end).startsWith(word);
        m_at += isThere ? word.size() : 0;
        return isThere;
    }

    bool takeDigits() {
        const char16_t* start = m_at;
        while (peek() >= u'0' && peek() <= u'9')
            ++m_at;
        return m_at > start;
    }

    void skipSpace() {
        while (take(u' ') || take(u'\n') || take(u'\r') || take(u'\t')) {
        }
    }

    /// With the white space around it.
    bool value(int depth) {
        skipSpace();
        const char16_t* start = m_at;
        if (take(u'{') || take(u'[')) {
            // An index, not a reference, since the nested values may make the vector reallocate.
            const size_t index = m_nodes.size();
            m_nodes.push_back({QStringView(start, m_at), 0});
            if (depth == deepestNesting || !members(*start == u'{', depth + 1))
                return false;
            m_nodes[index].end = m_nodes.size();
        } else if (scalar()) {
            m_nodes.push_back({QStringView(start, m_at), m_nodes.size() + 1});
        } else {
            return false;
        }
        skipSpace();
        return true;
    }

    bool members(bool haveKeys, int depth) {
        const char16_t closing = haveKeys ? u'}' : u']';
        skipSpace();
        if (take(closing))
            return true;
        do {
            skipSpace();
            // A key is read as a value too, which adds its node and skips the space before the
            // colon; the check for a quotation mark limits it to strings.
            if (haveKeys && !(peek() == u'"' && value(depth) && take(u':')))
                return false;
            // A value must follow each comma, so "[1,]" is refused.
            if (!value(depth))
                return false;
        } while (take(u','));
        return take(closing);
    }

    bool scalar() {
        if (take(u'"'))
            return restOfString();
        // A longer word such as "trueish" is refused by the caller, which finds "ish" where a
        // comma, a bracket or the end should be.
        if (peek() >= u'a')
            return takeWord(u"true") || takeWord(u"false") || takeWord(u"null");
        return number();
    }

    bool restOfString() {
        // Stops at control characters, which JSON forbids inside strings, and at the end of the
        // input, where peek gives the null character.
        while (peek() >= u' ') {
            const char16_t unit = *m_at++;
            if (unit == u'"')
                return true;
            if (unit == u'\\' && !restOfEscape())
                return false;
        }
        return false;
    }

    bool restOfEscape() {
        if (!take(u'u'))
            return takeOneOf(u"\"\\/bfnrt");
        for (int i = 0; i < 4; ++i)
            if (!takeOneOf(u"0123456789abcdefABCDEF"))
                return false;
        return true;
    }

    bool number() {
        take(u'-');
        // A leading zero stands alone: of "012" only the 0 is taken, and the rest then fails in
        // the caller.
        if (!take(u'0') && !takeDigits())
            return false;
        if (take(u'.') && !takeDigits())
            return false;
        if (!takeOneOf(u"eE"))
            return true;
        takeOneOf(u"+-");
        return takeDigits();
    }

    const char16_t* m_at;
    const char16_t* const m_end;
    Nodes m_nodes;
};

/// What a key says, without its quotation marks and escapes. It may point into the input.
QString meaningOf(QStringView key) {
    if (key.contains(u'\\'))
        return Json::parse(key.toUtf8()).toString();
    // Copies nothing, so the result is valid only as long as the input is.
    return QString::fromRawData(key.data() + 1, key.size() - 2);
}

struct Writer {
    void value(size_t index, int depth) {
        const Node& node = nodes[index];
        if (node.text.front() == u'{')
            object(index, depth);
        else if (node.text.front() == u'[')
            array(index, depth);
        else
            scalar(node.text);
    }

    void array(size_t index, int depth) {
        const size_t first = index + 1, end = nodes[index].end;
        out += u'[';
        // Jumping to the end of an element skips all that is nested in it.
        for (size_t element = first; element < end; element = nodes[element].end) {
            if (element != first)
                out += u',';
            breakLine(depth + 1);
            value(element, depth + 1);
        }
        if (first < end)
            breakLine(depth);
        out += u']';
    }

    void object(size_t index, int depth) {
        std::vector<std::pair<QString, size_t>> keys;
        // A key's value is the node right after it, and the end of that value is the next key.
        for (size_t key = index + 1; key < nodes[index].end; key = nodes[key + 1].end)
            keys.emplace_back(pretty ? meaningOf(nodes[key].text) : QString(), key);
        if (pretty)
            std::ranges::sort(keys);

        out += u'{';
        for (const auto& [meaning, key] : keys) {
            if (key != keys.front().second)
                out += u',';
            breakLine(depth + 1);
            scalar(nodes[key].text);
            out += pretty ? u": " : u":";
            value(key + 1, depth + 1);
        }
        if (!keys.empty())
            breakLine(depth);
        out += u'}';
    }

    /// As it came, but for the needless backslash before a slash.
    void scalar(QStringView text) {
        // Going on after both characters of an escape keeps pairs together: in `\\/` the two
        // backslashes stay and the slash is plain, while `\/` becomes `/`. Reader has made sure
        // that a character follows each backslash.
        for (qsizetype escape; (escape = text.indexOf(u'\\')) >= 0; text = text.sliced(escape + 2)) {
            out.append(text.utf16(), text[escape + 1] == u'/' ? escape : escape + 1);
            out += text[escape + 1].unicode();
        }
        out.append(text.utf16(), text.size());
    }

    void breakLine(int depth) {
        // Two spaces for each level up to 64, so a line at depth 70 is indented by 128.
        if (pretty)
            out.append(1, u'\n').append(2 * std::min(depth, deepestIndent), u' ');
    }

    const Nodes& nodes;
    const bool pretty;
    std::u16string out;
};

} // namespace

std::optional<QString> JsonLayout::rewrite(QStringView json, bool pretty) {
    const std::optional<Nodes> nodes = Reader(json).document();
    if (!nodes)
        return std::nullopt;
    Writer writer{*nodes, pretty};
    // Compact output is never longer than the input; for pretty output the double is a first
    // estimate, and the string grows if needed.
    writer.out.reserve(size_t(json.size()) * (pretty ? 2 : 1));
    writer.value(0, 0);
    return QStringView(writer.out).toString();
}
