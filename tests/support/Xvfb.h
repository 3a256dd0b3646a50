#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// One Xvfb of 1024 x 600 for the whole test process, started on first use; DISPLAY points at it.
// It ends with the process that started it, even when that one crashes or is killed (not with a
// forked death-test child), and holds none of its streams: whoever reads the test's output is not
// kept waiting for the server.
//
// Mesa unloads its display driver at eglTerminate, and the leak checker of the sanitizer build
// then finds the driver's own allocations unreachable; the driver is kept loaded for the process.
class Xvfb {
public:
    static bool ensure() {
        static Xvfb server;
        return server.mPid > 0;
    }

private:
    Xvfb() {
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        const std::string fd = std::to_string(pipeFds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x600x24", "-nolisten", "tcp",
                              "-noreset", nullptr};
        const pid_t parent = getpid();
        const int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(127);  // the parent is already gone
            close(pipeFds[0]);
            for (int stream : {0, 1, 2}) dup2(quiet, stream);
            execvp("Xvfb", const_cast<char**>(argv));
            _exit(127);
        }
        close(quiet);
        close(pipeFds[1]);
        std::string number;
        char c = 0;
        pollfd ready{pipeFds[0], POLLIN, 0};
        while (pid > 0 && poll(&ready, 1, 20000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        if (pid <= 0 || number.empty()) {
            if (pid > 0) stop(pid);
            return;
        }
        mPid = pid;
        mOwner = parent;
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~Xvfb() {
        if (mPid > 0 && getpid() == mOwner) stop(mPid);
    }
    static void stop(pid_t pid) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    pid_t mPid = -1;
    pid_t mOwner = -1;
};
