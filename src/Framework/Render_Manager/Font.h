#pragma once

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// A bitmap font: a glyph table and the image it cuts its glyphs from.
class Font : public Resource {
public:
    Font() : Resource("FONT") {}
    bool reset() override { return true; }
    bool load() override { return true; }
    void unload() override {}
};

}  // namespace Framework
