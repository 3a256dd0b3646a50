#pragma once

#include <string>

namespace Framework {

// An asset obtained by type key and name from the resource registry; loaded on its first request and
// shared by every later one.
class Resource {
public:
    explicit Resource(char const* type);
    virtual ~Resource() = default;
    // Prepares a load; true to go on.
    virtual bool reset() = 0;
    // Reads the asset; true on success.
    virtual bool load() = 0;
    // Frees what load made.
    virtual void unload() = 0;

    // Drops one request; the last one unloads. The resource stays registered either way.
    void release();
    void forceUnload();

    std::string mName = "NOT defined.";
    std::string mType;
    int mId = 0;
    int mRefCount = 0;
    bool mLoaded = false;
};

}  // namespace Framework
