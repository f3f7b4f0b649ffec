// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/attachment_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "support/temp_dir.h"

namespace sw {
namespace {

QString path(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Sets the modification time of `p` (not following a link) to `secondsAgo` before now.
void age(const std::filesystem::path& p, qint64 secondsAgo) {
    const timespec when{static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - secondsAgo), 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// Attachment folders last changed more than a day ago go; newer ones, anything not named as an
// attachment folder, and whatever a link inside points to stay.
TEST(StaleAttachmentFolders, GoAfterADayAndNothingElseDoes) {
    test::TempDir dir;
    const QString root = path(dir / "mail");
    const auto made = [&] {
        auto folder = createAttachmentFolder(root);
        EXPECT_TRUE(folder.has_value());
        return std::filesystem::path(folder.value_or(QString()).toStdString());
    };
    const auto old = made();
    test::writeFile(old / "Kunden_anonymisiert.csv", "a\r\n");
    const auto fresh = made();
    const auto foreign = dir / "mail" / "notes";
    std::filesystem::create_directory(foreign);
    const auto outside = dir / "outside";
    std::filesystem::create_directory(outside);
    test::writeFile(outside / "keep.csv", "k\r\n");
    const auto link =
        dir / "mail" / QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    std::filesystem::create_directory_symlink(outside, link);
    age(old, 2 * 24 * 3600);
    age(fresh, 23 * 3600);
    age(foreign, 30 * 24 * 3600);
    age(link, 30 * 24 * 3600);

    EXPECT_EQ(removeStaleAttachmentFolders(root), 1);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(foreign));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep.csv"));
    EXPECT_EQ(removeStaleAttachmentFolders(path(dir / "missing")), 0);
}

// A root that is a link is not ours to clean: it could point anywhere.
TEST(StaleAttachmentFolders, ARootThatIsALinkIsLeftAlone) {
    test::TempDir dir;
    const auto real = dir / "real";
    std::filesystem::create_directory(real);
    const auto folder = real / QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    std::filesystem::create_directory(folder);
    age(folder, 10 * 24 * 3600);
    std::filesystem::create_directory_symlink(real, dir / "mail");
    EXPECT_EQ(removeStaleAttachmentFolders(path(dir / "mail")), 0);
    EXPECT_TRUE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace sw
