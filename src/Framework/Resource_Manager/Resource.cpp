/*
 * Ends the use of a resource: requests counted up by ResourceManager are counted down here, and
 * the subclass's unload runs at zero.
 */
#include "Framework/Resource_Manager/Resource.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"

namespace Framework {

Resource::Resource(char const* type) : mType(type) {}

void Resource::release() {
    // Stops at zero: starting from 2, three calls leave 1, 0 and 0, and the last two both unload.
    if (mRefCount > 0) --mRefCount;
    if (mRefCount != 0) {
        SystemOut::getInstance()->write(
            strFormat("Releasing resource \"%s\" ... %i references left", mName.c_str(), mRefCount));
        return;
    }
    SystemOut::getInstance()->write(strFormat("Unloading resource \"%s\" ", mName.c_str()));
    unload();
    // Lets the next request load it again.
    mLoaded = false;
}

void Resource::forceUnload() {
    SystemOut::getInstance()->write(strFormat("Forcing unload resource \"%s\" ", mName.c_str()));
    mRefCount = 0;
    unload();
    mLoaded = false;
}

}  // namespace Framework
