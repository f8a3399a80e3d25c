/*
 * Reads the demo's funct.txt through readCommandList and checks it against three monochrome
 * displays. The file is split into sections by lines that start with "---". Every starred entry in
 * the every-display section, or in the display's own section, must open a value dialog or put in a
 * direct code. The entry counts pin down that no entry is skipped.
 */
#include "lumo/core/list_file.h"
#include "platform/virtual_host.h"
#include "text_pages/command_tables.h"

#include <gtest/gtest.h>

namespace {

const PageGeometry mono16x2{16, 2, false, 100};
const PageGeometry mono16x4{16, 4, false, 100};
const PageGeometry mono20x8{20, 8, false, 100};

// The demo's FUNCT. FILE: every entry of the sections that apply to a display
// opens the value dialog or puts in a direct code there.
TEST(CommandItems, DemoFunctionFileServesEveryVariant)
{
    VirtualHost host;
    const std::vector<std::string> items =
        readCommandList(std::string(TEST_FIXTURES) + "/../../examples/demo/funct.txt", host);
    ASSERT_TRUE(host.messages.empty());
    const std::pair<PageGeometry, std::string> displays[] = {
        {mono16x2, "--- 2-row displays ---"}, {mono16x4, "--- 4- and 8-row displays ---"},
        {mono20x8, "--- 4- and 8-row displays ---"}};
    for (const auto& [geometry, ownSection] : displays) {
        std::string section;
        int entries = 0;
        for (const std::string& item : items) {
            // The section header itself does not start with '*', so it is never counted as an
            // entry.
            if (item.rfind("---", 0) == 0) section = item;
            const bool applies = section == "--- every display ---" || section == ownSection;
            if (item.rfind("*", 0) != 0 || !applies) continue;
            const ItemKind kind = itemAction(geometry, item).kind;
            EXPECT_TRUE(kind == ItemKind::valueDialog || kind == ItemKind::directCode) << item;
            ++entries;
        }
        // 15 entries apply to 2-row displays and 21 to the 4- and 8-row ones.
        EXPECT_EQ(entries, geometry.rows == 2 ? 15 : 21);
    }
}

}  // namespace
