/*
 * Builds a Qt command-line parser with the program's name, version, help and an optional folder
 * argument, and uses it at two points. answerHelpAndVersion parses the raw argv before any
 * application object exists. Only when help or version was asked does it create a temporary
 * QCoreApplication, so that process prints the answer and exits. readStartFolder later processes
 * the running application's arguments and turns the one folder argument into a path against the
 * current folder; any refusal ends the program with status 1.
 */
#include "platform/qt/command_line.h"

#include "platform/start_folder.h"
#include "suite_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// The application name and version are set before parsing so that --help and --version print them.
void setUpParser(QCommandLineParser& parser, const DesktopProgram& program)
{
    QCoreApplication::setApplicationName(program.name);
    QCoreApplication::setApplicationVersion(SUITE_VERSION);
    parser.setApplicationDescription(program.description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "folder", "The sign's folder to work in, the one that holds Config.ini (default: the current folder).",
        "[folder]");
}

[[noreturn]] void refuse(const DesktopProgram& program, const std::string& reason)
{
    std::fprintf(stderr, "%s: %s\n", program.name, reason.c_str());
    std::exit(1);
}

}  // namespace

void answerHelpAndVersion(int& argc, char** argv, const DesktopProgram& program)
{
    QCommandLineParser parser;
    setUpParser(parser, program);
    answerHelpAndVersion(argc, argv, parser);
}

void answerHelpAndVersion(int& argc, char** argv, QCommandLineParser& parser)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(arguments);
    // parse, unlike process, neither prints nor exits on unknown options, so options meant for the
    // window system pass through untouched here; without help or version nothing more happens.
    if (!parser.isSet("help") && !parser.isSet("help-all") && !parser.isSet("version")) return;
    const QCoreApplication answering(argc, argv);
    parser.process(answering);  // prints the answer and exits
}

std::string readStartFolder(const DesktopProgram& program)
{
    QCommandLineParser parser;
    setUpParser(parser, program);
    // process exits with a message on an unknown option, so only known options and positional
    // arguments get past this line.
    parser.process(*QCoreApplication::instance());
    const QStringList folders = parser.positionalArguments();
    // The current folder is encoded with the local file name encoding, so a path outside ASCII
    // keeps its bytes.
    const std::string current = QFile::encodeName(QDir::currentPath()).toStdString();
    if (folders.isEmpty()) return current;
    // Example: "varo a b" gives two positional arguments and is refused before either is looked
    // at.
    if (folders.size() > 1) refuse(program, "give one folder at most");
    const FolderArgument argument = folderOfArgument(QFile::encodeName(folders.front()).toStdString(), current);
    if (!argument.error.empty()) refuse(program, argument.error);
    return argument.folder;
}
