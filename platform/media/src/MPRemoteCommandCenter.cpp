/*
 * Creates the single shared command center on its first use.
 */
#include "media/MPRemoteCommandCenter.hpp"

namespace media {

MPRemoteCommandCenter& MPRemoteCommandCenter::shared() {
    static MPRemoteCommandCenter center;
    return center;
}

}  // namespace media
