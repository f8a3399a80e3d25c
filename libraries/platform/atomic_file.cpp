#include "platform/atomic_file.h"

#include "platform/late_close.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A temporary name longer than this is cut, so that ".NAME.XXXXXX" stays
// within the file system's limit on a name.
constexpr size_t kLongestTemporaryBase = 200;

// Copies the file at path from offset on into fd, at the same offsets.
int copyInto(const std::string& path, int fd, int64_t offset)
{
    int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return errno == ENOENT ? 0 : errno;
    if (lseek(source, offset, SEEK_SET) < 0 || lseek(fd, offset, SEEK_SET) < 0) {
        int error = errno;
        ::close(source);
        return error;
    }
    int error = 0;
    for (;;) {
        ssize_t n = copy_file_range(source, nullptr, fd, nullptr, 1 << 30, 0);
        if (n == 0) break;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
            error = errno;
            break;
        }
        // A file system that cannot copy within the kernel: read and write.
        char chunk[65536];
        ssize_t got;
        while ((got = ::read(source, chunk, sizeof chunk)) > 0) {
            for (ssize_t done = 0; done < got;) {
                ssize_t put = ::write(fd, chunk + done, static_cast<size_t>(got - done));
                if (put < 0 && errno == EINTR) continue;
                if (put <= 0) {
                    ::close(source);
                    return put < 0 ? errno : EIO;
                }
                done += put;
            }
        }
        if (got < 0) error = errno;
        break;
    }
    ::close(source);
    return error;
}

void syncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // some file systems cannot sync a folder: nothing more to do there
    ::close(fd);
}

// Asks the system to start writing the file at path to the disk now, without
// waiting for it.
void startWriting(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileReplacement::~FileReplacement()
{
    discard();
}

void FileReplacement::discard()
{
    file_.close();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

int FileReplacement::begin(const std::string& path, bool keepContent)
{
    return beginKeepingFrom(path, keepContent ? 0 : -1);
}

int FileReplacement::beginKeepingFrom(const std::string& path, int64_t offset)
{
    discard();
    char resolved[PATH_MAX];
    target_ = realpath(path.c_str(), resolved) ? std::string(resolved) : path;
    struct stat old {};
    bool exists = stat(target_.c_str(), &old) == 0;
    targetExisted_ = exists;
    if (exists && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return fileErrorNumber(EISDIR);
    }
    if (exists && access(target_.c_str(), W_OK) != 0) return fileErrorNumber(errno);

    size_t slash = target_.rfind('/');
    std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (base.size() > kLongestTemporaryBase) base.resize(kLongestTemporaryBase);
    std::string pattern = folderOf(target_) + "/." + base + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return creationErrorNumber(errno);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    temporary_ = name.data();
    file_.adopt(fd);
    if (exists) {
        // Only a privileged program may give the file to another owner; the
        // set-user and set-group bits go when the owner cannot be kept.
        bool sameOwner = fchown(fd, old.st_uid, old.st_gid) == 0;
        fchmod(fd, old.st_mode & (sameOwner ? 07777 : 0777));
    } else {
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    int error = offset >= 0 && exists && offset < old.st_size ? copyInto(target_, fd, offset) : 0;
    if (error != 0) {
        discard();
        errno = error;  // the reason stays for the caller
    }
    return fileErrorNumber(error);
}

int FileReplacement::commit(FolderSync folderSync, FileSync fileSync)
{
    int error = fileSync == FileSync::beforeRename ? file_.sync() : 0;
    if (error == 0) error = file_.close();
    // The old file stays referenced through the rename, so that freeing its
    // blocks happens on the closing thread, not here.
    const int replaced = error == 0 && targetExisted_ ? ::open(target_.c_str(), O_PATH | O_CLOEXEC) : -1;
    if (error == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) error = fileErrorNumber(errno);
    if (error != 0) {
        int reason = errno;
        if (replaced >= 0) ::close(replaced);
        discard();
        errno = reason;  // the reason stays for the caller
        return error;
    }
    temporary_.clear();
    closeLater(replaced);
    if (fileSync == FileSync::afterRename) startWriting(target_);
    if (folderSync == FolderSync::always || !targetExisted_) syncFolder(folderOf(target_));
    return 0;
}

int writeFileAtomically(const std::string& path, const std::string& content,
                        FileReplacement::FolderSync folderSync, FileReplacement::FileSync fileSync)
{
    FileReplacement replacement;
    int error = replacement.begin(path, false);
    if (error == 0) error = replacement.file().writeAt(0, content);
    return error != 0 ? error : replacement.commit(folderSync, fileSync);
}
