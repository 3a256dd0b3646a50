#include "Sources/RankingCue.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"
#include "Sources/Tolvo.h"

namespace Framework {

bool RankingCue::sUpdateRankCues = false;

RankingCue::RankingCue(int distance, std::string text, int position, bool highlighted)
    : cueDistance(distance), label(std::move(text)), highlight(highlighted), listPosition(position) {
    x = 200;
    y = 350;
    worldSpace = zoomed = false;
    SystemOut::getInstance()->write(strFormat("->>> New RankingCUE: RANK=%i NAME=%s ", cueDistance, label.c_str()));
    setZOrder(-4);
    if (Tolvo::getInstance()->distance >= static_cast<float>(cueDistance)) alive = false;
}

}  // namespace Framework
