#pragma once

#include "core/Records.h"
#include "engine/Color.h"

/// The theme's colours, the selected language and the scale of the device.
class ConfigManager {
public:
    static constexpr engine::Color fail_bg_color{214, 15, 117};
    static constexpr engine::Color preloader_color{255, 126, 180};
    static constexpr engine::Color primary_color{225, 74, 148};
    static constexpr engine::Color secondary_color{218, 41, 129};
    static constexpr engine::Color dialog_color{225, 74, 148};
    static constexpr engine::Color levels_primary_text_color{225, 74, 148};
    static constexpr engine::Color levels_secondary_text_color{255, 107, 170};
    static constexpr engine::Color game_bg_color{255, 126, 180};
    static constexpr engine::Color letter_btn_selected_color{255, 107, 170};
    static constexpr engine::Color level_complete_particle_color_a{214, 15, 117};
    static constexpr engine::Color level_complete_particle_color_b{255, 226, 238};

    static inline Locale locale;
    /// What every font size and many widget sizes are multiplied by. Set once at launch.
    static inline float deviceScale = 1;

    /// Half of the height that lies outside the safe area.
    static float deltaSafeHeight();
};
