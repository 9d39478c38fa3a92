#include "reference_check.h"

#include "engine/assets/builtin.h"
#include "engine/text/terms.h"

namespace tg {

void ReferenceCheck::Term(const std::string& where, const std::string& key) const {
  Expect(Terms::Has(key), where, "there is no term '" + key + "'");
}

void ReferenceCheck::Sound(const std::string& where, const std::string& id) const {
  const auto sounds = LoadBuiltin<DataAsset>("Sounds/sounds");
  Expect(sounds && sounds->value.Find(id), where, "there is no sound '" + id + "'");
}

}  // namespace tg
