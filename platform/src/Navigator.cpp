#include <bps/navigator.h>

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Standin.h"

extern char** environ;

namespace {

bool sRequested = false;
bool sRotationLocked = false;
// Set by SIGTERM or SIGINT, caught from the program's first call on; the first loop pass after the
// navigator's events were asked for turns it into the navigator's exit event.
volatile std::sig_atomic_t sSignalled = 0;
// Openers started and not yet reaped.
std::vector<pid_t> sChildren;

// Only http and https addresses with a host, of printable ASCII without blanks: nothing that a
// browser could take as an option, a local file or a second argument.
bool acceptable(const char* uri) {
    static const char* const kSchemes[] = {"http://", "https://"};
    size_t length = std::strlen(uri);
    for (const char* scheme : kSchemes) {
        size_t n = std::strlen(scheme);
        if (length > n && strncasecmp(uri, scheme, n) == 0) {
            for (const char* c = uri; *c; ++c)
                if (*c <= ' ' || *c >= 0x7f) return false;
            return uri[n] != '/';
        }
    }
    return false;
}

int fail(char** err, const std::string& text) {
    if (err) *err = strdup(text.c_str());
    return BPS_FAILURE;
}

void onSignal(int) { sSignalled = 1; }

void reap() {
    for (size_t i = 0; i < sChildren.size();) {
        if (waitpid(sChildren[i], nullptr, WNOHANG) != 0) {
            sChildren.erase(sChildren.begin() + long(i));
        } else {
            ++i;
        }
    }
}

}  // namespace

namespace standin {

// A desktop session ending (SIGTERM) and Ctrl+C in a terminal (SIGINT) ask the program to exit the
// way the tablet's navigator does, so that the progress is saved. A second one ends it at once, as
// usual; a signal ignored when the program started (a background job of a script) stays ignored.
void navigatorCatchSignals() {
    sSignalled = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        struct sigaction wanted {};
        wanted.sa_handler = onSignal;
        sigemptyset(&wanted.sa_mask);
        wanted.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &wanted, nullptr);
    }
}

void navigatorReset() {
    sRequested = false;
    sRotationLocked = false;
}

void navigatorBeginPass() {
    reap();
    if (sSignalled && sRequested) {
        sSignalled = 0;
        navigatorPushExit();
    }
}

void navigatorPushExit() {
    if (!sRequested) return;
    bps_event event{};
    event.domain = DOMAIN_NAVIGATOR;
    event.code = NAVIGATOR_EXIT;
    pushEvent(event);
}

}  // namespace standin

int navigator_request_events(int flags) {
    if (flags != 0 || !standin::eventServiceRunning() || standin::failing("navigator_request_events"))
        return BPS_FAILURE;
    sRequested = true;
    return BPS_SUCCESS;
}

int navigator_get_domain() { return standin::DOMAIN_NAVIGATOR; }

int navigator_rotation_lock(bool locked) {
    if (standin::failing("navigator_rotation_lock")) return BPS_FAILURE;
    sRotationLocked = locked;
    return BPS_SUCCESS;
}

int navigator_invoke(const char* uri, char** err) {
    if (standin::failing("navigator_invoke")) return BPS_FAILURE;  // as a platform failing with no reason
    if (!uri || !acceptable(uri)) return fail(err, "navigator_invoke: not an http or https address");
    reap();
    // The address is one argument of the opener, which is started directly: no shell sees it.
    const char* opener = standin::setting("TOLVO_URL_OPENER");
    if (!opener) opener = "xdg-open";
    char* argv[] = {const_cast<char*>(opener), const_cast<char*>(uri), nullptr};
    pid_t child = 0;
    int rc = posix_spawnp(&child, opener, nullptr, nullptr, argv, environ);
    if (rc != 0) return fail(err, std::string("navigator_invoke: cannot start ") + opener + ": " + std::strerror(rc));
    sChildren.push_back(child);
    return BPS_SUCCESS;
}
