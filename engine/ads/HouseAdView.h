#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <string>

namespace engine {

// The root of a house advertisement's prefab (HouseAdSdk): the picture, which is the advertisement
// and asks to leave for `link` when tapped, and the close button, which closes a full-screen one at
// once. A banner has no close button.
class HouseAdView : public Behaviour {
public:
    Handle<Button> picture;
    Handle<Button> closeButton;
    std::string link; // the page a grown-up reaches through the picture
};

} // namespace engine
