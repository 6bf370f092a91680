// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// fork, optionally drop to nobody, run the body, hand its answer back through a pipe.
#include "tests/support/child_process.h"

#include <exception>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef VENDRIMO_COVERAGE
// The coverage build (scripts/coverage): the child writes its own counters, since _exit skips
// the writer that runs at exit.
extern "C" void __gcov_reset(void);
extern "C" void __gcov_dump(void);
#endif

const char* const kNobodyNeedsRoot = "needs root, to become the user nobody, whom the file permissions under test bind";

bool CanRunAsNobody() { return ::geteuid() == 0; }

std::string RunInChild(ChildUser user, const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
#ifdef VENDRIMO_COVERAGE
        __gcov_reset(); // what ran before the fork is the parent's to write
#endif
        ::close(pipeEnds[0]);
        std::string answer;
        if (user == ChildUser::Nobody && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            answer = "could not become nobody";
        } else {
            try {
                answer = body();
            } catch (const std::exception& error) {
                answer = std::string("uncaught: ") + error.what();
            }
        }
        (void)!::write(pipeEnds[1], answer.data(), answer.size());
#ifdef VENDRIMO_COVERAGE
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max; // a body may have used up the open files
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::umask(0); // counter files that any later child may add to, whoever it runs as
        __gcov_dump();
#endif
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "child died";
    return answer;
}
