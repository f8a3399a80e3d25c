/*
 * Returns an opener that picks a backend by the device string's prefix, checked in the order sim,
 * socket, rfc2217, with a tty device for anything else.
 */
#include "platform/qt/device_opener.h"

#include "platform/qt/tty_backend.h"
#include "platform/serial/rfc2217_backend.h"
#include "platform/serial/socket_backend.h"

SerialLibrary::Opener makeDeviceOpener(std::function<OpenResult()> simulatedDisplay)
{
    return [simulatedDisplay](const std::string& device) {
        if (device.rfind(kSimScheme, 0) == 0) {
            if (simulatedDisplay) return simulatedDisplay();
            OpenResult result;
            result.code = sio::kHardwareNotPresent;
            return result;
        }
        if (device.rfind(kSocketScheme, 0) == 0) return openSocketBackend(device);
        if (device.rfind(kRfc2217Scheme, 0) == 0) return openRfc2217Backend(device);
        return openTtyBackend(device);
    };
}
