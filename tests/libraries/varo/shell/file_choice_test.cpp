/*
 * Checks how a filter string is split into file-dialog filters and how choosing a data file feeds
 * the dialog, stores the answer and updates the main window. A scripted FileChooser records the
 * filters, default extension and start path it receives and returns a preset answer, so each step
 * can check both what chooseDataFile handed over and what it did with the result.
 */
#include "tests/libraries/varo/shell/shell_rig.h"
#include "varo/shell/file_choice.h"

#include <gtest/gtest.h>

namespace {

// Answers the dialog from a script and keeps what it was handed.
class ScriptedChooser : public FileChooser {
public:
    // Stores the inputs before returning the scripted answer so the test can inspect them
    // afterwards; an empty optional acts as a cancelled dialog.
    std::optional<std::string> chooseFile(const std::vector<FileFilter>& filters, const std::string& defaultExtension,
                                          const std::string& currentPath) override
    {
        shownFilters = filters;
        extension = defaultExtension;
        startPath = currentPath;
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<FileFilter> shownFilters;
    std::string extension, startPath;
};

TEST(FileChoice, FilterListsAreTakenAsWritten)
{
    // Six '|'-separated parts pair up as description then pattern; spaces around the bars stay in
    // both, as the trailing blanks in the expected strings show.
    auto filters = parseFilterList("Text File(*.txf) |*.txf |Old Text File(*.img) |*.img|All Files(*.*)|*.*");
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, "Text File(*.txf) ");
    EXPECT_EQ(filters[0].pattern, "*.txf ");
    EXPECT_EQ(filters[1].description, "Old Text File(*.img) ");
    EXPECT_EQ(filters[1].pattern, "*.img");
    EXPECT_EQ(filters[2].description, "All Files(*.*)");
    EXPECT_EQ(filters[2].pattern, "*.*");
    // A lone description has no pattern to pair with, so no filter is produced.
    EXPECT_EQ(parseFilterList("Only a description").size(), 0u);
}

TEST(FileChoice, TheChosenFileBecomesTheSettingAndItsCaption)
{
    struct Case {
        DataFile file;
        const char* firstFilter;
        const char* extension;
        std::string Settings::*path;
        std::string MainWindowFields::*caption;
    } cases[] = {
        {DataFile::Text, "Text File(*.txf) ", "txf", &Settings::textPath, &MainWindowFields::textFileCaption},
        {DataFile::Graphic, "Graphic File(*.rdr) ", "rdr", &Settings::graphicPath, &MainWindowFields::graphicFileCaption},
        {DataFile::Schedule, "Sched. File(*.sch) ", "sch", &Settings::schedulePath, &MainWindowFields::scheduleFileCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        ShellRig rig;
        rig.start("");
        // The path that start loaded from an empty configuration; the cancelled and blocked calls
        // below must leave it unchanged.
        const std::string before = rig.s.*c.path;
        ScriptedChooser chooser;

        chooseDataFile(rig.core, rig.windows.main, chooser, c.file);  // cancelled
        EXPECT_EQ(rig.s.*c.path, before);
        // Even a cancelled choice rewrites the caption as a space followed by the current path.
        EXPECT_EQ(rig.windows.main.*c.caption, " " + before);
        ASSERT_EQ(chooser.shownFilters.size(), 3u);
        EXPECT_EQ(chooser.shownFilters[0].description, c.firstFilter);
        EXPECT_EQ(chooser.shownFilters[1].pattern, "*.img");
        EXPECT_EQ(chooser.extension, c.extension);
        EXPECT_EQ(chooser.startPath, before);

        chooser.answer = "/data/logo." + std::string(c.extension);
        chooser.shownFilters.clear();
        rig.core.session.sessionRunning = true;  // the dialog does not open during a session
        chooseDataFile(rig.core, rig.windows.main, chooser, c.file);
        EXPECT_TRUE(chooser.shownFilters.empty());
        EXPECT_EQ(rig.s.*c.path, before);
        rig.core.session.sessionRunning = false;

        chooseDataFile(rig.core, rig.windows.main, chooser, c.file);
        EXPECT_EQ(rig.s.*c.path, *chooser.answer);
        EXPECT_EQ(rig.windows.main.*c.caption, " /data/logo." + std::string(c.extension));
        EXPECT_TRUE(rig.host.messages.empty());
    }
}

}  // namespace
