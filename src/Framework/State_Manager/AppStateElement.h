#pragma once

namespace Framework {

class AppState;

// One entry of the state registry.
struct AppStateElement {
    int id = 0;
    AppState* state = nullptr;
};

}  // namespace Framework
