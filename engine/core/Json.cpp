/*
 * Builds JSON values in place and writes them out as text. dump starts Write at depth 0, and Write
 * calls itself one level deeper for each array element or object member, appending to one shared
 * string.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {
void Escape(std::string& out, const std::string& s) {
  out += '"';
  // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and pass for control characters;
  // they are copied unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void Newline(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  // Indent 2 at depth 3 gives 6 spaces; indent 0 gives bare line breaks.
  out.append(static_cast<size_t>(indent * depth), ' ');
}
}  // namespace

// Replaces any value that is not an object, not just null. The returned reference holds until
// another key is added, which may move the members.
Json& Json::operator[](const std::string& key) {
  if (!isObject()) value_ = Object{};
  auto& obj = std::get<Object>(value_);
  for (auto& [k, v] : obj) {
    if (k == key) return v;
  }
  obj.emplace_back(key, Json());
  return obj.back().second;
}

void Json::push_back(Json value) {
  if (!isArray()) value_ = Array{};
  std::get<Array>(value_).push_back(std::move(value));
}

std::string Json::dump(int indent) const {
  std::string out;
  Write(out, indent, 0);
  return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
  if (std::holds_alternative<std::nullptr_t>(value_)) {
    out += "null";
  } else if (auto* b = std::get_if<bool>(&value_)) {
    out += *b ? "true" : "false";
  } else if (auto* d = std::get_if<double>(&value_)) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(*d)) {
      out += "null";
    } else if (std::fabs(*d) < 9e15 && *d == std::floor(*d)) {
      // Whole numbers below 9e15 fit a long long and keep all their digits: 1234567 stays so,
      // where "%.6g" would give 1.23457e+06.
      out += std::to_string(static_cast<long long>(*d));
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.6g", *d);
      out += buf;
    }
  } else if (auto* s = std::get_if<std::string>(&value_)) {
    Escape(out, *s);
  } else if (auto* a = std::get_if<Array>(&value_)) {
    out += '[';
    for (size_t i = 0; i < a->size(); ++i) {
      if (i) out += indent < 0 ? ", " : ",";
      Newline(out, indent, depth + 1);
      (*a)[i].Write(out, indent, depth + 1);
    }
    // Skipped when empty, so an empty array stays "[]" even when indenting.
    if (!a->empty()) Newline(out, indent, depth);
    out += ']';
  } else if (auto* o = std::get_if<Object>(&value_)) {
    out += '{';
    for (size_t i = 0; i < o->size(); ++i) {
      if (i) out += indent < 0 ? ", " : ",";
      Newline(out, indent, depth + 1);
      Escape(out, (*o)[i].first);
      out += ": ";
      (*o)[i].second.Write(out, indent, depth + 1);
    }
    if (!o->empty()) Newline(out, indent, depth);
    out += '}';
  }
}

}  // namespace engine
