/*
 * Pure functions for stepping through the viewer. Within the range a step moves by one without
 * asking. At either end the target is the opposite end, and askWrapAround is set. ApplyStep keeps
 * the current index unless the answer was yes.
 */
#include "tocscan/viewer_stepping.h"

namespace toc {

ViewerStep StepPrevious(int current, int count) {
    if (current > 0)
        return {current - 1, false};
    // This also covers a single finding: from 0, either step targets 0 and still asks.
    return {count - 1, true};
}

ViewerStep StepNext(int current, int count) {
    if (current < count - 1)
        return {current + 1, false};
    return {0, true};
}

const char* WrapQuestion(bool forward) {
    return forward ? "Вы достигли последнего пункта оглавления. Перейти к первому?"
                   : "Вы достигли первого пункта оглавления. Перейти к последнему?";
}

// A step that needs no question returns its target whatever the answer.
int ApplyStep(int current, const ViewerStep& step, bool wrapAnswerYes) {
    if (step.askWrapAround && !wrapAnswerYes)
        return current;
    return step.target;
}

}  // namespace toc
