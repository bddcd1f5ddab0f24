#pragma once

#include <string>
#include <string_view>

/// The characters that the game can show, as its database script holds them: the fonts must draw every one, or a
/// text or a board would show blanks.
struct ShownCharacters {
    /// Of every text, word and board of all the languages, each once and in order.
    std::u32string all;
    /// Of the levels' boards, which the level cards draw in the bitmap fonts.
    std::u32string boards;

    /// Of the text of a database script. The boards are the texts of `sub_category`'s `grid_text` in its inserts.
    static ShownCharacters of(std::string_view script);
};
