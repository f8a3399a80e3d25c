#pragma once
// varo as the widget tests run it: the simulated display behind sim://, a
// virtual-clock host that records its message boxes, a scripted file dialog,
// and the working folder restored afterwards (shut-down changes it).

#include "platform/qt/device_opener.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"
#include "varo/app/varo_program.h"
#include "varo/core/control_names.h"
#include "varo/shell/file_choice.h"
#include "varo/shell/startup.h"

#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

// The control of that object name in window; the test stops when there is none.
template <typename T>
T* control(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
}

// A click with the left button at the widget's centre.
inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

class ScriptedChooser : public FileChooser {
public:
    std::optional<std::string> chooseFile(const std::vector<FileFilter>&, const std::string&,
                                          const std::string&) override
    {
        ++opened;
        return answer;
    }
    std::optional<std::string> answer;
    int opened = 0;  // times the dialog was shown
};

// Four display models; COM1 reaches the simulated display.
inline const std::string kVaroConfig =
    "[Ports]\r\nCOM1=sim://\r\n"
    "[VaroSettings]\r\nDispNum=1\r\n"
    "Disp01=Mono 2R20C        2     20      0      1      2      1\r\n"
    "Disp02=Mono 4R16C        4     16      0      2      2      1\r\n"
    "Disp03=Color 2R20C       4     20      0      2      2      1\r\n"
    "Disp04=Mono 4R16CD       4     16      1      2      2      1\r\n"
    "[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=3\r\nDisplayNum=1\r\nLanguage=7\r\nUpdateTime=2\r\n"
    "Multiplex=0\r\n"
    "[Modem]\r\nCommSystem=1\r\nTelNum=0123\r\n"
    "[DisplaySize]\r\nX=120\r\nY=16\r\n"
    "[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\nDataBit=8\r\nParity=0\r\nStopBit=0\r\n"
    "Idelay=1000\r\n";

struct WindowRig {
    explicit WindowRig(const std::string& config = kVaroConfig)
    {
        writeFileBytes(dir.file("Config.ini"), config);
        startUp(core, windows, dir.path());
    }
    ~WindowRig()
    {
        [[maybe_unused]] int rc = chdir(previousDir);
        std::free(previousDir);
    }
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;

    std::string configBytes() const { return readFileBytes(dir.file("Config.ini")); }

    char* previousDir = getcwd(nullptr, 0);
    TempDir dir;
    VirtualHost host;
    VaroProgram program{host, makeDeviceOpener};
    SerialLibrary& sio = program.sio;
    VaroCore& core = program.core;
    std::shared_ptr<SimulatedDisplay>& display = program.simulatedDisplay;
    VaroWindows windows;
    ScriptedChooser files;
};
