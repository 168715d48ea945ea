#pragma once

namespace ThemedGallery {

// The name of a theme in row tags and picture names.
inline const char *themeName(bool dark)
{
    return dark ? "dark" : "light";
}

} // namespace ThemedGallery
