#pragma once

#include <deque>

#include "platform/scene/Component.h"
#include "ui/pools/MiniPoolMono.h"

/// Pooled pieces laid end to end, oldest first. A piece is a component with an `EndPosition` in the world.
template <class Piece>
class RunnerChain {
public:
    static constexpr std::size_t LENGTH = 6;

    /// Lays the next piece at the end of the newest one, or at the pool's origin when there is none.
    Piece& Append(MiniPoolMono& pool) {
        const Ref<Piece> piece = pool.Get<Piece>();
        SceneObject& object = piece->Object();
        object.SetPosition(_pieces.empty() ? pool.Object().Position() : _pieces.back()->EndPosition());
        object.SetActive(true);
        _pieceLength = glm::distance(object.Position(), piece->EndPosition());
        _pieces.push_back(piece);
        return *piece;
    }

    /// Gives the oldest piece back to the pool, and answers it.
    Piece& ReturnFirst(MiniPoolMono& pool) {
        const Ref<Piece> piece = _pieces.front();
        _pieces.pop_front();
        pool.Return(piece);
        return *piece;
    }

    /// Whether the oldest piece ends more than two lengths from this point, and so is out of sight on any screen.
    bool IsFirstLeftBehind(Vec3 point) const {
        return !_pieces.empty() && glm::distance(point, _pieces.front()->EndPosition()) > 2 * _pieceLength;
    }

    const std::deque<Ref<Piece>>& Pieces() const { return _pieces; }

private:
    std::deque<Ref<Piece>> _pieces;
    float _pieceLength = 0;
};
