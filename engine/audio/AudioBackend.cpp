#include "engine/audio/AudioBackend.h"

namespace engine {

const std::vector<AudioCall>& AudioBackend::getRecord() const {
    static const std::vector<AudioCall> none;
    return none;
}

}  // namespace engine
