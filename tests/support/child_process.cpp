// fork, optionally drop to nobody, run the body, hand its answer back through a pipe.
#include "tests/support/child_process.h"

#include <exception>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a forked child and returns its string through a pipe. An exception derived from
// std::exception comes back as text; a child ended by a signal gives "child died", whatever it had
// written.
std::string RunInChild(ChildUser user, const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        ::close(pipeEnds[0]);
        std::string answer;
        // The user goes last: once root is given up, the groups can no longer be changed.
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
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    // Waits only after the pipe is drained, since a child with more to say than the pipe holds
    // would block.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "child died";
    return answer;
}
