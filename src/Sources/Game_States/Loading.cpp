#include "Sources/Game_States/Loading.h"

#include "Sources/Game_States/Loader.h"

namespace Framework {

Loading::Loading() : mLoader(std::make_unique<Loader>()) {}

Loading::~Loading() = default;

void Loading::setNextState(int state) {
    mNextState = state;
    mFastMode = true;
}

}  // namespace Framework
