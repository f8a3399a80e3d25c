/*
 * Looks up the LED preview writer by name in the PREVIEW_MODULE program module and calls it,
 * returning the lookup's problem when no entry is found.
 */
#include "preview_module.h"

#include "platform/program_module.h"

std::string writeLedPreviewPng(const LedPreviewRequest& request, const std::string& out)
{
    std::string problem;
    const auto write =
        reinterpret_cast<WriteLedPreview>(programModuleEntry(PREVIEW_MODULE, kWriteLedPreviewName, problem));
    if (write == nullptr) return "the LED preview cannot be drawn: " + problem;
    return write(request, out);
}
