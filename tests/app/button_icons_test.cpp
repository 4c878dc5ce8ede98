// The command buttons' pictures at the screen's device pixel ratio.
#include "app/button_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace masume {
namespace {

// The area the picture covers, in pixels.
double Coverage(const QImage& img) {
    // Alpha is summed as a fraction of 255, so a half-transparent edge pixel counts for about
    // half. Smooth outlines can then be compared between two sizes.
    double n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) / 255.0;
    return n;
}

TEST(ButtonIcons, AreDrawnAtTheDevicesResolution) {
    for (ButtonPicture picture :
         {ButtonPicture::Quit, ButtonPicture::Confirm, ButtonPicture::Check, ButtonPicture::Step}) {
        SCOPED_TRACE(static_cast<int>(picture));
        const QIcon icon = ButtonIcon(picture);
        const QImage one = icon.pixmap(QSize(14, 14), 1.0).toImage();
        EXPECT_EQ(one.size(), QSize(14, 14));
        const QPixmap twice = icon.pixmap(QSize(14, 14), 2.0);
        EXPECT_EQ(twice.size(), QSize(28, 28));
        EXPECT_EQ(twice.devicePixelRatio(), 2.0);
        const QImage two = twice.toImage();
        // The same picture: four times the area ...
        EXPECT_NEAR(Coverage(two), 4 * Coverage(one), 0.15 * 4 * Coverage(one));
        // ... but drawn anew, not the small one blown up.
        const QImage blownUp = one.scaled(28, 28, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Fast scaling turns each pixel into a 2 by 2 block. An icon that only enlarged its small
        // picture would match this copy with 0 differences; more than 20 of the 784 pixels must
        // differ.
        int differ = 0;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x) differ += two.pixel(x, y) != blownUp.pixel(x, y);
        EXPECT_GT(differ, 20);
    }
}

TEST(ButtonIcons, KeepTheirSizeInLargerButtonsAndAtFractionalRatios) {
    const QIcon icon = ButtonIcon(ButtonPicture::Quit);
    // At ratio 1 a request for 16 yields the 14-pixel picture unpadded, while a smaller request
    // shrinks it.
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(14, 14));
    EXPECT_EQ(icon.pixmap(QSize(12, 12), 1.0).size(), QSize(12, 12));
    const QPixmap large = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(large.size(), QSize(32, 32)) << "the whole request, the picture in the middle";
    // A 14-unit picture centred in 16 leaves 1 unit on each side, which is 2 pixels at ratio 2.
    // Pixel (1, 1) is therefore still margin and must be transparent.
    EXPECT_EQ(qAlpha(large.toImage().pixel(1, 1)), 0);
    const QPixmap fractional = icon.pixmap(QSize(16, 16), 1.5);
    EXPECT_EQ(fractional.size(), QSize(24, 24));
    EXPECT_EQ(fractional.devicePixelRatio(), 1.5);
}

TEST(ButtonIcons, DisabledPicturesAreTheStylesGreyedOnes) {
    const QImage disabled = ButtonIcon(ButtonPicture::Quit).pixmap(QSize(14, 14), 2.0, QIcon::Disabled).toImage();
    int red = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) {
            const QColor c = disabled.pixelColor(x, y);
            // Grey has equal channels, so a mostly opaque pixel whose red exceeds its green by
            // more than 60 would be left over from the coloured picture.
            red += c.alpha() > 128 && c.red() > c.green() + 60;
        }
    EXPECT_EQ(red, 0);
}

}  // namespace
}  // namespace masume
