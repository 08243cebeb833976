#include "shell/desktop/fonts.h"

#include <fontconfig/fontconfig.h>

// fontconfig reads its XML files (28 M instructions, about 7 ms) while the display opens.
FontConfigurationReading::FontConfigurationReading() : m_reading([] { FcInit(); }) {}
