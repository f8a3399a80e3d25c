/*
 * Checks and places signs that are configured with a device and a catalogue model but have no
 * working folder. Both public functions do nothing unless some sign is folderless; otherwise they
 * read the display catalogue from the Config.ini of the demo folder found beside the executable.
 * folderlessProblems gathers one message per unknown model. placeFolderlessSigns stops at its
 * first problem, and signs handled before that problem keep their new folders.
 */
#include "folderless_signs.h"

#include "platform/demo_folder.h"
#include "platform/ini_file.h"
#include "text_pages/display_catalogue.h"
#include "varo/shell/new_folder_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The display catalogue of the demo folder beside this program; demoConfig
// is its Config.ini. "" or what is wrong.
std::string readCatalogue(IniFile& demoConfig, std::vector<DisplayModel>& models)
{
    const std::string demo = findDemoFolder(QCoreApplication::applicationDirPath().toStdString());
    if (demo.empty()) return "no demo folder with the display catalogue beside this program";
    // The catalogue file is looked up by name ignoring case, so "config.ini" is found as well.
    demoConfig = IniFile::read(findFileIgnoringCase(demo, "Config.ini"));
    // demoConfig is kept for the caller because new sign configs are derived from it.
    models = displayModels(demoConfig);
    return "";
}

bool anyFolderless(const GatewayConfig& config)
{
    for (const SignEntry& sign : config.signs)
        if (sign.folderless()) return true;
    return false;
}

}  // namespace

std::vector<std::string> folderlessProblems(const GatewayConfig& config)
{
    std::vector<std::string> problems;
    if (!anyFolderless(config)) return problems;
    IniFile demoConfig;
    std::vector<DisplayModel> models;
    const std::string problem = readCatalogue(demoConfig, models);
    // Without a catalogue, that single problem is returned in place of any per-sign messages.
    if (!problem.empty()) return {problem};
    for (const SignEntry& sign : config.signs)
        if (sign.folderless() && !findDisplayModel(models, sign.model))
            problems.push_back("sign " + sign.name + ": no model '" + sign.model +
                               "' in the display catalogue; it has " + modelList(models));
    return problems;
}

std::string placeFolderlessSigns(GatewayConfig& config)
{
    if (!anyFolderless(config)) return "";
    IniFile demoConfig;
    std::vector<DisplayModel> models;
    const std::string problem = readCatalogue(demoConfig, models);
    if (!problem.empty()) return problem;
    for (SignEntry& sign : config.signs) {
        if (!sign.folderless()) continue;
        const std::optional<DisplayModel> model = findDisplayModel(models, sign.model);
        if (!model) return "sign " + sign.name + ": no model '" + sign.model + "' in the display catalogue";
        // The path is made absolute against the current directory, so a stateDir of "state" and a
        // sign "hall" give the current directory plus "/state/signs/hall".
        const QString folder = QFileInfo(QString::fromStdString(config.stateDir + "/signs/" + sign.name)).absoluteFilePath();
        // mkpath also succeeds when the folder already exists, so a restart reuses the same
        // folder.
        if (!QDir().mkpath(folder)) return "sign " + sign.name + ": cannot make " + folder.toStdString();
        IniFile signConfig = newFolderConfig(demoConfig, *model);
        // Port 0 together with COM1 set to the device makes the new config point at the sign's
        // configured device.
        signConfig.set("CommPort", "Port", "0");
        signConfig.set("Ports", "COM1", sign.device);
        sign.folder = folder.toStdString();
        const std::string path = sign.folder + "/Config.ini";
        // Config.ini is rewritten on every start, so changes made to it by hand are replaced.
        if (signConfig.save(path) != 0) return "sign " + sign.name + ": cannot write " + path;
    }
    return "";
}
