// Files replaced only when complete: the temporary file beside the target,
// the failures at creation, and what an uncommitted guard leaves behind.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/failure.h"
#include "files/support.h"

namespace veldar {
namespace {

using test::file_bytes;
using test::names_here;
using test::write_file;

TEST(AtomicFile, ReplacesOnlyOnCommit) {
    test::InTempDir dir;
    write_file("design.lpa", "earlier\r\n");
    {
        AtomicFile f("design.lpa");
        EXPECT_EQ(names_here().size(), 2u);  // the temporary file sits beside the target
        EXPECT_EQ(file_bytes("design.lpa"), "earlier\r\n");
        f.commit("new\r\n");
    }
    EXPECT_EQ(file_bytes("design.lpa"), "new\r\n");
    EXPECT_EQ(names_here(), std::vector<std::string>{"design.lpa"});

    std::filesystem::create_directory("sub");
    AtomicFile("sub/x.nec").commit("deck");
    EXPECT_EQ(file_bytes("sub/x.nec"), "deck");
}

TEST(AtomicFile, AbandonedGuardLeavesNothing) {
    test::InTempDir dir;
    write_file("design.lpa", "earlier\r\n");
    try {
        AtomicFile f("design.lpa");
        AtomicFile g("fresh.ant");
        throw RuntimeFailure("abandoned");
    } catch (const RuntimeFailure&) {
    }
    EXPECT_EQ(names_here(), std::vector<std::string>{"design.lpa"});
    EXPECT_EQ(file_bytes("design.lpa"), "earlier\r\n");
}

TEST(AtomicFile, NamesThatCannotBeCreated) {
    test::InTempDir dir;
    std::filesystem::create_directory("adir");
    for (const char* name : {"", "missing/x.lpa", "adir", "adir/", "/dev/null", "/proc/version"}) {
        EXPECT_THROW(AtomicFile{name}, RuntimeFailure) << name;
    }
    EXPECT_EQ(names_here(), std::vector<std::string>{"adir"});
}

// Through a link the linked file is replaced and the link kept; a replaced
// file keeps its permissions.
TEST(AtomicFile, LinksAndPermissions) {
    test::InTempDir dir;
    write_file("real.lpa", "old");
    ::chmod("real.lpa", 0640);
    std::filesystem::create_symlink("real.lpa", "link.lpa");
    AtomicFile("link.lpa").commit("new");
    EXPECT_TRUE(std::filesystem::is_symlink("link.lpa"));
    EXPECT_EQ(file_bytes("real.lpa"), "new");
    struct stat st {};
    ASSERT_EQ(::stat("real.lpa", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // The set-id and sticky bits of a replaced file are not carried over.
    write_file("run.nec", "old");
    ASSERT_EQ(::chmod("run.nec", 07755), 0);
    AtomicFile("run.nec").commit("new");
    ASSERT_EQ(::stat("run.nec", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

}  // namespace
}  // namespace veldar
