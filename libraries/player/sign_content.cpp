/*
 * Reads a working folder's Config.ini into a SignSetup, then the files it names into a
 * SignContent, and cuts the text page bytes into fixed-length records. readSignSetup comes first;
 * readSignContent takes its result, keeps missing files empty and adds an unreadable file to
 * problems instead of failing. The record helpers work on the raw bytes at each call, filling
 * short records with blanks, so pages beyond the file still read as blank records.
 */
#include "player/sign_content.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/quoted_item.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The rows the schedule file is read into: row 0 and entries 1 to 40.
constexpr size_t kScheduleRows = 41;

std::string pathIn(const std::string& folder, const std::string& path)
{
    // An empty path stays empty so it still means no file; an absolute path is kept unchanged.
    if (path.empty() || QFileInfo(QString::fromStdString(path)).isAbsolute()) return path;
    return joinPath(folder, path);
}

// The whole file; a missing file is empty. "" or what is wrong.
std::string readWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // An empty path or a missing file gives no bytes and no problem; only a file that exists but
    // cannot be opened is reported.
    if (path.empty()) return "";
    QFile file(QString::fromStdString(path));
    if (!file.exists()) return "";
    if (!file.open(QIODevice::ReadOnly)) return path + " cannot be read: " + file.errorString().toStdString();
    bytes = file.readAll().toStdString();
    return "";
}

}  // namespace

GraphicGeometry graphicGeometry(const TextPageShape& shape)
{
    // Pixel height is text rows times the cell height, each text row one cell tall.
    return GraphicGeometry{shape.chars, kCellHeight * shape.rows};
}

int textPageCount(const SignContent& content)
{
    const size_t length = static_cast<size_t>(textRecordLength(content.setup.shape));
    // Rounded up so a cut-short last record counts: with record length L, 2L + 1 bytes give 3
    // pages.
    return static_cast<int>((content.textPages.size() + length - 1) / length);
}

std::string textRecord(const SignContent& content, int page)
{
    const size_t length = static_cast<size_t>(textRecordLength(content.setup.shape));
    const size_t offset = static_cast<size_t>(page - 1) * length;
    // A page below 1 or past the file gives an empty string, which the resize fills with blanks; a
    // cut-short last record is padded the same way.
    std::string record = page >= 1 && offset < content.textPages.size() ? content.textPages.substr(offset, length) : "";
    record.resize(length, ' ');
    for (char& c : record)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return record;
}

std::string commandField(const std::string& record, const TextPageShape& shape)
{
    const size_t length = kCommandFieldLength;
    const size_t start = static_cast<size_t>(textRecordLength(shape)) - length;
    // A record shorter than the field's start gives a blank field of 16 characters.
    return start < record.size() ? record.substr(start, length) : std::string(length, ' ');
}

std::string readSignSetup(const std::string& folder, SignSetup& setup)
{
    const std::string config = findFileIgnoringCase(folder, "Config.ini");
    if (!fileExists(config)) return "no Config.ini in " + folder + " to take the display's size from";
    auto number = [&config](const char* section, const char* key) {
        return static_cast<int>(leadingNumber(readIni(section, key, config)));
    };
    const int x = number("DisplaySize", "X"), y = number("DisplaySize", "Y");
    const GraphicGeometry geometry = geometryOfDisplaySize(x, y);
    // Rejected when the width is not positive, the height is below one text row, the geometry
    // reports a problem, or there are more than 16 rows. The division drops pixel rows left below
    // the last full text row.
    if (x <= 0 || y < kCellHeight || !geometryProblem(geometry).empty() || y / kCellHeight > 16)
        return "Config.ini in " + folder + " gives no display size of 1 to 32 characters and 1 to 16 rows " +
               "([DisplaySize] X and Y in pixels)";
    setup.shape = TextPageShape{geometry.chars, y / kCellHeight, number("DisplaySettings", "Colour") != 0};
    const int language = number("DisplaySettings", "Language");
    // A Language value of 0 or below falls back to 2.
    setup.language = static_cast<int16_t>(language > 0 ? language : 2);
    // Only the Clock value 2 selects 12 hours; any other value keeps 0 to 23.
    setup.twelveHourClock = number("DisplaySettings", "Clock") == 2;
    auto path = [&](const char* key, const char* fallback) {
        const std::string value = readIni("Path", key, config);
        // An empty [Path] value takes the default file name, which is also resolved inside the
        // folder.
        return pathIn(folder, value.empty() ? fallback : value);
    };
    setup.textPath = path("TextPath", "testo.img");
    setup.graphicPath = path("GraphPath", "grafiche.img");
    setup.schedulePath = path("SchedPath", "time.sch");
    return "";
}

SignContent readSignContent(const SignSetup& setup)
{
    SignContent content;
    content.setup = setup;
    // The text and graphic files are read alike; each pair points into setup and content, so
    // readWholeFile fills the content's fields directly.
    for (auto [path, bytes] : {std::pair{&setup.textPath, &content.textPages},
                               std::pair{&setup.graphicPath, &content.graphicPages}}) {
        const std::string problem = readWholeFile(*path, *bytes);
        if (!problem.empty()) content.problems.push_back(problem);
    }
    // The schedule is read only when it exists; otherwise scheduleRows stays empty and no entry
    // counts.
    if (!setup.schedulePath.empty() && QFileInfo::exists(QString::fromStdString(setup.schedulePath))) {
        const int error = readQuotedItemFile(setup.schedulePath, kScheduleRows, content.scheduleRows);
        if (error != 0)
            content.problems.push_back(setup.schedulePath + " cannot be read (file error " + std::to_string(error) +
                                       ")");
    }
    const size_t pageLength = static_cast<size_t>(pageBytes(graphicGeometry(setup.shape)));
    // A remainder past whole graphic pages is reported but the bytes are kept; the zero check
    // guards the modulo.
    if (pageLength > 0 && content.graphicPages.size() % pageLength != 0)
        content.problems.push_back(setup.graphicPath + " is " + std::to_string(content.graphicPages.size()) +
                                   " bytes long, not a whole number of graphic pages of " +
                                   std::to_string(pageLength) + " bytes; the last page is cut short");
    return content;
}
