/*
 * Turns the command-line options into a page description, which is reset first and may be left
 * partly filled on failure. The colour is resolved by name, the alignment is split on commas and
 * checked, and effects, command field and flow are copied without checks here.
 */
#include "text_pages/composing_options.h"

#include "platform/number_text.h"
#include "text_pages/numbered_page.h"

std::string describeFromOptions(const ComposingOptions& options, PageDescription& description)
{
    description = PageDescription{};
    description.rows = options.rows;
    if (options.colour) {
        description.colour = colourNamed(*options.colour);
        if (!description.colour) return "--colour takes red, green or yellow";
    }
    if (options.align) {
        std::vector<std::string> names;
        std::string rest = *options.align;
        // "left, right" gives "left" and "right", and a value without a comma gives one name; a
        // trailing comma adds "", which alignmentsOf refuses.
        for (size_t comma = rest.find(','); ; comma = rest.find(',')) {
            names.push_back(trimBlanks(rest.substr(0, comma)));
            if (comma == std::string::npos) break;
            rest.erase(0, comma + 1);
        }
        const std::string problem = alignmentsOf(names, description.alignments);
        if (!problem.empty()) return "--align: " + problem;
    }
    description.effects = options.effects;
    description.commandField = options.commandField;
    description.flow = options.flow;
    return "";
}
