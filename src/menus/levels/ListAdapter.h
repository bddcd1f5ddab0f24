#pragma once

class ListItem;

/// Makes and fills the rows of a `CustomListView`.
class ListAdapter {
public:
    static constexpr unsigned kNoRow = ~0u;

    virtual ~ListAdapter() = default;

    /// Makes a view for the row when `view` is null, and otherwise fills that same view anew.
    virtual void getView(unsigned row, ListItem*& view) = 0;
    virtual unsigned getCount() = 0;
    /// Whether the row can be chosen.
    virtual bool isEnabled(unsigned row) = 0;
    /// The row that pulses when its view is filled, or `kNoRow`.
    virtual void setInitialScrollIndex(unsigned row) { initialScrollIndex = row; }

    /// Lets the row's content pulse for ever.
    void growAndShrinkListItem(ListItem* item) const;

protected:
    /// Starts or stops the pulse of a view that has just been filled with that row.
    void updatePulse(ListItem* item, unsigned row) const;

private:
    unsigned initialScrollIndex = 0;
};
