#include "lumo/core/page_record_file.h"

#include "platform/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Codes below 32 become blanks, as shownRecord shows them. In steps of 16
// bytes, which the compiler turns into a few vector instructions each.
void blankControlCodes(char* bytes, size_t count)
{
    auto shown = [](char c) { return static_cast<unsigned char>(c) < 32 ? ' ' : c; };
    size_t i = 0;
    for (; i + 16 <= count; i += 16)
        for (size_t k = 0; k < 16; ++k) bytes[i + k] = shown(bytes[i + k]);
    for (; i < count; ++i) bytes[i] = shown(bytes[i]);
}

}  // namespace

int PageRecordFile::open(const std::string& path)
{
    editing_ = true;
    image_.clear();
    length_ = 0;
    int error = replacement_.beginKeepingFrom(path, pagesEnd());
    if (error != 0) return error;
    // One look at the file: a missing one is a file of no bytes.
    error = fileLength(path, length_);
    if (error == fileErrorNumber(ENOENT)) return 0;
    return error != 0 ? error : reader_.openForReading(path);
}

int PageRecordFile::commit()
{
    int error = load(pagesEnd());
    if (error == 0) error = replacement_.file().writeAt(0, image_);
    // The copy takes the name at once and the system starts writing it right
    // after, so that a page operation is one read and one write; the folder is
    // synced only for a new name: a power cut before the rename reaches the
    // disk leaves the file as it was before the operation, whole.
    if (error == 0)
        error = replacement_.commit(FileReplacement::FolderSync::newNameOnly, FileReplacement::FileSync::afterRename);
    // The file replaced, read only, is let go on the closing thread: its last
    // close frees its blocks.
    if (error == 0) reader_.closeLater();
    return error;
}

int64_t PageRecordFile::pagesEnd() const
{
    return recordOffset(geometry_, static_cast<int16_t>(geometry_.maxPages)) + recordLength(geometry_);
}

int PageRecordFile::openForReading(const std::string& path)
{
    blank_ = path.size() <= 4 || !fileExists(path);
    if (blank_) return 0;
    int error = reader_.openForReading(path);
    return error != 0 ? error : fileLength(path, length_);
}

int PageRecordFile::openInPlace(const std::string& path)
{
    editing_ = false;
    blank_ = false;
    int error = reader_.open(path);
    return error != 0 ? error : fileLength(path, length_);
}

int PageRecordFile::load(int64_t end)
{
    const int64_t loaded = static_cast<int64_t>(image_.size());
    if (end <= loaded) return 0;
    // Every page at the first need: the operations move records all over them.
    const int64_t wanted = std::min(std::max(end, pagesEnd()), length_) - loaded;
    if (wanted <= 0) return 0;
    std::string bytes;
    int error = reader_.readAt(loaded, static_cast<size_t>(wanted), bytes);
    if (image_.empty())
        image_.swap(bytes);
    else
        image_ += bytes;
    return error;
}

int PageRecordFile::read(int16_t page, std::string& record)
{
    if (!editing_) return readRecords(page, 1, record);
    std::string bytes;
    const int64_t start = recordOffset(geometry_, page);
    const size_t length = static_cast<size_t>(recordLength(geometry_));
    int error = 0;
    if (start >= 0 && start + 1 < length_ && (error = load(start + static_cast<int64_t>(length))) == 0 &&
        start < static_cast<int64_t>(image_.size()))
        bytes = image_.substr(static_cast<size_t>(start), length);
    record = shownRecord(bytes, geometry_);
    return error;
}

int PageRecordFile::readRecords(int16_t first, int count, std::string& records)
{
    const int64_t length = recordLength(geometry_);
    const int64_t start = recordOffset(geometry_, first);
    std::string bytes;
    int error = 0;
    if (!blank_ && start >= 0 && start + 1 < length_)
        error = reader_.readAt(start, static_cast<size_t>(count * length), bytes);
    // Blanks where the file holds no byte; a record that starts at the file's
    // last byte reads as blank, as do all after it.
    int64_t shownEnd = 0;
    while (shownEnd < count * length && start + shownEnd + 1 < length_) shownEnd += length;
    bytes.resize(static_cast<size_t>(shownEnd), ' ');
    bytes.resize(static_cast<size_t>(count * length), ' ');
    blankControlCodes(bytes.data(), bytes.size());
    records.swap(bytes);
    return error;
}

int PageRecordFile::write(int16_t page, const std::string& record)
{
    std::string bytes = record;
    bytes.resize(static_cast<size_t>(recordLength(geometry_)), ' ');
    return writeRecords(page, bytes);
}

int PageRecordFile::writeRecords(int16_t first, const std::string& records)
{
    const int64_t start = recordOffset(geometry_, first);
    const int64_t end = start + static_cast<int64_t>(records.size());
    // In place, on a file opened for reading (which fails as the file does) or
    // before the first page: one write.
    if (!editing_ || start < 0) {
        const int error = (editing_ ? replacement_.file() : reader_).writeAt(start, records);
        if (error == 0) length_ = std::max(length_, end);
        return error;
    }
    if (int error = load(end); error != 0) return error;
    reach(end);
    image_.replace(static_cast<size_t>(start), records.size(), records);
    length_ = std::max(length_, end);
    return 0;
}

void PageRecordFile::reach(int64_t end)
{
    if (static_cast<int64_t>(image_.size()) < end) image_.resize(static_cast<size_t>(end), '\0');
}

int PageRecordFile::copyRecords(int16_t from, int16_t to, int count)
{
    const int64_t length = recordLength(geometry_);
    const int64_t source = recordOffset(geometry_, from), target = recordOffset(geometry_, to);
    if (count <= 0) return 0;
    if (source < 0 || target < 0) return write(std::min(from, to), blankRecord());  // fails as the file does
    const int64_t targetEnd = target + count * length;
    if (int error = load(std::max(source + count * length, targetEnd)); error != 0) return error;
    // Bytes past the file's end read as zero in image_, which shows them as blanks, as read does.
    reach(targetEnd);
    // Every record is read before it is written over, so the control codes of
    // the records copied can be blanked in one pass when all are in place.
    const bool lastFirst = target > source && target < source + count * length;
    for (int i = 0; i < count; ++i) {
        const int64_t k = lastFirst ? count - 1 - i : i;
        const int64_t start = source + k * length;
        // A record that starts at the file's last byte or past it reads as blank.
        const int64_t available = start + 1 < length_ ? std::min(length, length_ - start) : 0;
        char* into = image_.data() + target + k * length;
        std::memmove(into, image_.data() + start, static_cast<size_t>(available));
        std::fill(into + available, into + length, ' ');
        length_ = std::max(length_, target + (k + 1) * length);
    }
    blankControlCodes(image_.data() + target, static_cast<size_t>(targetEnd - target));
    return 0;
}

std::string PageRecordFile::blankRecord() const
{
    return std::string(static_cast<size_t>(recordLength(geometry_)), ' ');
}
