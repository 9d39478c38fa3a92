#include "engine/bridge/url_opener.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/run/run.h"
#include "engine/run/run_local.h"
#include "engine/web/web_request.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";

bool HasNoSpaceOrControl(std::string_view text) {
  // Unsigned, so that the bytes of UTF-8 letters, from 0x80 up, do not count as negative and fail.
  return std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Undoes the %XX escapes; nothing for a broken escape or a NUL.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      plain += text[at];
      continue;
    }
    // An escape cut short by the end, as in "%4", fails like a bad digit; "%2F" gives 2 * 16 + 15
    // = 47, a slash.
    const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1, low = high < 0 ? -1 : HexDigit(text[at + 2]);
    if (low < 0 || high + low == 0) return std::nullopt;
    plain += static_cast<char>(high * 16 + low);
    at += 2;
  }
  return plain;
}

fs::path ContentRoot() { return fs::absolute(Run::Current().Setup().contentDir).lexically_normal(); }

bool IsContentFileAddress(std::string_view url) {
  if (!url.starts_with(kFileScheme) || Run::Current().Setup().contentDir.empty()) return false;
  const std::optional<std::string> plain = Unescaped(url.substr(kFileScheme.size()));
  if (!plain) return false;
  const fs::path path(*plain);
  if (!path.is_absolute() || path.lexically_normal() != path) return false;

  std::error_code failed;
  // The second call resets `failed`, so it tells only about the root, whose empty path would match
  // any file. A file that cannot be resolved comes back empty and fails is_regular_file.
  const fs::path file = fs::canonical(path, failed), root = fs::canonical(ContentRoot(), failed);
  if (failed || !fs::is_regular_file(file, failed)) return false;
  // Compared step by step, not letter by letter: under /app/content, /app/content/en.html passes
  // and /app/content2/en.html does not.
  const auto [rootEnd, fileAt] = std::ranges::mismatch(root, file);
  return rootEnd == root.end() && fileAt != file.end();
}

}  // namespace

bool OpenUrl(const std::string& url) {
  UrlOpener* opener = Provided<UrlOpener>();
  return opener && MayOpen(url) && opener->Open(url);
}

bool IsWebAddress(std::string_view url) {
  const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme) && url.size() > scheme.size(); };
  return (hasScheme("http://") || hasScheme("https://")) && HasNoSpaceOrControl(url);
}

std::string ContentFileAddress(std::string_view path) {
  std::string url(kFileScheme);
  for (const fs::path& step : (ContentRoot() / path).lexically_normal().relative_path()) {
    url += "/" + EscapeUrlPiece(step.string());
  }
  return url;
}

bool MayOpen(std::string_view url) {
  return IsWebAddress(url) || (HasNoSpaceOrControl(url) && IsContentFileAddress(url));
}

}  // namespace tg
