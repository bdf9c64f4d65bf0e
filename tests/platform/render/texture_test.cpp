#include "platform/render/texture.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PictureFile, SurvivesTheRoundTrip) {
    Texture original(3, 2, colors::Green);
    original.at(2, 0) = colors::Red.withAlpha(0.5f);
    const TextureRef copy = decodePicture(encodePng(original), 3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 3);
    EXPECT_EQ(copy->pixels, original.pixels);
}

TEST(PictureFile, IsRefusedIfTooLargeCutShortOrOfAnotherFormat) {
    const std::vector<std::uint8_t> png = encodePng(Texture(8, 40));
    const std::vector<std::uint8_t> greyMap{'P', '5', ' ', '1', ' ', '1', ' ', '9', ' ', 0};
    EXPECT_FALSE(decodePicture(png, 39));
    EXPECT_FALSE(decodePicture(std::span{png}.first(png.size() / 2), 40));
    EXPECT_FALSE(decodePicture({}, 40));
    EXPECT_FALSE(decodePicture(greyMap, 40));
}
