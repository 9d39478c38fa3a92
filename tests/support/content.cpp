/*
 * Replaces only the content folder of a setup, with CONTENT_DIR.
 */
#include "support/content.h"

namespace tg {

RunSetup WithContent(RunSetup setup) {
  setup.contentDir = CONTENT_DIR;
  return setup;
}

}  // namespace tg
