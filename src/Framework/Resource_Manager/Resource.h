#pragma once

namespace Framework {

// An asset obtained by type and name from the resource registry.
class Resource {
public:
    virtual ~Resource() = default;
};

}  // namespace Framework
