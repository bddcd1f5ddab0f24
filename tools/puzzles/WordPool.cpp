/*
 * Keeps one queue of words for each word length and moves words between the queues and the list of
 * those used in the current pack. markUsed() takes a word out, and startPack() puts it back unless
 * it has reached kMostUses.
 */
#include "puzzles/WordPool.h"

#include <algorithm>

namespace puzzles {

WordPool::WordPool(const WordList& list, Random& random) : words(list.words()), random(random), uses(words.size()) {
    for (const Word& word : words)
        queues[word.length()].push_back(&word);
    for (auto& queue : queues)
        random.shuffle(queue);
}

void WordPool::startPack() {
    // Shuffled, or words that have shared a level would meet again and again.
    random.shuffle(usedInPack);
    for (const Word* word : usedInPack)
        if (usesOf(word) < kMostUses)
            queues[word->length()].push_back(word);
    // The sort is stable, so among equally used words those that were left waiting stay ahead of
    // those just returned.
    usedInPack.clear();
    for (auto& queue : queues)
        std::ranges::stable_sort(queue, {}, [this](const Word* word) { return usesOf(word); });
}

void WordPool::markUsed(const Word& word) {
    // The index comes from the address, so `word` must be an element of the list itself and not a
    // copy.
    ++uses[&word - words.data()];
    std::erase(queues[word.length()], &word);
    usedInPack.push_back(&word);
}

int WordPool::demand(int length) const {
    // Each use halves a word's weight: an unused one counts 256, one used seven times 2.
    int total = 0;
    for (const Word* word : queues[length])
        total += 1 << (kMostUses - usesOf(word));
    return total;
}

} // namespace puzzles
