#include "engine/audio/AudioCall.h"

namespace engine {

const char* toString(AudioCall::Kind kind) {
    switch (kind) {
        case AudioCall::Kind::PreloadMusic:
            return "PreloadMusic";
        case AudioCall::Kind::PlayMusic:
            return "PlayMusic";
        case AudioCall::Kind::StopMusic:
            return "StopMusic";
        case AudioCall::Kind::SetMusicVolume:
            return "SetMusicVolume";
        case AudioCall::Kind::PreloadEffect:
            return "PreloadEffect";
        case AudioCall::Kind::PlayEffect:
            return "PlayEffect";
        case AudioCall::Kind::StopEffect:
            return "StopEffect";
        case AudioCall::Kind::StopAllEffects:
            return "StopAllEffects";
    }
    return "?";
}

}  // namespace engine
