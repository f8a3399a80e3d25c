// dispsim-face: the face of the simulated display. It plays the text and
// graphic pages dispsim holds (the files of its --dump-text and --dump-graphic)
// as the sign shows them, and plays them anew as soon as a session has stored
// pages. `dispsim --window` starts it.

#include "face_window.h"
#include "platform/qt/command_line.h"
#include "platform/qt/event_loop_host.h"
#include "suite_version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication::setApplicationName("dispsim-face");
    QApplication::setApplicationVersion(SUITE_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the pages of the simulated display as the sign shows them. The display's size, language and clock\n"
        "come from the Config.ini of --config DIR; the pages from the files dispsim writes after each session.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption config("config", "The working folder whose Config.ini describes the display.", "DIR");
    const QCommandLineOption text("text", "The text pages dispsim writes (its --dump-text).", "FILE");
    const QCommandLineOption graphic("graphic", "The graphic pages dispsim writes (its --dump-graphic).", "FILE");
    const QCommandLineOption zoom("zoom", "Pixels a LED, 1 to 16 (4).", "K");
    parser.addOptions({config, text, graphic, zoom});
    answerHelpAndVersion(argc, argv, parser);
    QApplication app(argc, argv);
    parser.process(app);
    if (!parser.isSet(config) || !parser.isSet(text)) {
        std::fprintf(stderr, "dispsim-face: --config DIR and --text FILE are needed (--help tells more)\n");
        return 64;
    }
    bool zoomRead = true;
    const int pixelsPerLed = parser.isSet(zoom) ? parser.value(zoom).toInt(&zoomRead) : 4;
    if (!zoomRead || pixelsPerLed < 1 || pixelsPerLed > 16) {
        std::fprintf(stderr, "dispsim-face: --zoom takes 1 to 16 pixels a LED\n");
        return 64;
    }
    SignSetup setup;
    const std::string problem = readSignSetup(parser.value(config).toStdString(), setup);
    if (!problem.empty()) {
        std::fprintf(stderr, "dispsim-face: %s\n", problem.c_str());
        return 1;
    }
    // The display holds no schedule file: its pages play in order.
    setup.textPath = parser.value(text).toStdString();
    setup.graphicPath = parser.value(graphic).toStdString();
    setup.schedulePath.clear();

    EventLoopHost host;
    FaceWindow window(host, [setup] { return setup; }, pixelsPerLed);
    window.show();
    return app.exec();
}
