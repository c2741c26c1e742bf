// The maker's texts of the information screens: the contact and web pages of the about box and
// the fourteen entries of the product catalogue. Lines and paragraphs are joined with CR LF.
#pragma once

#include <string>

namespace zephran {

constexpr int CatalogEntries = 14;

const std::string& contactText();
const std::string& webText();
const std::string& catalogCaption(int entry);
const std::string& catalogDescription(int entry);

}  // namespace zephran
