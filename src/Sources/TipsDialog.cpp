#include "Sources/TipsDialog.h"

namespace Framework {

TipsDialog* TipsDialog::getInstance() {
    static TipsDialog* spInstance = new TipsDialog();
    return spInstance;
}

void TipsDialog::update() {}

void TipsDialog::render(RenderManager&) {}

void TipsDialog::onTouchBegin(bool, int, _TPoint<float>) {}

void TipsDialog::onTouchMove(bool, int, _TPoint<float>) {}

void TipsDialog::onTouchEnd(bool, int, _TPoint<float>) {}

}  // namespace Framework
