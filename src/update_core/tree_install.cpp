// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/tree_install.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "update_core/process_wait.h"
#include "update_core/signature.h"

namespace sw::update {

namespace {

// Turns a downloaded archive and its signature file into a replaced installation tree.
// installPayload calls the helpers in a fixed order, and each step relies on the one before: the
// digest is taken while the bytes go into a private descriptor, the signature is checked against
// that digest, and only then is the same descriptor unpacked and the unpacked programs run.
// Failures travel back as InstallFailure values. Returning early is enough to clean up, because
// descriptors and new folders belong to objects whose destructors release them.
constexpr std::size_t kCopyBlock = 1 << 20;

std::string systemText(int code) {
    return std::error_code(code, std::system_category()).message();
}

std::unexpected<InstallFailure> fail(InstallFailure::Kind kind, std::string message) {
    return std::unexpected(InstallFailure{kind, std::move(message)});
}

// A negative value means no descriptor, so the result of a failed open can be wrapped directly and
// tested through get(). Copying is deleted because two owners would close the same number twice.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return fd_; }

  private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop continues behind the part that was taken: if
// 4096 bytes of a 1048576-byte block are accepted, 1044480 remain. On false, errno is still that
// of the failed write, and copyAndHash reports it.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A file in `folder` that no other process can open: unnamed where the file system allows it,
// else named for the moment between its creation and its removal, readable by its owner only.
int privateFile(const std::filesystem::path& folder) {
    // With O_TMPFILE, O_EXCL means that the file can never be given a name later. O_CLOEXEC keeps
    // the descriptor out of the programs that checkNewTree starts.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    // These three errors lead to the named file below. Others, such as a full disk or a missing
    // right, go back to the caller as -1 with errno set.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    // mkostemp overwrites the six X characters in place, so the name must be a writable string,
    // and unlink then uses the finished name.
    std::string name = (folder / ".schleierwerk-payload-XXXXXX").string();
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
}

// Copies the downloaded payload into `copy` and returns the digest of exactly the bytes copied.
std::expected<Blake2bDigest, InstallFailure> copyAndHash(const std::filesystem::path& payload,
                                                         int copy, std::uint64_t maxBytes) {
    // O_NOFOLLOW makes the open fail if the last path component is a symbolic link. The type and
    // size are then read from the open descriptor, not from the path, so they describe the very
    // file that is read below.
    const Fd source(::open(payload.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0)
        return fail(InstallFailure::Kind::failed,
                    fmt::format("the payload cannot be read: {}", systemText(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(InstallFailure::Kind::invalidUpdate, "the payload is not a regular file");
    // An early refusal that spares the copying; the running total in the loop enforces the limit
    // on the bytes actually read. The shift turns bytes into MiB: 536870912 >> 20 is 512.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return fail(InstallFailure::Kind::invalidUpdate,
                    fmt::format("the payload is larger than {} MiB", maxBytes >> 20));
    PayloadHasher hasher;
    std::vector<char> block(kCopyBlock);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(source.get(), block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(InstallFailure::Kind::failed,
                        fmt::format("the payload cannot be read: {}", systemText(errno)));
        if (n == 0)
            break;
        // Counted before the block is hashed or written, so the block that crosses the limit never
        // reaches the copy. A payload of exactly maxBytes passes.
        total += static_cast<std::uint64_t>(n);
        if (total > maxBytes)  // it grew while being read
            return fail(InstallFailure::Kind::invalidUpdate,
                        fmt::format("the payload is larger than {} MiB", maxBytes >> 20));
        hasher.update(std::string_view(block.data(), static_cast<std::size_t>(n)));
        if (!writeAll(copy, block.data(), static_cast<std::size_t>(n)))
            return fail(InstallFailure::Kind::failed,
                        fmt::format("the payload cannot be copied: {}", systemText(errno)));
    }
    // The copy's file offset now stands behind the last byte written, so a later reader of the
    // descriptor must not assume that it starts at zero.
    return hasher.finish();
}

std::expected<std::string, InstallFailure> readSignature(const std::filesystem::path& path) {
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        return fail(InstallFailure::Kind::failed,
                    fmt::format("the signature cannot be read: {}", systemText(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(InstallFailure::Kind::invalidUpdate, "the signature is not a regular file");
    // One byte more than the limit makes an oversized file visible without relying on its reported
    // size: 65536 bytes are accepted, while a 65537th fills the buffer and is refused below.
    std::string text(kMaxSignatureBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + filled, text.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(InstallFailure::Kind::failed,
                        fmt::format("the signature cannot be read: {}", systemText(errno)));
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > kMaxSignatureBytes)
        return fail(InstallFailure::Kind::invalidUpdate, "the signature file is too large");
    // Cuts off the zero padding, so the verifier sees only the bytes of the file.
    text.resize(filled);
    return text;
}

// Starts programs from the new tree, so it must run only after the signature has been accepted.
std::expected<void, InstallFailure> checkNewTree(const std::filesystem::path& tree,
                                                 std::chrono::milliseconds timeout) {
    if (installKind(tree) != kSelfUpdatingKind)
        return fail(InstallFailure::Kind::invalidUpdate,
                    fmt::format("the new tree has no marker {} saying {}", treepath::marker,
                                kSelfUpdatingKind));
    // The helper is not run here, but the relaunch and every later update need it.
    for (const std::string_view program : {treepath::app, treepath::cli, treepath::helper}) {
        const std::filesystem::path path = tree / program;
        struct stat info {};
        // lstat does not follow links, so a symbolic link in a program's place is refused even if
        // its target is executable. The owner's execute bit is required: mode 0755 passes, 0644
        // does not.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            (info.st_mode & S_IXUSR) == 0)
            return fail(InstallFailure::Kind::noApp,
                        fmt::format("the new tree has no program {}", program));
        if (program == treepath::helper)
            continue;
        const auto status = runQuietly(path, {"--version"}, timeout);
        // Without a status the error text of runQuietly is passed on; a status other than 0 is
        // quoted, so 3 reads "--version ended with 3".
        if (!status || *status != 0)
            return fail(InstallFailure::Kind::invalidUpdate,
                        fmt::format("the new {} does not start: {}", program,
                                    status ? fmt::format("--version ended with {}", *status)
                                           : status.error()));
    }
    return {};
}

// Removes a folder this run made, whatever it holds.
class FolderRemover {
  public:
    explicit FolderRemover(std::filesystem::path path) : path_(std::move(path)) {}
    // Uses the overload that reports through an error code, since an exception leaving a
    // destructor would end the program. A folder that cannot be removed stays behind silently.
    ~FolderRemover() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    FolderRemover(const FolderRemover&) = delete;
    FolderRemover& operator=(const FolderRemover&) = delete;
    void keep() { path_.clear(); }

  private:
    std::filesystem::path path_;
};

}  // namespace

std::expected<void, InstallFailure> installPayload(const InstallRequest& request,
                                                   const TrustAnchor& trust,
                                                   const InstallServices& services) {
    const auto key = PublicKey::parse(trust.publicKeyLine);
    // A malformed key gives the same kind as an absent one; only the message differs.
    if (trust.publicKeyLine.empty() || !key)
        return fail(InstallFailure::Kind::disabled,
                    trust.publicKeyLine.empty()
                        ? "this build has no public key: installing updates is switched off"
                        : key.error());
    if (const auto where = checkLocation(request.tree, services.location); !where) {
        InstallFailure failure{InstallFailure::Kind::location,
                               "the installation cannot replace "
                               "itself"};
        failure.problem = where.error();
        return std::unexpected(failure);
    }
    const std::filesystem::path folder = request.tree.parent_path();
    const std::string treeName = request.tree.filename().string();
    struct stat treeInfo {};
    // A path with a trailing slash has no file name: "/opt/demo/" gives an empty name and
    // "/opt/demo" as its parent, so it is refused here. The mode read by stat is used again for
    // the new tree.
    if (treeName.empty() || ::stat(request.tree.c_str(), &treeInfo) != 0)
        return fail(InstallFailure::Kind::failed,
                    fmt::format("{} cannot be examined", request.tree.string()));

    const Fd copy(privateFile(folder));
    if (copy.get() < 0)
        return fail(InstallFailure::Kind::failed,
                    fmt::format("no private copy of the payload can be made in {}: {}",
                                folder.string(), systemText(errno)));
    const auto digest = copyAndHash(request.payload, copy.get(), services.maxPayloadBytes);
    if (!digest)
        return std::unexpected(digest.error());
    const auto signature = readSignature(request.signature);
    if (!signature)
        return std::unexpected(signature.error());
    // Only the offered version comes from the request; the other three values come from the trust
    // anchor.
    const PayloadExpectation expected{trust.appId, trust.architecture, request.version,
                                      trust.runningVersion};
    // Until this check passes, the copied bytes have only been hashed, not unpacked or run.
    if (auto verified = verifyPayloadSignature(*signature, *digest, *key, expected); !verified)
        return fail(InstallFailure::Kind::invalidUpdate, std::move(verified.error()));

    // The new tree must be an entry of the same folder, because swapTrees works on two names
    // within one folder. For /opt/demo the template is /opt/.demo.new-XXXXXX, which mkdtemp
    // completes in place.
    std::string newName = (folder / ("." + treeName + ".new-XXXXXX")).string();
    if (::mkdtemp(newName.data()) == nullptr)
        return fail(InstallFailure::Kind::failed,
                    fmt::format("no folder for the new tree can be made in {}: {}", folder.string(),
                                systemText(errno)));
    const std::filesystem::path newTree = newName;
    // Set up before unpacking, so that a partly unpacked tree is removed too.
    FolderRemover removeNewTree(newTree);
    if (auto unpacked = unpackPayload(copy.get(), newTree, services.limits); !unpacked)
        return fail(InstallFailure::Kind::invalidUpdate, std::move(unpacked.error()));
    // The new tree's folder gets the installed one's permissions (mkdtemp made it private).
    (void)::chmod(newTree.c_str(), treeInfo.st_mode & 0777);
    if (auto checked = checkNewTree(newTree, services.versionTimeout); !checked)
        return std::unexpected(checked.error());

    const auto old = swapTrees(folder, treeName, newTree.filename().string(), services.rename);
    if (!old)
        return fail(InstallFailure::Kind::failed, old.error());
    // The new tree is in place; what is removed from here on is the old one.
    removeNewTree.keep();
    // After an exchange this is the path the new tree was unpacked to, now holding the old one;
    // after the two-step form it ends in ".old". Removal happens on return, and its failure does
    // not turn the success into an error.
    FolderRemover removeOldTree(*old);
    return {};
}

}  // namespace sw::update
