#pragma once

// Helpers for GUI tests: an item that writes every call it receives into a journal, and a parent
// that keeps every message its children report.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/State_Manager/AppState.h"

using Journal = std::vector<std::string>;

class RecordingItem : public Framework::GuiItem {
public:
    RecordingItem(std::string name, Journal* journal, Framework::Rect r = Framework::Rect())
        : GuiItem("RECORDING"), mName(std::move(name)), mJournal(journal) {
        rect = r;
    }
    ~RecordingItem() override { log("delete"); }

    void onTouchBegin(Framework::_TPoint<float>) override { log("begin"); }
    void onTouchMove(Framework::_TPoint<float>) override { log("move"); }
    void onTouchEnd(Framework::_TPoint<float>) override { log("end"); }
    void onTouchCancelled(Framework::_TPoint<float>) override { log("cancel"); }
    void update() override { log("update"); }
    void render(Framework::RenderManager&) override { log("render"); }
    int onGetMessage(Framework::GuiItem* sender, int msg, int, void*) override {
        log("message " + std::to_string(msg) + (sender ? " from a child" : ""));
        return 1;
    }

private:
    void log(const std::string& what) { mJournal->push_back(mName + " " + what); }
    std::string mName;
    Journal* mJournal;
};

inline const Framework::_TPoint<float> INSIDE(10, 10), OUTSIDE(200, 200);

// One message as its receiver saw it.
struct GuiMessageSeen {
    Framework::GuiItem* sender;
    int msg, param;
    void* data;
    bool operator==(const GuiMessageSeen& o) const {
        return sender == o.sender && msg == o.msg && param == o.param && data == o.data;
    }
};

inline std::ostream& operator<<(std::ostream& out, const GuiMessageSeen& m) {
    return out << "{sender " << m.sender << ", msg 0x" << std::hex << m.msg << std::dec << ", param " << m.param
               << ", data " << m.data << "}";
}

// A root container that keeps every message and, on request, reads a float value message's data.
class MessageLog : public Framework::GuiManager {
public:
    ~MessageLog() override { deleteAllChildItems(); }
    int onGetMessage(Framework::GuiItem* sender, int msg, int param, void* data) override {
        seen.push_back({sender, msg, param, data});
        if (msg == Framework::GUI_MSG_VALUE_CHANGED || msg == Framework::GUI_MSG_VALUE_CHANGING)
            values.push_back(*static_cast<float*>(data));
        if (onMessage) onMessage();
        return 1;
    }
    // Adds the item sized 50 x 50 at the origin, around INSIDE and away from OUTSIDE.
    template <typename T>
    T* addAtOrigin(T* item) {
        item->setSize(50, 50);
        addChildItem(item);
        return item;
    }
    // A touch that begins at one point and ends at another.
    void tap(Framework::_TPoint<float> begin, Framework::_TPoint<float> end) {
        translateTouch(Framework::TOUCH_BEGAN, 0, begin);
        translateTouch(Framework::TOUCH_ENDED, 0, end);
    }
    void tap(Framework::_TPoint<float> at) { tap(at, at); }
    std::vector<int> messages() const {
        std::vector<int> kinds;
        for (const GuiMessageSeen& m : seen) kinds.push_back(m.msg);
        return kinds;
    }

    std::vector<GuiMessageSeen> seen;
    std::vector<float> values;  // the values of value messages, read during the call
    std::function<void()> onMessage;  // runs inside each call, after it is kept
};
