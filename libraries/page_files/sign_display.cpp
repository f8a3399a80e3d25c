/*
 * Works out the display that pages are composed for. The settings come from the folder's
 * Config.ini, or are the defaults when there is none but a model is given. For a model, its
 * characters, rows and colour are then taken from the display catalogue in the demo folder beside
 * the program.
 */
#include "page_files/sign_display.h"

#include "lumo/core/editor_settings.h"
#include "platform/demo_folder.h"
#include "platform/ini_file.h"
#include "platform/virtual_host.h"
#include "text_pages/display_catalogue.h"

#include <QCoreApplication>
#include <QDir>

std::string readSignDisplay(const std::string& folder, const std::string& model, SignDisplay& sign, bool& noConfig)
{
    noConfig = false;
    const bool hasConfig = fileExists(editorConfigPath(folder));
    // Without Config.ini a model is required; noConfig tells the caller that this is the refusal.
    if (!hasConfig && model.empty()) {
        noConfig = true;
        return "no Config.ini in " + QDir(QString::fromStdString(folder)).absolutePath().toStdString() +
               " to take the display from; give --model NAME|CODE";
    }
    VirtualHost host;
    const EditorSettings settings = hasConfig ? readEditorConfig(folder, host) : defaultEditorSettings(folder);
    // Any message from reading the settings refuses them, and only the first message is reported.
    if (!host.messages.empty()) return host.messages.front();
    sign.display = TextDisplay{pageGeometry(settings), settings.language};
    sign.pageLimit = settings.maxPages;
    // With no model, the geometry from the settings stands.
    if (model.empty()) return "";

    const std::string demo = findDemoFolder(QCoreApplication::applicationDirPath().toStdString());
    if (demo.empty()) return "no demo folder with the display catalogue beside this program";
    const std::vector<DisplayModel> models = displayModels(IniFile::read(findFileIgnoringCase(demo, "Config.ini")));
    const std::optional<DisplayModel> found = findDisplayModel(models, model);
    if (!found) return "no model '" + model + "' in the display catalogue; it has " + modelList(models);
    // Only chars, rows and colour come from the model; the language and the page limit stay those
    // of the settings.
    sign.display.geometry.chars = found->chars;
    sign.display.geometry.rows = found->rows;
    sign.display.geometry.colour = found->colour;
    return "";
}
