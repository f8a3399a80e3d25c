/*
 * Decides the settings a varoctl run in one folder starts from. A folder with Config.ini uses that
 * file. Without one, --model and --device, together with an installed demo folder, let
 * newFolderConfig build a configuration for the named display. The page overrides are then
 * narrowed so that only the named files move, and in either case the file options replace the Path
 * entries.
 */
#include "run_settings.h"

#include "platform/demo_folder.h"
#include "text_pages/display_catalogue.h"
#include "varo/shell/new_folder_config.h"
#include "varo/shell/startup.h"
#include "local_text.h"

#include <QCoreApplication>

int readRunSettings(const CommandOptions& o, const std::string& folder, RunSettings& settings, std::string& problem)
{
    settings.overrides = o.overrides;
    const std::string demo = findDemoFolder(localText(QCoreApplication::applicationDirPath()));
    // Config.ini is looked up ignoring case, so config.ini counts as well.
    if (fileExists(findFileIgnoringCase(folder, "Config.ini"))) {
        if (!o.model.empty()) {
            problem = "--model is for a run without Config.ini, and " + folder + " holds one";
            return kExitUsage;
        }
        settings.config = readConfigOf(folder);
    } else {
        // All three are required: the display model, its line, and the demo folder whose catalogue
        // and settings seed the new configuration; the message suggests a copy command only when a
        // demo is installed.
        if (o.model.empty() || !o.overrides.device || demo.empty()) {
            problem = "no Config.ini in " + folder +
                      ": work in a sign's folder (-C DIR), or name the display and its line (--model NAME|CODE "
                      "--device DEV), or make a sign's folder from a copy of the demo folder" +
                      (demo.empty() ? " (none is installed beside varoctl)" : " (cp -r " + demo + " ~/sign)");
            return kExitNoConfig;
        }
        const IniFile demoConfig = readConfigOf(demo);
        const std::vector<DisplayModel> models = displayModels(demoConfig);
        const std::optional<DisplayModel> model = findDisplayModel(models, o.model);
        if (!model) {
            problem = "--model: no model '" + o.model + "' in the display catalogue; it has " + modelList(models);
            return kExitUsage;
        }
        settings.config = newFolderConfig(demoConfig, *model);
        settings.folderless = true;
        // Only the files named move: the other pages and the time settings stay out.
        RunOverrides& r = settings.overrides;
        // A range of "0" to "0" keeps text or graphic pages out unless a file was named or the
        // option set its own range; noTime keeps the time settings out when no schedule file is
        // named.
        if (o.files.text.isEmpty() && !r.textPages) r.textPages = PageRangeText{"0", "0"};
        if (o.files.graphic.isEmpty() && !r.graphicPages) r.graphicPages = PageRangeText{"0", "0"};
        if (o.files.schedule.isEmpty()) r.noTime = true;
    }
    // Runs for both kinds of folder once settings.config is final, so a named file also overrides
    // Config.ini's Path entries.
    for (const auto& [key, file] : {std::pair{"TextPath", o.files.text}, std::pair{"GraphPath", o.files.graphic},
                                    std::pair{"SchedPath", o.files.schedule}})
        if (!file.isEmpty()) settings.config.set("Path", key, localText(file));
    // -1 tells the caller to go on with the run.
    return -1;
}
