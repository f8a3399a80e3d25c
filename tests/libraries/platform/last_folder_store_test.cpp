/*
 * Checks that LastFolderStore keeps one folder under a LastFolder key in its file, returning
 * UTF-8, '=', ';' and '#' unchanged, and that its default file ends in varo/folders.ini.
 */
#include "platform/qt/last_folder_store.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

TEST(LastFolderStore, KeepsTheLastFolderWrittenInItsFile)
{
    TempDir dir;
    const QString file = QString::fromStdString(dir.file("varo/folders.ini"));
    // Each check makes a new store on the same file, so what is read back comes from the file.
    EXPECT_EQ(LastFolderStore(file).read(), "");
    LastFolderStore(file).write("/home/u/signs/shop");
    LastFolderStore(file).write("/home/u/signs/Caf\xc3\xa9 = 2; #1");
    EXPECT_EQ(LastFolderStore(file).read(), "/home/u/signs/Caf\xc3\xa9 = 2; #1");
    LastFolderStore(file).write("");  // nothing to remember: the last one stays
    EXPECT_EQ(LastFolderStore(file).read(), "/home/u/signs/Caf\xc3\xa9 = 2; #1");
    EXPECT_NE(readFileBytes(dir.file("varo/folders.ini")).find("LastFolder="), std::string::npos);
}

TEST(LastFolderStore, LivesInTheUsersConfigurationFolderNotInConfigIni)
{
    EXPECT_TRUE(LastFolderStore::defaultFile().endsWith("/varo/folders.ini"));
}
