#pragma once
// The choice offered when the data files cannot be saved as the main window closes.
#include <string>

enum class FailedSaveChoice
{
    Retry,
    QuitWithoutSaving,
    Cancel
};

// Shows why the save failed and what quitting without saving loses; Cancel keeps the window open.
FailedSaveChoice AskAfterFailedSave(const std::string& message);
