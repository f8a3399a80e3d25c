/*
 * Tests commandLetter, which maps a function-list text to the command letter of either family.
 * Also tests functionRefused, which decides from a display's type, multiplex and schedule flag
 * whether a letter is not offered.
 */
#include "varo/commands/function_list.h"
#include "varo/core/name_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(FunctionList, LettersOfBothFamilies)
{
    struct Case {
        int entry;
        char first, legacy;
    } cases[] = {{1, 'P', 'P'}, {2, 'D', 'D'}, {3, 'C', 'C'}, {4, 'K', 'R'}, {5, 'B', 'B'}};
    // Only entry 4 differs between the families: 'K' for the first family, 'R' for legacy.
    for (const Case& c : cases) {
        EXPECT_EQ(commandLetter(names::FunctionTexts[c.entry], true), c.first) << c.entry;
        EXPECT_EQ(commandLetter(names::FunctionTexts[c.entry], false), c.legacy) << c.entry;
    }
    // Texts that are not function entries, the escape among them, give a blank letter.
    EXPECT_EQ(commandLetter("****[ESCAPE]****", true), ' ');
    EXPECT_EQ(commandLetter("clear all text pages on the display", false), ' ');
}

TEST(FunctionList, CommandsADisplayDoesNotOffer)
{
    struct Case {
        int16_t displayType, multiplex, scheduleFlag;
        char letter;
        bool refused;
    } cases[] = {
        {3, 1, 0, 'B', true},  {3, 1, 0, 'C', true},  {3, 0, 1, 'P', false}, {3, 0, 1, 'D', false},
        {3, 0, 1, 'K', false}, {6, 0, 0, 'B', true},  {6, 1, 0, 'B', false}, {6, 2, 1, 'B', false},
        {6, 0, 1, 'C', true},  {6, 0, 0, 'C', false}, {6, 0, 1, 'R', false}, {0, 1, 2, 'C', false},
    };
    // In these cases type 3 refuses 'B' and 'C'. Type 6 refuses 'B' only with multiplex 0 and 'C'
    // only with scheduleFlag 1. Type 0 refuses nothing tried.
    for (const Case& c : cases) {
        Settings s;
        s.displayType = c.displayType;
        s.multiplex = c.multiplex;
        s.scheduleFlag = c.scheduleFlag;
        EXPECT_EQ(functionRefused(s, c.letter), c.refused)
            << "type " << c.displayType << " letter " << c.letter << " multiplex " << c.multiplex;
    }
}

}  // namespace
