/*
 * Builds window titles that name a folder, cutting long paths in their middle.
 */
#include "platform/widgets/folder_title.h"

#include <QFile>

namespace {
constexpr int kTitleFolderCharacters = 60;
}

QString elideMiddle(const QString& text, int characters)
{
    if (text.size() <= characters) return text;
    // One character goes to the ellipsis, and the head gets the smaller half: a 15-character text
    // cut to 10 keeps 9, head 4 and tail 5.
    const int kept = characters - 1;
    const int head = kept / 2;
    return text.left(head) + QChar(0x2026) + text.right(kept - head);
}

QString folderTitle(const QString& title, const std::string& folder)
{
    return title + QString::fromUtf8(" \u2014 ") + elideMiddle(QFile::decodeName(folder.c_str()), kTitleFolderCharacters);
}
