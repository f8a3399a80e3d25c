/*
 * Builds the --json report of varoctl's operations. runJson picks the shape: one result becomes
 * its own object, and a chain gets an operations array. operationJson turns each OperationResult
 * into JSON, with sectionJson counting failed blocks per section and blockJson describing each
 * block. addFacts adds the sign's folder, port and display to the outer object only, and printJson
 * writes the object as one compact line.
 */
#include "run_result.h"

#include "local_text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <cstdio>

namespace {

double rounded(double seconds)
{
    // Keeps milliseconds: 1.23456 s becomes 1.235.
    return std::round(seconds * 1000) / 1000;
}

void addFacts(QJsonObject& object, const FolderFacts& facts)
{
    object["folder"] = qtText(facts.folder);
    object["port"] = qtText(facts.port);
    object["device"] = qtText(facts.device);
    object["display"] = QJsonObject{{"DispNum", facts.displayType}, {"model", qtText(facts.model)}};
    object["remote"] = facts.remote;
}

QJsonObject blockJson(const FailedBlock& block)
{
    // name is failedBlockList's text for this one block. A number or block of 0 is left out, and a
    // schedule record's number is keyed "record" rather than "page".
    QJsonObject object{{"section", sectionName(block.item)}, {"name", qtText(failedBlockList({block}))}};
    if (block.number != 0) object[block.item == FailedBlock::Item::ScheduleRecord ? "record" : "page"] = block.number;
    if (block.block != 0) object["block"] = block.block;
    // reason is a C string, and an empty one leaves the key out.
    if (*block.reason != '\0') object["reason"] = block.reason;
    return object;
}

QJsonArray blocksJson(const std::vector<FailedBlock>& blocks)
{
    QJsonArray array;
    for (const FailedBlock& block : blocks) array.append(blockJson(block));
    return array;
}

QJsonObject sectionJson(const SectionTally& section, const std::vector<FailedBlock>& failed)
{
    QJsonObject object{{"section", sectionName(section.item)}};
    // A first of 0 means the section has no numbered range, as SessionTally::add creates for
    // unplanned items, so first, last and the count are omitted; pages 3 to 7 give 5.
    if (section.first > 0) {
        object["first"] = section.first;
        object["last"] = section.last;
        object[section.item == FailedBlock::Item::ScheduleRecord ? "records" : "pages"] =
            section.last - section.first + 1;
    }
    int errors = 0;
    // Counts the failed blocks of this section's item only, so each section's errors come out of
    // the operation's whole failed list.
    for (const FailedBlock& block : failed) errors += block.item == section.item;
    object["blocks"] = section.planned;
    object["blocks_done"] = section.done;
    object["errors"] = errors;
    return object;
}

QJsonObject operationJson(const OperationResult& r)
{
    QJsonObject object{{"operation", qtText(r.operation)},
                       {"outcome", outcomeName(r.outcome)},
                       {"exit_status", r.status},
                       {"elapsed_seconds", rounded(r.seconds)},
                       {"errors", r.errors}};
    QJsonArray sections;
    for (const SectionTally& section : r.sections) sections.append(sectionJson(section, r.failed));
    object["sections"] = sections;
    int notSent = 0;
    // Sums the blocks planned but not done over all sections, and the key appears only when this
    // is positive: 10 planned and 7 done gives 3.
    for (const SectionTally& section : r.sections) notSent += section.planned - section.done;
    if (notSent > 0) object["blocks_not_sent"] = notSent;
    object["failed"] = blocksJson(r.failed);
    QJsonArray panel;
    for (const std::string& row : r.panel) panel.append(qtText(row));
    object["panel"] = panel;
    if (!r.message.empty()) object["message"] = qtText(r.message);
    if (!r.fileFailures.empty()) {
        QJsonArray failures;
        for (const std::string& failure : r.fileFailures) failures.append(qtText(failure));
        object["file_errors"] = failures;
    }
    // For verify, the transmit and the receive are nested objects built the same way, and the
    // outer sections and panel are removed.
    if (!r.parts.empty()) {
        object["transmit"] = operationJson(r.parts[0]);
        if (r.parts.size() > 1) object["receive"] = operationJson(r.parts[1]);
        object.remove("sections");
        object.remove("panel");
    }
    if (r.compared) object["differing"] = blocksJson(r.differing);
    return object;
}

}  // namespace

const char* outcomeName(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Completed: return "completed";
    case SessionOutcome::CompletedWithErrors: return "completed with errors";
    case SessionOutcome::EndedEarly: return "ended early";
    case SessionOutcome::Cancelled: return "cancelled";
    case SessionOutcome::LineLost: return "line lost";
    }
    // A value not among the cases gives an empty name.
    return "";
}

QJsonObject resultJson(const FolderFacts& facts, const OperationResult& result)
{
    QJsonObject object = operationJson(result);
    addFacts(object, facts);
    return object;
}

QJsonObject runJson(const FolderFacts& facts, const std::vector<OperationResult>& results, int status, double seconds)
{
    // A single result is reported bare, without the operations wrapper; its own status and seconds
    // are shown in place of the status and seconds passed here.
    if (results.size() == 1) return resultJson(facts, results.front());
    QJsonObject object{{"exit_status", status}, {"elapsed_seconds", rounded(seconds)}};
    addFacts(object, facts);
    QJsonArray operations;
    for (const OperationResult& result : results) operations.append(operationJson(result));
    object["operations"] = operations;
    return object;
}

void printJson(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    // Flushes so that each line reaches a reading pipe as soon as it is printed.
    std::fflush(stdout);
}
