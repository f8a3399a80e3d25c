/*
 * Turns MQTT request payloads into PagesRequest and CommandRequest values. text/set takes plain
 * text (its lines are the rows of page 1) or a JSON object for one page with an optional duration
 * and priority. pages/set takes a JSON array of pages. command/set takes a bare command word or
 * number, or a JSON object with the command's values. Each reader first resets the request and
 * returns "" or a message. Page JSON is read by readJsonPages within pageLimit.
 */
#include "sign_gateway/request_payload.h"

#include "page_files/description_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The index is the command's entry number. Index 0 is unused, so entries 1 to 5 index it directly.
constexpr const char* kCommandNames[] = {"", "clear-all", "clear-block", "schedule-on", "schedule-off", "brightness"};

// The whole number of field, when present; false when it is something else.
bool readWhole(const QJsonObject& object, const char* field, int low, int high, std::optional<int>& value,
               std::string& problem)
{
    // An absent field is not a problem, and value is left as it was.
    if (!object.contains(field)) return true;
    const QJsonValue item = object[field];
    const double number = item.toDouble(-1);
    // isDouble refuses strings and other types. Comparing with the int cast refuses fractions: 2.5
    // casts to 2 and fails.
    if (!item.isDouble() || number != static_cast<int>(number) || number < low || number > high) {
        problem = std::string(field) + ": a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

std::string jsonProblem(const QJsonParseError& error)
{
    return "invalid JSON at character " + std::to_string(error.offset) + ": " + error.errorString().toStdString();
}

}  // namespace

const char* commandName(int entry)
{
    // Anything outside 1 to 5, including 0, gives "".
    return entry >= 1 && entry <= 5 ? kCommandNames[entry] : "";
}

std::string readTextRequest(const std::string& payload, int pageLimit, PagesRequest& request)
{
    request = PagesRequest{};
    const size_t start = payload.find_first_not_of(" \t\r\n");
    // A payload whose first non-blank character is not '{' is plain text, and an empty or
    // all-blank one is too.
    if (start == std::string::npos || payload[start] != '{') {
        NumberedPage page{1, {}};
        size_t from = 0;
        // Using <= takes the part after the last newline too. "Hello\r\nWorld\n" gives "Hello",
        // "World" and "", with the \r dropped, and the loop below removes the trailing "".
        while (from <= payload.size()) {
            size_t end = payload.find('\n', from);
            if (end == std::string::npos) end = payload.size();
            std::string row = payload.substr(from, end - from);
            if (!row.empty() && row.back() == '\r') row.pop_back();
            page.description.rows.push_back(row);
            from = end + 1;
        }
        while (!page.description.rows.empty() && page.description.rows.back().empty())
            page.description.rows.pop_back();
        request.pages.push_back(page);
        return "";
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(payload), &error);
    if (error.error != QJsonParseError::NoError) return jsonProblem(error);
    QJsonObject object = document.object();
    std::string problem;
    std::optional<int> duration;
    // Duration runs from 1 second to a week (604800). When it is absent it becomes 0.
    if (!readWhole(object, "duration", 1, 7 * 24 * 3600, duration, problem)) return problem;
    request.durationSeconds = duration.value_or(0);
    // When priority is absent, toBool gives false.
    if (object.contains("priority") && !object["priority"].isBool()) return "priority: true or false";
    request.priority = object["priority"].toBool();
    // duration and priority are taken out and page defaults to 1. The object is then wrapped in a
    // one-element array, so readJsonPages reads it as it would a pages/set payload.
    object.remove("duration");
    object.remove("priority");
    if (!object.contains("page")) object["page"] = 1;
    return readJsonPages(QJsonDocument(QJsonArray{object}).toJson().toStdString(), pageLimit, request.pages);
}

std::string readPagesRequest(const std::string& payload, int pageLimit, PagesRequest& request)
{
    request = PagesRequest{};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(payload), &error);
    if (error.error != QJsonParseError::NoError) return jsonProblem(error);
    // Only a non-empty array is passed on, and readJsonPages parses the original payload again.
    if (!document.isArray() || document.array().isEmpty()) return "pages/set takes a JSON array of pages";
    return readJsonPages(payload, pageLimit, request.pages);
}

std::string readCommandRequest(const std::string& payload, CommandRequest& request)
{
    request = CommandRequest{};
    const std::string kinds = "a command is 1 to 5 or clear-all, clear-block, schedule-on, schedule-off, brightness";
    // A command is matched by its name or by its number in decimal, so "5" and "brightness" both
    // give entry 5. Anything else gives 0.
    auto entryOf = [](const std::string& word) {
        for (int entry = 1; entry <= 5; ++entry)
            if (word == kCommandNames[entry] || word == std::to_string(entry)) return entry;
        return 0;
    };
    const size_t start = payload.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || payload[start] != '{') {
        const size_t end = payload.find_last_not_of(" \t\r\n");
        request.entry = start == std::string::npos ? 0 : entryOf(payload.substr(start, end - start + 1));
        if (request.entry == 0) return kinds;
        // clear-block and brightness need values, so their bare word is refused and the message
        // asks for an object.
        if (request.entry == 2 || request.entry == 5)
            return std::string(kCommandNames[request.entry]) + " takes its values: give a JSON object";
        return "";
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(payload), &error);
    if (error.error != QJsonParseError::NoError) return jsonProblem(error);
    const QJsonObject object = document.object();
    const QJsonValue command = object["command"];
    // A numeric command goes through its decimal text, so 3 matches like "3".
    request.entry = command.isDouble() ? entryOf(std::to_string(command.toInt())) : entryOf(command.toString().toStdString());
    if (request.entry == 0) return kinds;
    std::string problem;
    // The checks stop at the first bad field, so only its problem is reported. Pages run from 1 to
    // 999 and levels from 0 to 255.
    if (!readWhole(object, "first", 1, 999, request.firstPage, problem) ||
        !readWhole(object, "last", 1, 999, request.lastPage, problem) ||
        !readWhole(object, "high", 0, 255, request.high, problem) || !readWhole(object, "low", 0, 255, request.low, problem))
        return problem;
    // For example, first 3 and last 2 is refused. A single page, where first equals last, is
    // allowed.
    if (request.entry == 2 && (!request.firstPage || !request.lastPage || *request.lastPage < *request.firstPage))
        return "clear-block takes first and last, the pages to clear";
    // low is optional for brightness, but high is required.
    if (request.entry == 5 && !request.high) return "brightness takes high (and low), the levels";
    return "";
}
