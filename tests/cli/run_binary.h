#pragma once
// Runs the built veldar binary in a directory, without a shell, with its
// standard output and error caught in files of that directory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace veldar::test {

struct BinaryRun {
    int status = -1;  // the exit status, -1 when it did not exit
    std::string out, err;
};

inline std::string read_whole(const std::filesystem::path& p);

// The printers go to their default files in the directory.
inline BinaryRun run_veldar(const std::filesystem::path& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all{VELDAR_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "VELDAR_LPT", 10) != 0) env.push_back(*e);
    env.push_back(nullptr);

    const std::string out = (dir / ".out").string(), err = (dir / ".err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    BinaryRun r;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return r;
    int st = 0;
    if (::waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
    r.out = read_whole(out);
    r.err = read_whole(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

inline std::string read_whole(const std::filesystem::path& p) {
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return "(missing)";
    std::string s;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

}  // namespace veldar::test
