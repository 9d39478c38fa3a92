#pragma once

#include "engine/render/drawable.h"
#include "engine/tweens/tween.h"

namespace tg {

// Makes a moment felt: shakes the view and flashes a drawable, as far as its template asks for either.
class FeedbackPlayer final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Play();

 private:
  void Shake() const;
  void Flash() const;

  float shake = 0;  // World units.
  float seconds = 0.2f, flashAlpha = 0.5f;
  Handle<Drawable> flash;
};

}  // namespace tg
