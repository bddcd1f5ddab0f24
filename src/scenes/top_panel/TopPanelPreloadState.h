#pragma once

#include "scenes/top_panel/TopPanelState.h"

/// The top panel as the loading screen's bar. It has no body.
class TopPanelPreloadState : public TopPanelState {
public:
    void setUI(TopPanel* panel) override;
    void hideUI(TopPanel* panel) override;
    void setProgress(TopPanel* panel, int total, int solved) override;
    void setBodyPart(TopPanel* /*panel*/, engine::Node* /*body*/) override {}
    engine::Node* getBodyPart(TopPanel* /*panel*/) override { return nullptr; }
};
