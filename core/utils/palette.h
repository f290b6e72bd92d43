/*
 * Fixed ARGB colour scales, read by shade number through Swatch::shade or primary(). Everything is
 * constexpr, so swatches can be read in constant expressions and need no start-up initialisation.
 */
#pragma once
// The ten-shade palette colours (ARGB) that element swatches and damage bars draw from.
#include <cstdint>

namespace qm {

// The shades are stored in ascending shade order; shade() maps a shade number onto this array, and
// primary() is the same entry as shade(500).
struct Swatch {
    // Shades 50, 100, 200, 300, 400, 500, 600, 700, 800, 900.
    std::uint32_t shades[10];

    // The given shade (50, 100, 200 ... 900); a shade the palette lacks gives the primary (500).
    constexpr std::uint32_t shade(int s) const {
        // 50 is the only accepted shade below 100 and takes index 0, ahead of the general check
        // below.
        if (s == 50) return shades[0];
        // Anything that is not a whole hundred from 100 to 900 falls back to the primary:
        // shade(250) and shade(0) both read shades[5].
        if (s % 100 != 0 || s < 100 || s > 900) return shades[5];
        // A whole hundred divides straight into its index: 300 reads shades[3], and 900 reads the
        // last entry, shades[9].
        return shades[s / 100];
    }
    constexpr std::uint32_t primary() const { return shades[5]; }
};

namespace palette {
// Each swatch lists its shades in Swatch::shades order. Being inline, each has one address
// program-wide, so the Swatch pointers held by character rows compare equal across translation
// units.
inline constexpr Swatch green{{0xFFE8F5E9, 0xFFC8E6C9, 0xFFA5D6A7, 0xFF81C784, 0xFF66BB6A, 0xFF4CAF50,
                               0xFF43A047, 0xFF388E3C, 0xFF2E7D32, 0xFF1B5E20}};
inline constexpr Swatch brown{{0xFFEFEBE9, 0xFFD7CCC8, 0xFFBCAAA4, 0xFFA1887F, 0xFF8D6E63, 0xFF795548,
                               0xFF6D4C41, 0xFF5D4037, 0xFF4E342E, 0xFF3E2723}};
inline constexpr Swatch lightBlue{{0xFFE1F5FE, 0xFFB3E5FC, 0xFF81D4FA, 0xFF4FC3F7, 0xFF29B6F6, 0xFF03A9F4,
                                   0xFF039BE5, 0xFF0288D1, 0xFF0277BD, 0xFF01579B}};
inline constexpr Swatch red{{0xFFFFEBEE, 0xFFFFCDD2, 0xFFEF9A9A, 0xFFE57373, 0xFFEF5350, 0xFFF44336,
                             0xFFE53935, 0xFFD32F2F, 0xFFC62828, 0xFFB71C1C}};
inline constexpr Swatch blue{{0xFFE3F2FD, 0xFFBBDEFB, 0xFF90CAF9, 0xFF64B5F6, 0xFF42A5F5, 0xFF2196F3,
                              0xFF1E88E5, 0xFF1976D2, 0xFF1565C0, 0xFF0D47A1}};
inline constexpr Swatch purple{{0xFFF3E5F5, 0xFFE1BEE7, 0xFFCE93D8, 0xFFBA68C8, 0xFFAB47BC, 0xFF9C27B0,
                                0xFF8E24AA, 0xFF7B1FA2, 0xFF6A1B9A, 0xFF4A148C}};
inline constexpr Swatch lightGreen{{0xFFF1F8E9, 0xFFDCEDC8, 0xFFC5E1A5, 0xFFAED581, 0xFF9CCC65, 0xFF8BC34A,
                                    0xFF7CB342, 0xFF689F38, 0xFF558B2F, 0xFF33691E}};
inline constexpr Swatch grey{{0xFFFAFAFA, 0xFFF5F5F5, 0xFFEEEEEE, 0xFFE0E0E0, 0xFFBDBDBD, 0xFF9E9E9E,
                              0xFF757575, 0xFF616161, 0xFF424242, 0xFF212121}};
inline constexpr Swatch yellow{{0xFFFFFDE7, 0xFFFFF9C4, 0xFFFFF59D, 0xFFFFF176, 0xFFFFEE58, 0xFFFFEB3B,
                                0xFFFDD835, 0xFFFBC02D, 0xFFF9A825, 0xFFF57F17}};
inline constexpr Swatch indigo{{0xFFE8EAF6, 0xFFC5CAE9, 0xFF9FA8DA, 0xFF7986CB, 0xFF5C6BC0, 0xFF3F51B5,
                                0xFF3949AB, 0xFF303F9F, 0xFF283593, 0xFF1A237E}};
}  // namespace palette

}  // namespace qm
