import QtQuick

// A status icon drawn for the screen's pixels. The icons are vector files whose names carry no suffix, so Qt Quick
// would render them at their size in logical pixels and scale that bitmap up on a screen of 1.5 or 2 device pixels
// per pixel; here the image is rendered at the size times the screen's ratio and shown at the size.
Image {
    property int iconSize: 14
    readonly property int pixels: Math.ceil(iconSize * Screen.devicePixelRatio)

    width: iconSize
    height: iconSize
    sourceSize: Qt.size(pixels, pixels)
}
