#pragma once
// Editor dialogs for tests: open-file dialogs answered from a script, titled
// message boxes recorded, warnings and page and schedule conflicts answered
// from a script.

#include "lumo/core/editor_dialogs.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class ScriptedDialogs : public EditorDialogs {
public:
    std::string openFileName(const OpenFileRequest& request) override
    {
        requests.push_back(request);
        if (fileAnswers.empty()) return "";
        std::string answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }

    void titledMessageBox(const std::string& text, const std::string& title) override
    {
        boxes.emplace_back(text, title);
    }

    bool okCancelWarning(const std::string& text, const std::string& title) override
    {
        warnings.emplace_back(text, title);
        if (warningAnswers.empty()) return false;
        bool answer = warningAnswers.front();
        warningAnswers.pop_front();
        return answer;
    }

    ConflictAnswer pageConflict(int page, const std::string& path) override
    {
        conflicts.emplace_back(page, path);
        if (conflictAnswers.empty()) return ConflictAnswer::cancel;
        ConflictAnswer answer = conflictAnswers.front();
        conflictAnswers.pop_front();
        return answer;
    }

    ConflictAnswer scheduleConflict(const std::string& path) override
    {
        scheduleConflicts.push_back(path);
        if (conflictAnswers.empty()) return ConflictAnswer::cancel;
        ConflictAnswer answer = conflictAnswers.front();
        conflictAnswers.pop_front();
        return answer;
    }

    std::deque<std::string> fileAnswers;  // "" cancels the dialog
    std::deque<bool> warningAnswers;      // true: OK, false (or none left): Cancel
    std::deque<ConflictAnswer> conflictAnswers;  // none left: cancel
    std::vector<OpenFileRequest> requests;
    std::vector<std::pair<std::string, std::string>> boxes;     // text, title
    std::vector<std::pair<std::string, std::string>> warnings;  // text, title
    std::vector<std::pair<int, std::string>> conflicts;         // page, path
    std::vector<std::string> scheduleConflicts;                 // path
};
