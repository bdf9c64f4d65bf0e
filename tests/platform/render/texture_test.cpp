/*
 * Round-trips a picture through PNG and checks which files decodePicture turns down: those with a
 * side over the given limit, damaged or empty ones, another format, and those that cost far more
 * to decode than their dimensions suggest. For the last kind, two helpers put the bytes together,
 * so that a file claims a tiny picture but carries a great deal of work.
 */
#include "platform/render/texture.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

using namespace platform;

TEST(PictureFile, SurvivesTheRoundTrip) {
    Texture original(3, 2, colors::Green);
    original.at(2, 0) = colors::Red.withAlpha(0.5f);
    // The limit equals the width, so a side may be exactly as long as the limit.
    const TextureRef copy = decodePicture(encodePng(original), 3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 3);
    EXPECT_EQ(copy->pixels, original.pixels);
}

TEST(PictureFile, IsRefusedIfTooLargeCutShortOrOfAnotherFormat) {
    // Only the height of 40 breaks the limit of 39, so both sides have to be checked.
    const std::vector<std::uint8_t> png = encodePng(Texture(8, 40));
    // A complete grey map of one pixel, so its format is the reason for refusal, not its size or
    // damage.
    const std::vector<std::uint8_t> greyMap{'P', '5', ' ', '1', ' ', '1', ' ', '9', ' ', 0};
    EXPECT_FALSE(decodePicture(png, 39));
    EXPECT_FALSE(decodePicture(std::span{png}.first(png.size() / 2), 40));
    EXPECT_FALSE(decodePicture({}, 40));
    EXPECT_FALSE(decodePicture(greyMap, 40));
}

namespace {

void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A PNG of one pixel whose image data inflates to `inflated` bytes, in stored blocks.
std::vector<std::uint8_t> pngThatInflatesTo(std::size_t inflated) {
    std::vector<std::uint8_t> data{0x78, 0x01};
    std::uint32_t low = 1, high = 0;  // The running checksum of the data.
    for (std::size_t left = inflated; left > 0;) {
        // A stored block gives its length in 16 bits, so 3 << 20 bytes take 49 blocks: 48 full
        // ones and one of 48 bytes.
        const std::size_t block = std::min<std::size_t>(left, 65535);
        left -= block;
        data.push_back(left == 0 ? 1 : 0);
        for (const std::size_t half : {block, ~block & 0xffff}) {
            data.push_back(static_cast<std::uint8_t>(half));
            data.push_back(static_cast<std::uint8_t>(half >> 8));
        }
        data.insert(data.end(), block, 0);
        // The data is all zeros, so low stays 1 and high grows by 1 a byte: five bytes give high 5
        // and low 1.
        for (std::size_t byte = 0; byte < block; ++byte) high = (high + low) % 65521;
    }
    appendBigEndian(data, high << 16 | low);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& content) {
        appendBigEndian(png, static_cast<std::uint32_t>(content.size()));
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), content.begin(), content.end());
        appendBigEndian(png, 0);  // The decoder does not check the chunks' sums.
    };
    chunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0});
    chunk("IDAT", data);
    chunk("IEND", {});
    return png;
}

/// An 8x8 JPEG that carries a comment full of scan markers.
std::vector<std::uint8_t> jpegWithScanMarkers(int markers) {
    std::vector<std::uint8_t> jpeg;
    const Texture picture(8, 8, colors::Green);
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
            bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data),
                         static_cast<std::uint8_t*>(data) + size);
        },
        &jpeg, 8, 8, 4, picture.pixels.data(), 90);
    std::vector<std::uint8_t> comment{0xff, 0xfe};
    // The length counts its own two bytes, so 1000 markers give 2002. It has to fit in 16 bits.
    const int length = 2 + 2 * markers;
    comment.push_back(static_cast<std::uint8_t>(length >> 8));
    comment.push_back(static_cast<std::uint8_t>(length));
    for (int marker = 0; marker < markers; ++marker) comment.insert(comment.end(), {0xff, 0xda});
    // The comment goes right after the two bytes that open a JPEG.
    jpeg.insert(jpeg.begin() + 2, comment.begin(), comment.end());
    return jpeg;
}

}  // namespace

TEST(PictureFile, IsRefusedIfDecodingItWouldCostFarMoreThanItsSizePromises) {
    // One pixel takes five bytes: a filter byte and four channels.
    EXPECT_TRUE(decodePicture(pngThatInflatesTo(5), 1));
    EXPECT_FALSE(decodePicture(pngThatInflatesTo(3 << 20), 1));
    EXPECT_TRUE(decodePicture(jpegWithScanMarkers(10), 8));
    EXPECT_FALSE(decodePicture(jpegWithScanMarkers(1000), 8));
}
