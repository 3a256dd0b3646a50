/*
 * Turns the event queue into lines of text, so that tests can compare whole passes with plain
 * string lists. runPass() takes events until the queue is empty and translates each by its domain;
 * runPasses() keeps several passes apart. The event service must be initialised, and events
 * requested, before anything can show up.
 */
#pragma once

#include <bps/event.h>
#include <bps/mmrenderer.h>
#include <bps/navigator.h>
#include <bps/screen.h>
#include <bps/sensor.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/TestFiles.h"

// Runs loop passes of the event service the way the program does and writes down what each
// delivers, one short line an event: "down 10 20", "up ...", "move ...", "exit", "accel x y z",
// "state 3".
inline std::vector<std::string> runPass() {
    std::vector<std::string> seen;
    for (;;) {
        bps_event_t* event = nullptr;
        // A timeout of 0 returns at once, so a pass never waits for events that are still to come.
        if (bps_get_event(&event, 0) != BPS_SUCCESS) {
            // Ends the pass with a visible entry; going on could loop forever on a service that
            // keeps failing.
            seen.push_back("failed");
            return seen;
        }
        if (!event) return seen;
        const int domain = bps_event_get_domain(event);
        // The domains are returned by functions at run time, hence a chain of ifs and not a
        // switch. An event of any other domain leaves no line.
        if (domain == screen_get_domain()) {
            int type = 0, position[2] = {0, 0};
            screen_get_event_property_iv(screen_event_get_event(event), SCREEN_PROPERTY_TYPE, &type);
            screen_get_event_property_iv(screen_event_get_event(event), SCREEN_PROPERTY_SOURCE_POSITION, position);
            // Every screen event that is neither down nor up is written as a move.
            const char* name = type == SCREEN_EVENT_TOUCH_DOWN ? "down" : type == SCREEN_EVENT_TOUCH_UP ? "up" : "move";
            seen.push_back(std::string(name) + " " + std::to_string(position[0]) + " " + std::to_string(position[1]));
        } else if (domain == sensor_get_domain()) {
            float x = 0, y = 0, z = 0;
            sensor_event_get_xyz(event, &x, &y, &z);
            char text[64];
            // %g drops trailing zeros and rounds to six digits, so a device lying flat reads
            // "accel 0 0 9.8".
            snprintf(text, sizeof text, "accel %g %g %g", x, y, z);
            seen.push_back(text);
        } else if (domain == navigator_get_domain()) {
            seen.push_back(bps_event_get_code(event) == NAVIGATOR_EXIT ? "exit" : "navigator");
        } else if (domain == mmrenderer_get_domain()) {
            seen.push_back("state " + std::to_string(mmrenderer_event_get_state(event)));
        }
    }
}

// Keeps empty passes as empty lists: one exit followed by silence gives {{"exit"}, {}} for a count
// of 2.
inline std::vector<std::vector<std::string>> runPasses(int count) {
    std::vector<std::vector<std::string>> passes;
    for (int i = 0; i < count; ++i) passes.push_back(runPass());
    return passes;
}
