#pragma once

#include "Services/MeditationPlayer/MeditationPlayer.hpp"

namespace zova {

// The lock screen's cover art: the item's cover through the app's image loader (with the
// attestation header for our own hosts), downsampled to 512 × 512; the artwork answers each
// size the system asks for with the image cropped to that size around its centre.
MeditationPlayer::ArtworkLoader coverArtworkLoader();

}  // namespace zova
