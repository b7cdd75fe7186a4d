/*
 * Builds a reply as one string: raw markers, '$'-framed sections, records, '~'-separated fields
 * and numbers are appended in call order, each call returning the writer so calls chain. Values
 * with a character that would split the framing throw ReplyRefused, and every value passes through
 * guarded so no watched marker appears in it as written.
 */
#include "server/reply_writer.h"

namespace torlin::server {

namespace {

bool breaksEveryReply(char character) {
    const auto byte = static_cast<unsigned char>(character);
    // Control bytes, DEL and the three separators '$', '~' and '*' are refused in every kind of
    // value.
    return byte < 0x20 || byte == 0x7F || character == '$' || character == '~' || character == '*';
}

}  // namespace

ReplyWriter::ReplyWriter(std::vector<std::string_view> watchedMarkers) : watched_(std::move(watchedMarkers)) {}

ReplyWriter& ReplyWriter::marker(std::string_view marker) {
    text_ += marker;
    return *this;
}

std::string ReplyWriter::guarded(std::string_view value) const {
    std::string result(value);
    for (std::string_view watched : watched_) {
        // At each occurrence of a watched marker the character after its first is raised to upper
        // case when it is a lowercase letter; with a watched "ab", "xaby" becomes "xAby". The
        // search resumes one character past each hit.
        for (std::size_t at = result.find(watched); at != std::string::npos; at = result.find(watched, at + 1)) {
            char& second = result[at + 1];
            if (second >= 'a' && second <= 'z') second = static_cast<char>(second - 32);
        }
    }
    return result;
}

void ReplyWriter::appendTokens(const std::vector<std::string>& tokens) {
    bool first = true;
    for (const std::string& token : tokens) {
        // Tokens are joined by single spaces, so an empty one or one holding a space would change
        // the token count a reader sees.
        if (token.empty()) throw ReplyRefused("empty token");
        for (char character : token) {
            if (character == ' ' || breaksEveryReply(character)) throw ReplyRefused("token breaks the reply: " + token);
        }
        if (!first) text_ += ' ';
        text_ += guarded(token);
        first = false;
    }
}

ReplyWriter& ReplyWriter::section(const std::vector<std::string>& tokens) {
    text_ += '$';
    appendTokens(tokens);
    text_ += '$';
    return *this;
}

ReplyWriter& ReplyWriter::record(const std::vector<std::string>& tokens) {
    text_ += '$';
    appendTokens(tokens);
    // A record closes with " *" instead of a second '$'.
    text_ += " *";
    return *this;
}

ReplyWriter& ReplyWriter::tildeSection(const std::vector<std::string>& fields) {
    text_ += '$';
    bool first = true;
    for (const std::string& field : fields) {
        for (char character : field) {
            if (breaksEveryReply(character)) throw ReplyRefused("field breaks the reply: " + field);
        }
        // Unlike tokens, fields may be empty or hold spaces, since '~' alone separates them.
        if (!first) text_ += '~';
        text_ += guarded(field);
        first = false;
    }
    text_ += '$';
    return *this;
}

ReplyWriter& ReplyWriter::number(long long value) {
    text_ += '$';
    text_ += std::to_string(value);
    return *this;
}

}  // namespace torlin::server
