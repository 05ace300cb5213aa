#pragma once
// Stepping through the findings in the viewer: one step back or forward, and at either end
// a question whether to go round to the other end.
namespace toc {

struct ViewerStep {
    int target = 0;              // the finding to show
    bool askWrapAround = false;  // go there only after a Yes to WrapQuestion
};

ViewerStep StepPrevious(int current, int count);
ViewerStep StepNext(int current, int count);

// The question asked at an end, UTF-8.
const char* WrapQuestion(bool forward);

// The finding shown after a step, given the answer to the question when one was asked.
int ApplyStep(int current, const ViewerStep& step, bool wrapAnswerYes);

}  // namespace toc
