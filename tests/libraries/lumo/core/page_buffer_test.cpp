/*
 * Checks that recordText and recordCommand split a record into text area and trailing command
 * field, and that a too-short record is all command with empty text.
 */
#include "lumo/core/page_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(PageBuffer, ARecordSplitsIntoTextAreaAndCommandField)
{
    const std::string text(64, 't');  // both planes of a colour 16 x 2 record
    const std::string command = "CMD 12345678901 ";
    EXPECT_EQ(recordText(text + command), text);
    EXPECT_EQ(recordCommand(text + command), command);
    EXPECT_EQ(recordText("short"), "");
    EXPECT_EQ(recordCommand("short"), "short");
}

}  // namespace
