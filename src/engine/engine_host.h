#pragma once
#include <string>

namespace toc {

// What the engine needs of the program around it: a pump between passes, so that a window
// stays alive, and the one message it ever shows (the new-form refusal). Texts are UTF-8.
class EngineHost {
public:
    virtual ~EngineHost() = default;
    virtual void Pump() {}
    virtual void ShowError(const std::string& /*text*/) {}
};

}  // namespace toc
