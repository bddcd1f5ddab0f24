#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// The address for a desktop's browser, with all that an address may not hold escaped. A desktop has no store app for
/// "market:" addresses, so those lead to the publisher's page.
std::string browserAddress(std::string_view url);

/// The "mailto:" address that opens a new mail with this text.
std::string mailAddress(std::string_view recipient, std::string_view body);

} // namespace desktop
