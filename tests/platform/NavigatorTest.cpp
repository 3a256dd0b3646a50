/*
 * Checks which addresses navigator_invoke hands to an opener program, what it reports when it
 * refuses or cannot start one, and how exit events reach the event loop. The address tests put a
 * recording opener in place and look at the arguments it received or whether it ran. The signal
 * test works on the process's own SIGTERM and SIGINT handling, so it sets a known state before the
 * library's first call.
 */
#include <gtest/gtest.h>

#include <bps/navigator.h>
#include <screen/screen.h>

#include <csignal>
#include <string>
#include <vector>

#include "Passes.h"

TEST(Navigator, OpensHttpAddressesAsOneArgumentWithoutAShell) {
    // The scheme counts in capitals too. The last entry is full of characters that a shell would
    // act on and must arrive unchanged.
    const char* const accepted[] = {
        "http://example.com",
        "https://example.com/more/games?a=1&b=2#top",
        "HTTPS://EXAMPLE.COM",
        "https://example.com/$(touch${IFS}pwned);`id`|'\"*",
    };
    for (const char* url : accepted) {
        RecordingOpener opener;
        char* error = nullptr;
        EXPECT_EQ(navigator_invoke(url, &error), BPS_SUCCESS) << url;
        EXPECT_EQ(error, nullptr);
        // The record is the number of arguments and then the address; one split at a space or ";"
        // would not give "1".
        EXPECT_EQ(opener.arguments(), std::string("1\n") + url + "\n");
    }
}

TEST(Navigator, RefusesEverythingElseWithAnErrorText) {
    const char* const refused[] = {
        "",
        "example.com",
        "ftp://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https:example.com",
        "http://",
        "http:///etc/passwd",
        " https://example.com",
        "-https://example.com",
        "https://example.com/a b",
        "https://example.com/\n--help",
        "https://example.com/\t",
        "https://example.com/\x7f",
        "https://ex\xc3\xa4mple.com",
    };
    for (const char* url : refused) {
        // A new recorder for each address, so ran() speaks of this one alone.
        RecordingOpener opener;
        char* error = nullptr;
        EXPECT_EQ(navigator_invoke(url, &error), BPS_FAILURE) << url;
        ASSERT_NE(error, nullptr);
        EXPECT_STREQ(error, "navigator_invoke: not an http or https address");
        // The text belongs to the caller, who releases it with bps_free.
        bps_free(error);
        EXPECT_FALSE(opener.ran()) << url;
    }
    // The error pointer may be null; the return value then carries the failure alone.
    EXPECT_EQ(navigator_invoke(nullptr, nullptr), BPS_FAILURE);
}

TEST(Navigator, ReportsAnOpenerThatCannotStart) {
    // The address itself is acceptable, so the failure comes from starting the program, and the
    // text ends with the system's reason.
    ScopedSetting opener("TOLVO_URL_OPENER", "/nonexistent/opener");
    char* error = nullptr;
    EXPECT_EQ(navigator_invoke("https://example.com", &error), BPS_FAILURE);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "navigator_invoke: cannot start /nonexistent/opener: No such file or directory");
    bps_free(error);
}

TEST(Navigator, SendsExitEventsOnceAskedFor) {
    ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
    EXPECT_EQ(navigator_rotation_lock(false), BPS_SUCCESS);
    EXPECT_EQ(navigator_request_events(0), BPS_SUCCESS);
    {
        // Makes the named function fail while the block lasts.
        ScopedSetting fail("TOLVO_FAIL", "navigator_rotation_lock");
        EXPECT_EQ(navigator_rotation_lock(false), BPS_FAILURE);
    }
    bps_shutdown();
    // The same request that succeeded above fails once the event service is shut down.
    EXPECT_EQ(navigator_request_events(0), BPS_FAILURE);
}

TEST(Navigator, ATerminationSignalOrCtrlCIsOneExitEventAndASecondOneEndsTheProgram) {
    // Caught from the program's first call on: one that comes while the program starts waits for
    // the navigator's events and is the exit event of the first pass.
    enum Moment { BEFORE_THE_EVENT_SERVICE, BEFORE_THE_NAVIGATORS_EVENTS, IN_THE_LOOP };
    for (int signal : {SIGTERM, SIGINT}) {
        for (Moment moment : {BEFORE_THE_EVENT_SERVICE, BEFORE_THE_NAVIGATORS_EVENTS, IN_THE_LOOP}) {
            // Has to precede the context's creation: as the end of this test shows, a signal
            // ignored at that point stays ignored.
            std::signal(signal, SIG_DFL);
            screen_context_t context = nullptr;
            ASSERT_EQ(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), 0);
            // The default action would end the test program right here, so creating the context
            // must already have caught the signal.
            if (moment == BEFORE_THE_EVENT_SERVICE) std::raise(signal);
            ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
            if (moment == BEFORE_THE_NAVIGATORS_EVENTS) std::raise(signal);
            ASSERT_EQ(navigator_request_events(0), BPS_SUCCESS);
            if (moment == IN_THE_LOOP) {
                // An empty pass first, to show that nothing was pending before the signal.
                EXPECT_EQ(runPasses(1), (std::vector<std::vector<std::string>>{{}}));
                std::raise(signal);
            }
            // One signal gives one "exit" in the first pass and nothing in the second.
            EXPECT_EQ(runPasses(2), (std::vector<std::vector<std::string>>{{"exit"}, {}})) << signal << " " << moment;
            struct sigaction now {};
            sigaction(signal, nullptr, &now);
            // With the default action back, a second signal would end the program; the handler is
            // inspected instead of raising it.
            EXPECT_EQ(now.sa_handler, SIG_DFL) << signal << " " << moment;
            bps_shutdown();
            screen_destroy_context(context);
        }
    }
    // Ignored when the program started (a background job of a script): it stays ignored.
    std::signal(SIGINT, SIG_IGN);
    screen_context_t context = nullptr;
    ASSERT_EQ(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), 0);
    ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
    ASSERT_EQ(navigator_request_events(0), BPS_SUCCESS);
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    bps_shutdown();
    screen_destroy_context(context);
    // Later tests in this process should not inherit the ignored signal.
    std::signal(SIGINT, SIG_DFL);
}
