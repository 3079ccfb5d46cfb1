/*
 * Allocates and frees the block through which references learn their target's fate.
 */
#include "engine/core/Ref.h"

namespace Engine {

void Lifeline::Free(Block* block) {
    delete block;
}

Tracked::Tracked() {
    _lifeline._block = new Lifeline::Block;
}

}  // namespace Engine
