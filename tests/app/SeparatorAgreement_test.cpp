// SPDX-License-Identifier: MIT
// The command-line tool reads the decimal separator from the POSIX locale
// without Qt; the window reads Qt's. In every locale they must agree, or the
// tool would print what the window does not show. Each row starts the probe
// with an environment of its own: only the variables named, nothing inherited.
#include <gtest/gtest.h>

#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Row {
    std::vector<std::string> environment;
    char separator;
};

// The probe's two characters, Qt's then the tool's.
std::string Probe(std::vector<std::string> environment) {
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = SEPARATOR_PROBE;
    char* argv[] = {path.data(), nullptr};
    int ends[2];
    if (::pipe(ends) != 0) return "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    if (failed != 0) return "cannot start the probe";
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the probe failed";
    return out;
}

TEST(SeparatorAgreement, TheToolReadsTheLocaleAsQtDoes) {
    const Row rows[] = {
        {{}, '.'},
        {{"LC_ALL=C"}, '.'},
        {{"LC_ALL=POSIX"}, '.'},
        {{"LC_ALL=C.UTF-8"}, '.'},
        {{"LC_ALL=en_US.UTF-8"}, '.'},
        {{"LC_ALL=de_DE.UTF-8"}, ','},
        {{"LC_ALL=fr_FR.UTF-8"}, ','},
        {{"LC_ALL=ru_RU.UTF-8"}, ','},
        {{"LC_ALL=zh_CN.UTF-8"}, '.'},
        {{"LC_ALL=pt_BR.UTF-8"}, ','},
        {{"LC_ALL=de_DE"}, ','},
        {{"LC_ALL=xx_YY.UTF-8"}, '.'},
        {{"LC_ALL="}, '.'},
        {{"LANG=de_DE.UTF-8"}, ','},
        {{"LC_NUMERIC=de_DE.UTF-8"}, ','},
        // LC_ALL over LC_NUMERIC over LANG; an empty one counts as unset.
        {{"LC_ALL=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LANG=de_DE.UTF-8"}, '.'},
        {{"LC_ALL=de_DE.UTF-8", "LC_NUMERIC=en_US.UTF-8", "LANG=en_US.UTF-8"}, ','},
        {{"LC_NUMERIC=en_US.UTF-8", "LANG=de_DE.UTF-8"}, '.'},
        {{"LC_NUMERIC=de_DE.UTF-8", "LANG=en_US.UTF-8"}, ','},
        {{"LC_ALL=", "LC_NUMERIC=de_DE.UTF-8", "LANG=en_US.UTF-8"}, ','},
        {{"LC_ALL=", "LC_NUMERIC=", "LANG=fr_FR.UTF-8"}, ','},
        // Another category says nothing of numbers.
        {{"LC_MONETARY=de_DE.UTF-8", "LC_TIME=de_DE.UTF-8"}, '.'},
    };
    for (const Row& row : rows) {
        std::string shown;
        for (const auto& e : row.environment) shown += e + " ";
        SCOPED_TRACE(shown);
        const std::string out = Probe(row.environment);
        ASSERT_EQ(out.size(), 3u) << out;
        EXPECT_EQ(out[1], out[0]) << "the tool's separator, then Qt's";
        EXPECT_EQ(out[0], row.separator) << "Qt's separator";
    }
}

} // namespace
