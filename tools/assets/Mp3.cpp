#include "assets/Mp3.h"

#include "engine/system/Owned.h"

#include <lame/lame.h>

#include <stdexcept>

namespace assets {
namespace {

constexpr int kKilobitsPerSecond = 96;

int check(int result) {
    if (result < 0)
        throw std::runtime_error("LAME error " + std::to_string(result));
    return result;
}

} // namespace

std::string encodeMp3(const Samples& sound) {
    const engine::Owned<lame_global_flags, lame_close> owner(lame_init());
    lame_global_flags* lame = owner.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobitsPerSecond);
    lame_set_quality(lame, 5);
    check(lame_init_params(lame));

    const auto count = static_cast<int>(sound.size());
    const int capacity = count * 5 / 4 + 2 * 7200; // LAME's worst case for encoding and for flushing.
    std::vector<unsigned char> mp3(capacity);
    int size = check(lame_encode_buffer_ieee_float(lame, sound.data(), sound.data(), count, mp3.data(), capacity));
    size += check(lame_encode_flush(lame, mp3.data() + size, capacity - size));
    // The first frame was left blank for this tag. With it, decoders skip the encoder's lead-in and play at once.
    lame_get_lametag_frame(lame, mp3.data(), size);
    return {mp3.begin(), mp3.begin() + size};
}

} // namespace assets
