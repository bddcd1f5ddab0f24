#pragma once

class Grid;

/// A screen with a letter board, as the word boxes see it.
class BoardOwner {
public:
    /// Null while there is none.
    virtual Grid* board() = 0;

protected:
    ~BoardOwner() = default;
};
