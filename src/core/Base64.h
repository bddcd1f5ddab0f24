#pragma once

#include <string>

/// Base64 of RFC 4648, with the standard alphabet and padding, and without line breaks.

std::string base64_encode(const unsigned char* data, unsigned length);
/// Decodes up to the first character that is not of the alphabet.
std::string base64_decode(const std::string& text);
