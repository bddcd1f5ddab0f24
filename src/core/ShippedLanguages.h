// The languages that the game is written in: the one list that the game, its command line and its tools read.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// A language as the game ships it. The word database is made from these rows, under the same ids.
struct ShippedLanguage {
    int id;
    std::string_view code;
    /// The loading screen's logo, shown before the database is made. A language may share another's.
    std::string_view logo;
    /// The capitals that the language's words may use.
    std::string_view alphabet;
    /// The letters with an accent that the language's readers take for the plain letter, and those plain letters, in
    /// the same order. A word kept off the boards is kept off in either spelling.
    std::u32string_view accented = {};
    std::u32string_view plain = {};
};

/// The first is the language of a device whose language the game is not written in.
inline constexpr auto kShippedLanguages = std::to_array<ShippedLanguage>({
    // No accents.
    {1, "en", "logo_en.png", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    // The circumflex only lengthens a vowel and is mostly left out. Î is the dotted İ with it, never the dotless I.
    // Ç, Ğ, I and İ, Ö, Ş and Ü are letters of their own.
    {2, "tr", "logo_tr.png", "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZÂÎÛ", U"ÂÎÛ", U"AİU"},
    // The accents and the tilde are often left out in writing, and so is the cedilla: ANUS reads as ÂNUS.
    {3, "pt", "logo_pt.png", "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÃÇÉÊÍÓÔÕÚ", U"ÁÀÂÃÇÉÊÍÓÔÕÚ", U"AAAACEEIOOOU"},
    // No accent that is not a letter of its own: Ä, Ö and Ü read as no A, O or U.
    {4, "de", "logo_en.png", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"},
    // Capitals are often set without their accents, and a reader takes ETRON for ÉTRON. Ç is the same C.
    {5, "fr", "logo_fr.png", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÉÈÊËÎÏÔÙÛÜ", U"ÀÂÇÉÈÊËÎÏÔÙÛÜ", U"AACEEEEIIOUUU"},
    // The accents mark stress, and Ü only how GU is said; a reader takes CAGON for CAGÓN. Ñ is a letter of its own.
    {6, "es", "logo_es.png", "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚÜ", U"ÁÉÍÓÚÜ", U"AEIOUU"},
    // The accents mark stress and the quality of a vowel: PIPI reads as PIPÌ.
    {7, "it", "logo_it.png", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÒÙ", U"ÀÈÉÌÒÙ", U"AEEIOU"},
    // Ё is mostly written without its dots. Й is a letter of its own.
    {8, "ru", "logo_ru.png", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", U"Ё", U"Е"},
});

/// The codes of `kShippedLanguages`, in its order.
inline constexpr auto kShippedCodes = [] {
    std::array<std::string_view, kShippedLanguages.size()> codes{};
    std::ranges::transform(kShippedLanguages, codes.begin(), &ShippedLanguage::code);
    return codes;
}();

/// Null for a code that the game is not written in.
constexpr const ShippedLanguage* findShippedLanguage(std::string_view code) {
    const auto* found = std::ranges::find(kShippedLanguages, code, &ShippedLanguage::code);
    return found != kShippedLanguages.end() ? found : nullptr;
}
