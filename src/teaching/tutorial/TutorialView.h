#pragma once

/// The base of the first-run tutorials.
class TutorialView {
public:
    /// The tutorial was completed or skipped.
    static bool wasTutorialViewed();
};
