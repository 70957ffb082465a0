/*
 * Checks how BucketScale rounds a scale up to the next quarter-octave step, and that a zero scale
 * still gives a positive one.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextureCacheBuckets, RoundUpInQuarterOctaves) {
    EXPECT_FLOAT_EQ(TextureCache::BucketScale(1.0f), 1.0f);
    // 2^(1/4) is about 1.1892, the first step above 1.05.
    EXPECT_NEAR(TextureCache::BucketScale(1.05f), 1.1892f, 1e-3f);
    EXPECT_NEAR(TextureCache::BucketScale(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(TextureCache::BucketScale(0.49f), 0.5f, 1e-6f);
    EXPECT_GE(TextureCache::BucketScale(3.3f), 3.3f);
    EXPECT_GT(TextureCache::BucketScale(0.0f), 0.0f);
}

} // namespace
} // namespace engine
