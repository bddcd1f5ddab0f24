#pragma once

#include "core/Text.h"

#include <map>
#include <string>
#include <vector>

/// The interface texts and the praise of the selected language.
class Language {
public:
    static inline std::map<int, std::string> map;
    static inline std::vector<std::string> feedbackList;
    /// The place of the praise that was handed out last.
    static inline int feedbackIndex = 0;

    /// Selects the stored language, else the device's, else the first, and loads its texts.
    static void checkLanguage();
    /// Only reloads the texts of `ConfigManager::locale`.
    static void init();

    /// By a number of `Text`. Empty for a number that has no text.
    static const std::string& getLabel(int id) { return map[id]; }
    /// The next praise; they go round in a shuffled order.
    static std::string getFeedbackText();
};
