/*
 * Both constructors end in startUp over the stored settings, with a serial library that can open
 * nothing.
 */
#include "varo/shell/dry_start_up.h"

DryStartUp::DryStartUp(const std::string& folder, const RunOverrides& overrides)
    : DryStartUp(folder, readConfigOf(folder), overrides)
{
}

DryStartUp::DryStartUp(const std::string& folder, const IniFile& settings, const RunOverrides& overrides)
    : config(settings),
      noPort([](const std::string&) {
          OpenResult result;
          result.code = sio::kCannotOpen;
          return result;
      })
{
    startUp(core, windows, folder, config, overrides);
}
