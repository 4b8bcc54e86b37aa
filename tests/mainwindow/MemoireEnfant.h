#pragma once
// Runs a reading in a child process, so that the memory it takes can be measured (its peak of
// resident memory, from getrusage) and bounded (a limit of its address space) without touching
// the test program, and so that a reading that ends its process (std::terminate on an uncaught
// std::bad_alloc) fails the test instead of ending it.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <string>

struct IssueEnfant {
    bool finNormale = false;  // the child returned from the reading and exited by itself
    long picOctets = 0;       // how much its peak of resident memory grew during the reading
    std::string message;      // what the reading returned
};

// The address space the process uses now, in bytes.
inline std::size_t EspaceAdressesUtilisé()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// `lecture` in a child process; with `marge` not 0, its address space may grow by that many
// bytes at most (allocations past it fail as on a machine out of memory).
inline IssueEnfant DansUnEnfant(std::size_t marge, const std::function<std::string()>& lecture)
{
    int tube[2];
    if (::pipe(tube) != 0) return {};
    const pid_t enfant = ::fork();
    if (enfant < 0) return {};
    if (enfant == 0) {
        ::close(tube[0]);
        if (marge > 0) {
            rlimit limite{};
            limite.rlim_cur = limite.rlim_max = EspaceAdressesUtilisé() + marge;
            ::setrlimit(RLIMIT_AS, &limite);
        }
        // What the test program freed before goes back to the system, so that the reading's own
        // memory is not taken from it unseen; then the peak starts again from what is left (the
        // child inherits the test program's own peak).
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        rusage avant{};
        ::getrusage(RUSAGE_SELF, &avant);
        // Whatever escapes the reading ends the child at once: the test program's own handlers
        // must not go on running tests in it.
        std::string message;
        try {
            message = lecture();
        } catch (...) {
            ::_exit(3);
        }
        rusage après{};
        ::getrusage(RUSAGE_SELF, &après);
        const std::string sortie = std::to_string((après.ru_maxrss - avant.ru_maxrss) * 1024) + "\n" + message;
        std::size_t écrit = 0;
        while (écrit < sortie.size()) {
            const ssize_t n = ::write(tube[1], sortie.data() + écrit, sortie.size() - écrit);
            if (n <= 0) break;
            écrit += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    std::string lu;
    char tampon[4096];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) != 0;) {
        if (n < 0) break;
        lu.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(tube[0]);
    int état = 0;
    ::waitpid(enfant, &état, 0);
    IssueEnfant issue;
    const std::size_t saut = lu.find('\n');
    issue.finNormale = WIFEXITED(état) && WEXITSTATUS(état) == 0 && saut != std::string::npos;
    if (issue.finNormale) {
        issue.picOctets = std::stol(lu.substr(0, saut));
        issue.message = lu.substr(saut + 1);
    }
    return issue;
}
