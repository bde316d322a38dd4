// Catalogues the system keeps from being written (a running image, another
// owner's file, a read-only mount) are opened for reading only. POSIX only:
// the cases are made with fork, setuid and mount namespaces.
#include "DatabaseFixture.h"
#include "database/ResultCodes.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

using dbformat::FieldType;
using dbwriter::DatabaseSpec;

namespace {

constexpr const char* kPassword = "plorkstimb";

using ReadOnlyOpen = DatabaseTest;

TEST_F(ReadOnlyOpen, ARunningImageIsOpenedForReadingOnly) {
  // A running program's image cannot be opened for writing, even by root
  // (who ignores permission bits): the test's own executable, under a name
  // with an extension.
  const Text path = PathOf("running.esm");
  std::error_code error;
  std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe", error), path, error);
  if (error) GTEST_SKIP() << "no link to the running executable: " << error.message();

  // Opened either way, then refused by its header.
  EXPECT_FALSE(OpenDatabase(path, "", false, 1, ""));
  EXPECT_EQ(DatabaseLastError(), result::kNotADatabase);
  EXPECT_FALSE(OpenDatabase(path, "", true, 1, ""));
  EXPECT_EQ(DatabaseLastError(), result::kNotADatabase);
}

// A catalogue installed where the user may not write. Root ignores
// permission bits, so each case runs in a child that is denied writing for
// real: as nobody, or in a mount namespace of its own where the folder is a
// read-only bind mount.
enum class Install { OtherOwner, ReadOnlyFileSystem };

struct ReadOnlyFileCase {
  const char* name;
  std::function<void(DatabaseSpec&, dbwriter::Images&)> make;
  std::string opened;  // the records read, or the code of the refusal
};

void AddMemoField(DatabaseSpec& spec, dbwriter::Images& images) {
  spec.fields.push_back({"Notes", FieldType::Memo});
  spec.records[0].values.push_back(std::string(700, 'n'));
  images = dbwriter::BuildImages(spec);
}

const ReadOnlyFileCase kReadOnlyFiles[] = {
    {"Sound", [](DatabaseSpec&, dbwriter::Images&) {}, "Edid1 Edid2 Edid3"},
    {"StrayBytesAfterTheRecords", [](DatabaseSpec&, dbwriter::Images& images) { images.data += "xyz"; },
     "Edid1 Edid2 Edid3"},
    {"SoundWithMemo", AddMemoField, "Edid1 Edid2 Edid3"},
    // Files the open would repair are refused as an open for reading
    // refuses them: no write is tried on a handle that cannot write.
    {"LastRecordShort", [](DatabaseSpec&, dbwriter::Images& images) { images.data.resize(images.data.size() - 10); },
     "refused -48"},
    {"MemoShorterThanItsCount",
     [](DatabaseSpec& spec, dbwriter::Images& images) {
       AddMemoField(spec, images);
       dbwriter::PutInt32(images.memo, dbformat::kMemoBlockCountOffset, 9);
     },
     "refused -37"},
};

void PrintTo(const ReadOnlyFileCase& file, std::ostream* out) { *out << file.name; }
void PrintTo(Install install, std::ostream* out) {
  *out << (install == Install::OtherOwner ? "another owner's file" : "read-only mount");
}

// In the child: takes away the right to write the folder. False when this
// system allows no such child (no mount namespaces for this user).
bool DenyWriting(Install install, const std::filesystem::path& folder) {
  if (install == Install::OtherOwner) {
    constexpr uid_t kNobody = 65534;
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
  }
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

class ReadOnlyInstall : public DatabaseTest, public testing::WithParamInterface<std::tuple<Install, ReadOnlyFileCase>> {
 protected:
  // Opens the catalogue as the catalogue loader does, in a child denied
  // writing; gives the EDIDs read, "refused <code>", or "" when no such
  // child could be made.
  std::string OpenInChild(const Text& path) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      std::string opened;
      if (DenyWriting(std::get<Install>(GetParam()), folder_)) {
        if (OpenDatabase(path, "SPEL", false, 1, kPassword)) {
          for (int n = CountRecords(); n > 0; --n, SkipRecords()) opened += ReadField("EDID").AsText() + " ";
          opened.pop_back();
        } else {
          opened = "refused " + std::to_string(DatabaseLastError());
        }
      }
      const ssize_t written = write(report[1], opened.data(), opened.size());
      _exit(written == static_cast<ssize_t>(opened.size()) ? 0 : 1);
    }
    close(report[1]);
    std::string opened;
    char buffer[256];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) opened.append(buffer, got);
    close(report[0]);
    waitpid(child, nullptr, 0);
    return opened;
  }
};

TEST_P(ReadOnlyInstall, ReadsWhatItCanAndWritesNothing) {
  const ReadOnlyFileCase& file = std::get<ReadOnlyFileCase>(GetParam());
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 3);
  dbwriter::Images images = dbwriter::BuildImages(spec);
  file.make(spec, images);
  const Text path = PathOf("SPEL.esm");
  ASSERT_TRUE(dbwriter::WriteImages(images, path, kPassword));
  using std::filesystem::perms;
  std::filesystem::permissions(
      folder_, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    std::filesystem::permissions(entry.path(), perms::owner_read | perms::group_read | perms::others_read);
  }
  const std::string data = ReadBytes(path);
  const std::string memo = ReadBytes(PathOf("SPEL.EDT"));

  const std::string opened = OpenInChild(path);
  if (opened.empty()) GTEST_SKIP() << "no mount namespace for this user";
  EXPECT_EQ(opened, file.opened);
  EXPECT_EQ(ReadBytes(path), data);
  EXPECT_EQ(ReadBytes(PathOf("SPEL.EDT")), memo);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyInstall,
                         testing::Combine(testing::Values(Install::OtherOwner, Install::ReadOnlyFileSystem),
                                          testing::ValuesIn(kReadOnlyFiles)),
                         [](const testing::TestParamInfo<ReadOnlyInstall::ParamType>& info) {
                           const char* install =
                               std::get<Install>(info.param) == Install::OtherOwner ? "OtherOwner" : "ReadOnlyMount";
                           return std::string(install) + "_" + std::get<ReadOnlyFileCase>(info.param).name;
                         });

}  // namespace
