#pragma once

class TopPanel;

namespace engine {
class Node;
}

/// Decides what a top panel shows and how it shows progress. The widgets that it makes belong to the panel.
class TopPanelState {
public:
    virtual ~TopPanelState() = default;

    virtual void setUI(TopPanel* panel) = 0;
    /// Hides what shows progress.
    virtual void hideUI(TopPanel* panel) = 0;
    virtual void setProgress(TopPanel* panel, int total, int solved) = 0;
    virtual void setBodyPart(TopPanel* panel, engine::Node* body) = 0;
    virtual engine::Node* getBodyPart(TopPanel* panel) = 0;

protected:
    /// From 0 to 1; 0 when there is nothing to solve.
    static float share(int total, int solved) {
        return total > 0 ? static_cast<float>(solved) / static_cast<float>(total) : 0;
    }
};
