/*
 * Stands in for a person at the panel's prompts. Each call is recorded, and questions are answered
 * from queues that the test fills beforehand. AskYesNo takes the next queued answer and answers No
 * once that queue is empty. ChooseImportFile takes the next queued choice, and both an empty
 * optional and an empty queue mean Cancel. Errors, questions, beeps and file prompts are kept so
 * the test can check them afterwards.
 */
#pragma once
// Answers the panel's questions from a script and keeps every message, instead of a person.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tocpanel/panel_prompter.h"

namespace toc::testing {

class ScriptedPrompter final : public PanelPrompter {
public:
    void ShowError(const std::string& text, MessageIcon icon) override {
        errors.emplace_back(text, icon);
    }
    bool AskYesNo(const QString& text, std::optional<MessageIcon> icon) override {
        questions.emplace_back(text, icon);
        const bool answer = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void Beep() override { ++beeps; }
    std::optional<ImportFileChoice> ChooseImportFile() override {
        ++fileQuestions;
        std::optional<ImportFileChoice> choice;
        if (!files.empty()) {
            choice = files.front();
            files.pop_front();
        }
        return choice;
    }

    std::deque<bool> answers;                           // Yes / No, in order
    std::deque<std::optional<ImportFileChoice>> files;  // nothing = Cancel
    std::vector<std::pair<std::string, MessageIcon>> errors;
    std::vector<std::pair<QString, std::optional<MessageIcon>>> questions;
    int beeps = 0;
    int fileQuestions = 0;
};

}  // namespace toc::testing
