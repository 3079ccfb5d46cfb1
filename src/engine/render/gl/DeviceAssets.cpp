#include "engine/render/gl/DeviceAssets.h"

#include <algorithm>
#include <array>

#include <malloc.h>

#include "engine/core/Log.h"

namespace Engine::Gl {
namespace {

/// The copy of an asset; a blank one if it is new, or has the address of one that is gone.
template <class Asset, class Copy>
Copy& CopyOf(std::unordered_map<const Asset*, Copy>& copies, const Asset& asset) {
    if (const auto found = copies.find(&asset); found != copies.end()) {
        if (found->second.original) return found->second;
        copies.erase(found);
    }
    Copy& copy = copies[&asset];
    copy.original = asset;
    return copy;
}

/// Bottom row first, and premultiplied so that filtering draws no dark fringe round a shape.
Bitmap ForDevice(const Bitmap& source) {
    Bitmap converted(source.width, source.height);
    for (int row = 0; row < source.height; ++row) {
        for (int x = 0; x < source.width; ++x) {
            const Pixel pixel = source.At(x, source.height - 1 - row);
            const auto scaled = [&](int level) {
                return static_cast<std::uint8_t>((level * pixel.a + 127) / 255);
            };
            converted.At(x, row) = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return converted;
}

/// Half the size, rounded down but at least a pixel; each pixel is the mean of the four that it covers, which
/// is right for premultiplied ones.
Bitmap HalfSize(const Bitmap& source) {
    Bitmap half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    for (int row = 0; row < half.height; ++row) {
        const int top = std::min(2 * row, source.height - 1);
        const int bottom = std::min(2 * row + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, source.width - 1);
            const int right = std::min(2 * x + 1, source.width - 1);
            const std::array<Pixel, 4> four{source.At(left, top), source.At(right, top),
                                            source.At(left, bottom), source.At(right, bottom)};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                int sum = 2;
                for (const Pixel& pixel : four) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, row) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Upload(const Bitmap& pixels, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());
}

}  // namespace

void DeviceAssets::Draw(const Mesh& mesh, const Frustum& view) {
    MeshCopy& copy = CopyOf(_meshes, mesh);
    copy.lastUsed = _frame;
    if (copy.patches.empty()) {
        MeshPatches regrouped(mesh);
        copy.buffer.Upload(mesh.Vertices(), regrouped.indices, GL_STATIC_DRAW);
        copy.patches = std::move(regrouped.patches);
    }

    int first = 0;
    int count = 0;
    for (const MeshPatches::Patch& patch : copy.patches) {
        if (view.MayShow(patch.bounds)) {
            count += patch.indexCount;
        } else {
            copy.buffer.Draw(first, count);
            first = patch.firstIndex + patch.indexCount;
            count = 0;
        }
    }
    copy.buffer.Draw(first, count);
}

void DeviceAssets::Prepare(const Texture& texture) {
    TextureCopy& copy = CopyOf(_textures, texture);
    copy.lastUsed = _frame;
    if (copy.target || copy.version == texture.Version()) return;
    copy.version = texture.Version();

    Bitmap pixels;
    Guarded([&] { pixels = ForDevice(texture.Pixels()); });
    if (pixels.pixels.empty()) pixels = Bitmap(1, 1);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Made here rather than by the driver, which a software renderer would do by drawing each level.
    Upload(pixels, 0);
    for (int level = 1; pixels.width > 1 || pixels.height > 1; ++level) {
        pixels = HalfSize(pixels);
        Upload(pixels, level);
    }
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void DeviceAssets::Bind(const Texture& texture) const {
    const TextureCopy& copy = _textures.at(&texture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->Picture() : copy.name);
}

RenderTarget& DeviceAssets::TargetOf(const Texture& texture, int samples) {
    TextureCopy& copy = CopyOf(_textures, texture);
    if (!copy.target) copy.target.emplace(texture.Width(), texture.Height(), samples);
    return *copy.target;
}

void DeviceAssets::DropUnused() {
    ++_frame;
    std::size_t idle = 0;
    const auto isUnused = [&](const auto& entry, bool mayIdle) {
        if (!entry.second.original) return true;
        const bool isIdle = mayIdle && _frame - entry.second.lastUsed > IdleFrames;
        idle += isIdle;
        return isIdle;
    };
    std::erase_if(_meshes, [&](const auto& entry) { return isUnused(entry, true); });
    std::erase_if(_textures, [&](const auto& entry) { return isUnused(entry, !entry.second.target); });
    // The allocator keeps what was freed for itself, and a street that was left would keep the run as large
    // as it ever was.
    if (idle > 0) malloc_trim(0);
}

}  // namespace Engine::Gl
