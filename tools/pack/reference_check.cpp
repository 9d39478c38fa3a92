#include "reference_check.h"

#include "engine/assets/builtin.h"
#include "engine/text/terms.h"

namespace tg {

void ReferenceCheck::Term(const std::string& where, const std::string& key) const {
  Found(Terms::Has(key), where, "term", key);
}

void ReferenceCheck::Sound(const std::string& where, const std::string& id) const {
  const auto sounds = LoadBuiltin<DataAsset>("Sounds/sounds");
  Found(sounds && sounds->value.Find(id), where, "sound", id);
}

}  // namespace tg
