/*
 * Reads page descriptions from JSON text. The text must parse as an array of objects, and each
 * object is checked field by field into a NumberedPage. The first problem stops the reading and is
 * reported with the line of a syntax error, or with the description's position counted from 1 and
 * its field. pages then holds the descriptions read before that problem.
 */
#include "page_files/description_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Any other key is refused, so a misspelt field is reported instead of being ignored.
const QStringList knownFields = {"page", "rows", "colour", "align", "effects", "command", "flow"};

// The strings of a field that holds one string or, with many, an array of them.
bool readStrings(const QJsonValue& value, bool many, std::vector<std::string>& strings)
{
    // A lone string is taken whatever many says; an array only with many, and every item must be a
    // string, so ["left", 3] fails.
    strings.clear();
    if (value.isString()) {
        strings.push_back(value.toString().toStdString());
        return true;
    }
    if (!many || !value.isArray()) return false;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString()) return false;
        strings.push_back(item.toString().toStdString());
    }
    return true;
}

std::string readPage(const QJsonObject& object, int pageLimit, NumberedPage& page)
{
    // Unknown keys are checked before any field, so a misspelt key is reported even when other
    // fields are also wrong.
    for (const QString& key : object.keys())
        if (!knownFields.contains(key))
            return "field '" + key.toStdString() + "' is none of " + knownFields.join(", ").toStdString();
    const QJsonValue number = object.value("page");
    // A missing or non-numeric page fails isDouble; 1.5 fails because its toInteger differs from
    // it; 0 passes here and is refused by checkPageNumber.
    if (!number.isDouble() || number.toDouble() != static_cast<double>(number.toInteger()))
        return "field 'page' must be a page number";
    const std::string pageProblem = checkPageNumber(number.toInteger(), pageLimit);
    if (!pageProblem.empty()) return "field 'page': " + pageProblem;
    page.page = static_cast<int>(number.toInteger());
    PageDescription& description = page.description;
    std::vector<std::string> strings;
    // rows must be an array, even though readStrings on its own would take a lone string.
    if (object.contains("rows") && (!object.value("rows").isArray() || !readStrings(object.value("rows"), true, description.rows)))
        return "field 'rows' must be an array of strings";
    if (object.contains("colour")) {
        // strings[0] is read only after readStrings succeeded, which with many false leaves
        // exactly one string.
        if (!readStrings(object.value("colour"), false, strings) || !colourNamed(strings[0]))
            return "field 'colour' must be \"red\", \"green\" or \"yellow\"";
        description.colour = colourNamed(strings[0]);
    }
    if (object.contains("align")) {
        // Either one alignment name or an array of them; each name is checked by alignmentsOf.
        if (!readStrings(object.value("align"), true, strings))
            return "field 'align' must be a string or an array of strings";
        const std::string problem = alignmentsOf(strings, description.alignments);
        if (!problem.empty()) return "field 'align': " + problem;
    }
    // Like rows, effects must be an array even when it holds a single string.
    if (object.contains("effects") &&
        (!object.value("effects").isArray() || !readStrings(object.value("effects"), true, description.effects)))
        return "field 'effects' must be an array of strings";
    if (object.contains("command")) {
        if (!readStrings(object.value("command"), false, strings)) return "field 'command' must be a string";
        description.commandField = strings[0];
    }
    if (object.contains("flow")) {
        // Only a JSON true or false is taken; 1 or "true" is refused.
        if (!object.value("flow").isBool()) return "field 'flow' must be true or false";
        description.flow = object.value("flow").toBool();
    }
    return "";
}

}  // namespace

std::string readJsonPages(const std::string& text, int pageLimit, std::vector<NumberedPage>& pages)
{
    pages.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError) {
        const auto line = std::count(text.begin(), text.begin() + std::min<qsizetype>(error.offset, text.size()), '\n');
        return "line " + std::to_string(line + 1) + ": " + error.errorString().toStdString();
    }
    if (!document.isArray()) return "the JSON is not an array of page descriptions";
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Counts from 1: the third item of the array is "page description 3".
        const std::string where = "page description " + std::to_string(i + 1);
        if (!array[i].isObject()) return where + " is not an object";
        NumberedPage page;
        const std::string problem = readPage(array[i].toObject(), pageLimit, page);
        if (!problem.empty()) return where + ", " + problem;
        pages.push_back(std::move(page));
    }
    return "";
}
