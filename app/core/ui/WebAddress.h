#pragma once
// isOpenableWebAddress: whether an address may be handed to the browser: an absolute http or
// https URL with a host, and nothing else (no file:, javascript: or other schemes, no
// relative or malformed address, no control characters). Surrounding white space does not
// count. For addresses that came from outside (an update server's answer over plain HTTP, a
// participant's message). Pure; any thread.

class QString;

namespace velmio {

bool isOpenableWebAddress(const QString& address);

} // namespace velmio
