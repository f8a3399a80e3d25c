// text-pages-preview.so: the module that text-pages loads for preview.

#include "led_preview.h"

#include "graphics/page_png.h"
#include "graphics/text_page_dots.h"

// Builds the page shape from the request, draws the record's dots and writes them as PNG at the
// requested scale. Returns writeDotsPng's result: empty on success, else the problem.
extern "C" __attribute__((visibility("default"))) std::string writeLedPreview(const LedPreviewRequest& request,
                                                                              const std::string& out)
{
    const TextPageShape shape{request.chars, request.rows, request.colour};
    return writeDotsPng(out, textPageDots(request.record, shape, request.language), request.scale, true);
}
