#include "engine/base/named_enum.h"

#include <string>
#include "engine/base/parsing.h"

namespace tg {

EnumNames::EnumNames(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
  int next = 0;
  for (const std::string_view piece : Split(declaration, ',')) {
    const std::string_view member = Trim(piece);
    if (member.empty()) continue;
    if (const auto equals = member.find('='); equals != member.npos) {
      next = std::stoi(std::string(member.substr(equals + 1)));
    }
    members.emplace_back(member.substr(0, member.find_first_of(" =")), next++);
  }
}

std::string_view EnumNames::NameOf(int value) const {
  for (const auto& member : members) {
    if (member.second == value) return member.first;
  }
  return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  for (const auto& member : members) {
    if (member.first == name) return member.second;
  }
  return std::nullopt;
}

}  // namespace tg
